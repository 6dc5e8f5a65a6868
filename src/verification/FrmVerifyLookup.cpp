// The verification desk's activation and candidate lookup.
#include "verification/FrmVerify.h"
#include "verification/DeskCategoryItem.h"
#include "verification/VerifyQueries.h"
#include "common/ClearForm.h"
#include "common/ClearSpread.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/AdminOverride.h"
#include <QCheckBox>
#include <QAbstractItemView>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

const QString Caution = QStringLiteral("Caution");
// The gender box offers only these three, so a stored gender spelled any other way leaves the box
// unselected.
const QStringList Genders{QStringLiteral("Female"), QStringLiteral("Male"), QStringLiteral("Transgender")};

// Selects the item exactly equal to `text`; a value the box does not offer leaves it
// unselected, so no earlier choice is kept for this candidate.
void selectExactly(QComboBox *box, const QString &text)
{
    // findText gives -1 for a missing item, and setCurrentIndex(-1) clears the choice. The match
    // is case-sensitive, so "male" does not select "Male".
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

void FrmVerify::activated()
{
    // While this rollback lives, focus moves run no lookup. It restores m_busy on every return,
    // the early one included.
    QScopedValueRollback busy(m_busy, true);
    const QString tag = Tag(this);
    const bool handedOver = !tag.trimmed().isEmpty();
    if (handedOver) {
        // "<DAVRO Id.>,<application number>" from the pending list, used once: a later
        // activation keeps the corrections typed since.
        SetTag(this, {});
        // The DAVRO Id. comes first: a tag "A,B" puts B in text[0] and A in text[1]. value() gives
        // an empty string for a missing part, so a tag without a comma leaves text[0] empty.
        const QStringList parts = tag.split(QLatin1Char(','));
        text[0]->setText(parts.value(1));
        text[1]->setText(parts.value(0));
    }
    // The lists are read afresh; a choice already made stays.
    const QString gender = cmb[1]->currentText();
    const QString category = cmb[0]->currentText();
    cmb[1]->clear();
    cmb[1]->addItems(Genders);
    selectExactly(cmb[1], gender);

    bool categoriesRead = false;
    // When the categories cannot be read, the window stops here: no focus is set and a handed-over
    // candidate is not looked up.
    ReconnectRetry([&] { categoriesRead = readCategories(); });
    if (!categoriesRead)
        return;
    selectExactly(cmb[0], category);
    if (handedOver) {
        text[1]->setFocus();
        m_busy = false;
        // Index 1 runs the lookup as if focus had just left the DAVRO Id. box.
        lookup(1);
    } else {
        text[0]->setFocus();
    }
}

bool FrmVerify::readCategories()
{
    ResultSet rs = ReadDeskCategories(Db());
    cmb[0]->clear();
    // The box stays empty and activated stops on the false return.
    if (rs.isEmpty()) {
        Msg::info(QStringLiteral("Category details not found"), Caution);
        return false;
    }
    // The list drops down as wide as its longest description, which the box itself
    // may show only in part.
    const QFontMetrics fm(cmb[0]->view()->font());
    int widest = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString code = rs.raw("fcategory"), description = rs.raw("fdescpn");
        cmb[0]->addItem(DeskCategoryItem(code, description));
        // The width is measured on the shown text only, without the blanks and repeated code the
        // item carries.
        widest = std::max(widest, fm.horizontalAdvance(code + QStringLiteral(" - ") + description));
    }
    // Four average characters are added as a margin.
    cmb[0]->view()->setMinimumWidth(widest + 4 * fm.averageCharWidth());
    // No category is chosen until activated or fillCandidate selects one.
    cmb[0]->setCurrentIndex(-1);
    return true;
}

