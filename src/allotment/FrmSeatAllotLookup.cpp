// The allotment desk's activation and candidate lookup.
#include "allotment/AllotText.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/ProgramBoxes.h"
#include "allotment/SeatGrid.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/ClearForm.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

void FrmSeatAllot::activated()
{
    // m_busy stays true until the function returns and then goes back to its earlier value, so the
    // focus moves here run no lookup.
    QScopedValueRollback busy(m_busy, true);
    const QString tag = Tag(this);
    const bool handedOver = !tag.trimmed().isEmpty();
    if (handedOver) {
        // "<DAVRO Id.>,<application number>" from the pending list.
        const QStringList parts = tag.split(QLatin1Char(','));
        text[0]->setText(parts.value(1));
        text[1]->setText(parts.value(0));
    }
    text[0]->setFocus();
    clearChoice();
    if (handedOver) {
        text[1]->setFocus();
        // The busy flag is dropped first so that lookup(1) can run; lookup sets its own busy
        // scope.
        m_busy = false;
        lookup(1);
    }
}

void FrmSeatAllot::lookup(int index)
{
    // Only the two id boxes run a lookup.
    if (index != 0 && index != 1)
        return;
    QScopedValueRollback busy(m_busy, true);
    const CandidateKey typed{text[0]->text(), text[1]->text()};
    // With both ids blank, leaving the Id box warns and goes back to the application number box,
    // while leaving the application number box just moves on to the Id box.
    if (typed.appNo.trimmed().isEmpty() && typed.examRegNo.trimmed().isEmpty()) {
        if (index == 1) {
            Msg::info(AllotText::EnterIds);
            text[0]->setFocus();
        } else {
            text[1]->setFocus();
        }
        return;
    }
    // Whoever was on the desk before is gone: no seat can be chosen for him any more.
    clearChoice();
    m_shown = {};
    ReconnectRetry([&] { runLookup(typed); }, [] { QApplication::restoreOverrideCursor(); });
}

void FrmSeatAllot::runLookup(const CandidateKey &typed)
{
    // Cleared again on each attempt, so a retried lookup starts with no candidate shown.
    m_shown = {};
    ResultSet rs = ReadAllotCandidate(Db(), typed);
    if (rs.isEmpty()) {
        Msg::warn(AllotText::NotFound);
        text[0]->setFocus();
        return;
    }
    // The first condition that holds wins; for example a candidate who is both held and suspended
    // is refused as Held. AllotSeat checks these again with his rows locked.
    const QString refusal = FlagSet(rs.text("fhold"))                 ? AllotText::Held
                            : FlagSet(rs.text("fsuspend"))            ? AllotText::Suspended
                            : !StepDone(rs.text("fregdate"))          ? AllotText::NotRegistered
                            : !StepDone(rs.text("fverifydate"))       ? AllotText::NotVerified
                            : StepDone(rs.text("fallotdate"))         ? AllotText::AlreadyAllotted
                            : StepDone(rs.text("frecdate"))           ? AllotText::FeeReceived
                                                                      : QString();
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    // The key is taken from the stored row, not from what was typed.
    const CandidateKey key{rs.raw("app_no"), rs.raw("fexamregno")};
    // Every read before anything is shown, so a failing one leaves no mix of two
    // candidates on the window.
    ResultSet earlier = ReadEarlierSeat(Db(), key);
    // Both reads are done before fillCandidate, so if one fails no part of a new candidate is
    // shown.
    ResultSet programs = ReadPrograms(Db(), rs.raw("fsubcode"));

    fillCandidate(rs);
    ShowCandidatePhoto(imgstph, rs.raw("photo_path"));
    showEarlierSeat(earlier);
    // m_shown is set only after every read and fill has succeeded.
    m_shown = {key, rs.text("frank"), rs.raw("fsubcode"), rs.text("fcatcode"),
               rs.raw("fph") == QLatin1String("Yes")};
    // With no programs his details stay on the window, but no program box is filled.
    if (programs.isEmpty()) {
        Msg::info(AllotText::SubjectError, AllotText::Caution);
        text[0]->setFocus();
        return;
    }
    FillProgramBox(cmb[0], programs);
    FillShiftBox(cmb[1]);
    cmb[1]->setEnabled(false);
    cmb[0]->setFocus();
}

