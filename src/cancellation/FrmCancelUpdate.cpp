// The cancellation desk's Update and Cancel, and its two forms.
#include "cancellation/CancelText.h"
#include "cancellation/CancelWrites.h"
#include "cancellation/ClosingForm.h"
#include "cancellation/FrmCancel.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include <QLineEdit>
#include <QPlainTextEdit>

// Cancel writes nothing; it only clears the window and forgets the found candidate.
void FrmCancel::cancel() { clearWindow(); }

void FrmCancel::update()
{
    if (text[0]->text().trimmed().isEmpty() && text[1]->text().trimmed().isEmpty()) {
        Msg::warn(CancelText::EnterKeysToUpdate);
        text[0]->setFocus();
        return;
    }
    // Only the candidate the last lookup found and shows is ever written.
    if (!m_found) {
        Msg::warn(CancelText::NotFound);
        text[0]->setFocus();
        return;
    }
    // A copy, because clearWindow resets m_found while found.key is still needed for the form.
    const Found found = *m_found;
    // Decided by the kept college code, not the shown text: "XXXX" means a surrender.
    const bool cancellation = found.seat.holdsSeat();
    // Declining clears the window, so a second Update needs a fresh lookup.
    if (!Msg::ask(cancellation ? CancelText::ConfirmCancel : CancelText::ConfirmSurrender)) {
        clearWindow();
        return;
    }
    const CloseRequest request{found.key, found.studentCollege, found.seat, text5->toPlainText().trimmed()};
    CloseOutcome out;
    qint64 closingRow = 0;
    // The check closure returns true only when CloseLanded finds closingRow, and then sets the
    // outcome to Cancelled or Surrendered according to the seat the lookup showed.
    const bool ok = ReconnectRetry([&] { out = CloseRegistration(Db(), request, closingRow); }, {},
                                   [&] {
                                       if (!CloseLanded(Db(), closingRow))
                                           return false;
                                       out.kind = cancellation ? CloseOutcome::Kind::Cancelled
                                                               : CloseOutcome::Kind::Surrendered;
                                       return true;
                                   });
    // On failure the window and m_found stay as they were.
    if (!ok)
        return;
    // The row no longer matches what was shown, so nothing is offered and the window is cleared.
    if (out.kind == CloseOutcome::Kind::NothingToClose || out.kind == CloseOutcome::Kind::Changed) {
        Msg::warn(CancelText::Changed);
        clearWindow();
        return;
    }
    if (Msg::ask(CancelText::AskForm))
        generateForm(cancellation, QStringLiteral("preview"), found.key);
    clearWindow();
}

void FrmCancel::Gen_Report_Data_Cancel(const QString &lprev)
{
    // These read the key boxes as they are now, not m_found, so they work without a prior lookup.
    generateForm(true, lprev, {text[0]->text(), text[1]->text()});
}

void FrmCancel::Gen_Report_Data_Surrendar(const QString &lprev)
{
    generateForm(false, lprev, {text[0]->text(), text[1]->text()});
}

void FrmCancel::generateForm(bool cancellation, const QString &lprev, const CandidateKey &key)
{
    SeatCancellationForm cancelled;
    SeatSurrenderForm surrendered;
    // Both forms are constructed and the reference picks one; if the candidate is not found, focus
    // returns to the application-number box.
    ClosingForm &form = cancellation ? static_cast<ClosingForm &>(cancelled) : surrendered;
    form.setNotFoundFocus([this] { text[0]->setFocus(); });
    form.generate(lprev, key);
}