void FrmVerify::lookup(int index)
{
    if (index != 0 && index != 1)
        return;
    QScopedValueRollback busy(m_busy, true);
    // Submit is enabled again at every lookup, so a block from the previous candidate does not
    // carry over.
    cmd[0]->setEnabled(true);
    const CandidateKey typed{text[0]->text(), text[1]->text()};
    // With both key boxes blank, leaving the DAVRO Id. box warns and goes back to the application
    // number. Leaving the application number box just moves on to the DAVRO Id.
    if (typed.appNo.trimmed().isEmpty() && typed.examRegNo.trimmed().isEmpty()) {
        if (index == 1) {
            Msg::info(QStringLiteral("Application / DAVRO Id. should be entered"));
            text[0]->setFocus();
        } else {
            text[1]->setFocus();
        }
        return;
    }
    // A lost link here is reported like any other error.
    ReportErrors([&] {
        ResultSet rs = ReadVerifyCandidate(Db(), typed);
        lbstatus->clear();
        if (rs.isEmpty()) {
            Msg::info(QStringLiteral("Invalid Application / Register number."), Caution);
            text[0]->setFocus();
            return;
        }
        // Suspension is tested first, so a suspended candidate who is also unregistered gets the
        // suspension message.
        const QString refusal = FlagSet(rs.text("fsuspend")) ? QStringLiteral("Seat selection is suspended for the candidate!!")
                                : !StepDone(rs.text("fregdate")) ? QStringLiteral("Registration not done!!")
                                                                 : QString();
        if (!refusal.isEmpty()) {
            Msg::warn(refusal);
            clearForNextCandidate();
            return;
        }
        // Both reads before anything is shown, so a failing one leaves no mix of two
        // candidates on the window.
        ResultSet checklist = ReadChecklist(Db(), {rs.raw("app_no"), rs.raw("fexamregno")});

        // Each later status overwrites the earlier one: a candidate verified, allotted and with
        // fee received shows only "Fee already received!!".
        if (StepDone(rs.text("fverifydate")))
            lbstatus->setText(QStringLiteral("Verification already Completed"));
        if (StepDone(rs.text("fallotdate"))) {
            lbstatus->setText(QStringLiteral("Seat already allotted!!"));
            if (!AdminOverride())
                cmd[0]->setEnabled(false);
        }
        if (StepDone(rs.text("frecdate"))) {
            lbstatus->setText(QStringLiteral("Fee already received!!"));
            if (!AdminOverride())
                cmd[0]->setEnabled(false);
        }
        fillCandidate(rs);
        ShowCandidatePhoto(imgstph, rs.raw("photo_path"));
        // The candidate's details and photo stay shown; only the grid is emptied.
        if (checklist.isEmpty()) {
            Clear_Spread(spread);
            Msg::info(QStringLiteral("Document details not found"), Caution);
            text[0]->setFocus();
            return;
        }
        fillChecklist(checklist);
        text[2]->setFocus();
    });
}

void FrmVerify::fillCandidate(const ResultSet &rs)
{
    text[0]->setText(rs.raw("app_no"));
    text[1]->setText(rs.raw("fexamregno"));
    text[8]->setText(rs.raw("frank"));
    text[2]->setText(rs.raw("fname"));
    text[4]->setText(rs.raw("ffatname"));
    text[5]->setText(rs.raw("femail"));
    text[6]->setText(rs.raw("fmobile"));
    text[7]->setText(rs.raw("femails"));
    text[9]->setText(rs.raw("fmobiles"));
    // A null date leaves the mask box empty.
    mskdt0->setText(rs.isNull("fdob") ? QString() : SqlDateToDisplay(rs.text("fdob")));
    // The item is rebuilt from the stored code and description, so it equals the list's item
    // exactly.
    selectExactly(cmb[0], DeskCategoryItem(rs.raw("fcatcode"), rs.raw("fdescpn")));
    selectExactly(cmb[1], rs.raw("fgender"));
    text[11]->setText(rs.raw("fsubcode"));
    // chk[0] (Staff Category) reads flowincome and chk[1] (Scholarship) reads fph, the same
    // columns Submit writes them back to.
    chk[0]->setChecked(rs.raw("flowincome") == QLatin1String("Yes"));
    chk[1]->setChecked(rs.raw("fph") == QLatin1String("Yes"));
    chk[9]->setChecked(rs.raw("fverify") == QLatin1String("T"));
}

void FrmVerify::fillChecklist(ResultSet &rs)
{
    int row = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++row;
        // The grid grows one row per record, rows numbered from 1, so after the loop maxRows
        // equals the number of documents; onGridKey relies on that to find the last row.
        spread->setMaxRows(row);
        spread->setRowHeight(row, 25);
        spread->setText(1, row, rs.raw("fdoccode"));
        spread->setText(2, row, rs.raw("fdocdesc"));
        spread->setText(3, row, rs.raw("fstatus"));
        spread->setText(4, row, rs.raw("fdocremarks"));
    }
}

void FrmVerify::clearForNextCandidate()
{
    Clear_Form(this);
    // The status belongs to the candidate just taken off the desk.
    lbstatus->clear();
    text[0]->setFocus();
}