void FrmSeatAllot::fillCandidate(const ResultSet &rs)
{
    text[0]->setText(rs.raw("app_no"));
    text[1]->setText(rs.raw("fexamregno"));
    text[8]->setText(rs.raw("frank"));
    text[6]->setText(rs.raw("fgender"));
    text[2]->setText(rs.raw("fname"));
    text[4]->setText(rs.raw("ffatname"));
    mskdt0->setText(rs.isNull("fdob") ? QString() : SqlDateToDisplay(rs.text("fdob")));
    const QString category = rs.raw("fcatcode");
    // The code, a dash and the description, then 50 blanks and the code again; for category GM
    // this gives "GM - <description>", the blanks, then "GM".
    text[7]->setText(category + QStringLiteral(" - ") + rs.raw("fdescpn") + QString(50, QLatin1Char(' ')) + category);
    text[7]->setCursorPosition(0);   // the code and description in sight, the trailing code not
    text[11]->setText(rs.raw("fsubcode"));
    chk[0]->setChecked(rs.raw("flowincome") == QLatin1String("Yes"));
    chk[1]->setChecked(rs.raw("fph") == QLatin1String("Yes"));
}

void FrmSeatAllot::showEarlierSeat(const ResultSet &rs)
{
    lbreg10->clear();
    if (rs.isEmpty())
        return;
    // The category and the reservation are joined with no separator; for example GM and G show as
    // "Cat. : GMG".
    lbreg10->setText(QStringLiteral("Cat. : ") + rs.raw("fcatcode") + rs.raw("freserve") + QStringLiteral(", Shift : ") +
                     rs.raw("fshift") + QStringLiteral(", Fee paid : ") + rs.raw("frecamount") +
                     QStringLiteral(", College : ") + rs.raw("fcollcode") + QStringLiteral(" - ") +
                     rs.raw("fcollname") + QStringLiteral(", ") + rs.raw("ftown"));
}

void FrmSeatAllot::refuse(const QString &message)
{
    Msg::warn(message);
    // A refused candidate leaves nothing on the window: the form is cleared for the next one.
    clearForNextCandidate();
}

void FrmSeatAllot::clearForNextCandidate()
{
    m_shown = {};
    clearChoice();
    Clear_Form(this);
    lbreg10->clear();
    imgstph->clearPicture();
    text[0]->setFocus();
}

void FrmSeatAllot::clearChoice()
{
    // Drops the released candidate, the chosen seat and the grid's program and shift, then empties
    // the grid and closes the panel.
    m_released = {};
    m_choice = {};
    m_gridProgram.clear();
    m_gridShift.clear();
    SeatGrid::reset(MSF);
    closePanel();
}

// The panel lies over the grid, whole: its buttons must never be cut off by the window's edge.
void FrmSeatAllot::openPanel()
{
    Frame3->adjustSize();
    const QWidget *area = Frame3->parentWidget();
    // Centred across its parent and clamped at 0; for example a width of 980 with a 600-wide panel
    // gives x = 190.
    const int x = std::max(0, (area->width() - Frame3->width()) / 2);
    // At the grid's top, unless that would push the panel within 6 pixels of the bottom; for
    // example a height of 586, a 300-high panel and the grid's top at 250 give min(250, 280) =
    // 250.
    const int y = std::max(0, std::min(MSF->geometry().top(), area->height() - Frame3->height() - 6));
    Frame3->move(x, y);
    Frame3->setEnabled(true);
    Frame3->show();
    Frame3->raise();
}

void FrmSeatAllot::closePanel()
{
    // Disabled as well as hidden, as in buildPanel.
    Frame3->hide();
    Frame3->setEnabled(false);
}
