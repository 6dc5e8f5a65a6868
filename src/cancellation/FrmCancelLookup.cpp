// The cancellation desk's activation and candidate lookup.
#include "cancellation/CancelQueries.h"
#include "cancellation/CancelText.h"
#include "cancellation/FrmCancel.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/ClearForm.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

void FrmCancel::activated() { text[0]->setFocus(); }

void FrmCancel::lookup(int index)
{
    // Only the two key boxes have a lookup; any other index is ignored.
    if (index != 0 && index != 1)
        return;
    // m_busy stays true until lookup returns, through every ReconnectRetry attempt, and then goes
    // back to its earlier value.
    QScopedValueRollback busy(m_busy, true);
    const CandidateKey typed{text[0]->text(), text[1]->text()};
    // With both keys blank, leaving the application-number box does nothing, so the operator can
    // still move on to the Id box; leaving the Id box blank as well prompts and returns focus to
    // the first box.
    if (typed.appNo.trimmed().isEmpty() && typed.examRegNo.trimmed().isEmpty()) {
        if (index == 1) {
            Msg::info(CancelText::EnterKeysToLookUp);
            text[0]->setFocus();
        }
        return;
    }
    ReconnectRetry([&] {
        // Reset at the start of each attempt, so a retry or a failed read leaves no earlier
        // candidate for Update.
        m_found.reset();
        const ResultSet rs = ReadCancelCandidate(Db(), typed);
        if (rs.isEmpty()) {
            Msg::warn(CancelText::NotFound);
            text[0]->setFocus();
            return;
        }
        // The checks run in this order: a suspended candidate who is also unverified gets the
        // Suspended message, not NotVerified.
        const QString refusal = FlagSet(rs.raw("fsuspend"))      ? CancelText::Suspended
                                : !StepDone(rs.raw("fregdate"))    ? CancelText::NotRegistered
                                : !StepDone(rs.raw("fverifydate")) ? CancelText::NotVerified
                                                                   : QString();
        if (!refusal.isEmpty()) {
            Msg::warn(refusal);
            // A refused candidate clears the whole window, whereas not found leaves the typed keys
            // in place.
            clearWindow();
            return;
        }
        // Every read before anything is shown, so a failing one leaves no mix of two
        // candidates on the window.
        const QString studentCollege = rs.raw("fcollcode");
        // The seat starts as no seat on the course in fmainsub; a nonblank fcollcode makes it a
        // held seat, and when that college has no row the codes are kept but no lines are shown.
        ShownSeat seat = NoSeat(rs.raw("fmainsub"));
        if (!studentCollege.trimmed().isEmpty()) {
            const ResultSet college = ReadCollege(Db(), studentCollege.trimmed());
            seat = college.isEmpty() ? HeldSeatWithoutCollege(rs, studentCollege) : HeldSeat(rs, college);
        }
        fill(rs);
        showSeat(seat);
        // The key is taken from the row, not as typed, so Update gets both halves even when only
        // one was typed.
        m_found = Found{{rs.raw("app_no"), rs.raw("fexamregno")}, studentCollege, seat};
        text5->setFocus();
    });
}

void FrmCancel::fill(const ResultSet &rs)
{
    text[0]->setText(rs.raw("app_no"));
    text[1]->setText(rs.raw("fexamregno"));
    text[8]->setText(rs.raw("frank"));
    text[2]->setText(rs.raw("fname"));
    text[3]->setText(rs.raw("fmotname"));
    text[4]->setText(rs.raw("ffatname"));
    // A NULL date of birth leaves the box empty instead of being converted.
    mskdt0->setText(rs.isNull("fdob") ? QString() : SqlDateToDisplay(rs.text("fdob")));
    text[7]->setText(rs.raw("fcatcode"));
    text[11]->setText(rs.raw("fmainsub"));
    ShowCandidatePhoto(imgstph, rs.raw("photo_path"));
}

void FrmCancel::showSeat(const ShownSeat &seat)
{
    for (int i = 0; i < ShownSeat::LineCount; ++i)
        lblfinal[i]->setText(seat.shown[size_t(i)]);
}

void FrmCancel::clearWindow()
{
    Clear_Form(this);
    for (QLabel *line : lblfinal)
        line->clear();
    // After a clearing, Update finds no candidate and asks for a new lookup.
    m_found.reset();
    text[0]->setFocus();
}
