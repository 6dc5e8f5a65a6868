// The fee desk's Submit, Clear, View and Delete, and its receipt.
#include "fees/FrmPayment.h"
#include "fees/FeeInstrumentGrid.h"
#include "fees/FeeReceipt.h"
#include "fees/FeeText.h"
#include "fees/FeeWrites.h"
#include "common/ClearForm.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/SpreadGrid.h"
#include <QLineEdit>
#include <QScopedValueRollback>

void FrmPayment::submit()
{
    // Keeps Submit's own focus moves from starting a lookup.
    QScopedValueRollback busy(m_busy, true);
    if (text[0]->text().trimmed().isEmpty() && text[1]->text().trimmed().isEmpty()) {
        Msg::warn(FeeText::EnterIdsToPay);
        text[0]->setFocus();
        return;
    }
    FeeRequest request;
    request.key = {text[0]->text(), text[1]->text()};
    instruments->showTotals();
    request.total = instruments->total();
    request.instruments = instruments->read();

    FeeOutcome out;
    // The third function runs after a lost link at COMMIT: if ReceiptLanded finds the drawn
    // receipt on its row, the outcome is treated as Paid.
    const bool ok = ReconnectRetry([&] { SubmitFee(Db(), request, out); }, {},
                                   [&] {
                                       if (!ReceiptLanded(Db(), out))
                                           return false;
                                       out.kind = FeeOutcome::Kind::Paid;
                                       return true;
                                   });
    // When the retry gives up, the window keeps its entries and nothing is reported here.
    if (!ok)
        return;
    // This comes before the switch, so a paid retake first shows the already-paid warning and then
    // goes on as Paid.
    if (out.retaking)
        Msg::warn(FeeText::AlreadyPaid);   // ADMIN takes the fee again
    switch (out.kind) {
    case FeeOutcome::Kind::NotFound:
        Msg::info(FeeText::SubmitNotFound, FeeText::Caution);
        text[0]->setFocus();
        return;
    case FeeOutcome::Kind::Refused:
        Msg::warn(out.message);
        clearForNextCandidate();
        return;
    case FeeOutcome::Kind::AlreadyPaid:
        Msg::warn(FeeText::AlreadyPaid);
        clearForNextCandidate();
        return;
    case FeeOutcome::Kind::TotalMismatch:
        // The amount worked out for the candidate in the boxes.
        text[9]->setText(out.payable);
        instruments->showTotals();
        Msg::warn(FeeText::TotalMismatch);
        spread->setFocus();
        spread->setActiveCell(1, 1);
        return;
    case FeeOutcome::Kind::InstrumentsRefused:
        // For this kind the step sets problem, and the active cell goes to the column and row it
        // names.
        Msg::warn(out.problem->message);
        spread->setFocus();
        spread->setActiveCell(out.problem->col, out.problem->row);
        return;
    // The entries and the instrument grid stay as typed.
    case FeeOutcome::Kind::NumberTaken:
        Msg::show(FeeText::ReceiptNumberTaken, Msg::Icon::Critical);
        return;
    case FeeOutcome::Kind::Changed:
        Msg::warn(FeeText::CandidateChanged);
        text[0]->setFocus();
        return;
    case FeeOutcome::Kind::Paid:
        break;
    }
    // Yes is the default answer. The receipt must be printed before Clear_Form, because
    // Gen_Report_Data reads the keys from text[0] and text[1].
    if (Msg::ask(FeeText::AskPrint, Msg::Icon::Question, Msg::Answer::Yes))
        Gen_Report_Data(QStringLiteral("print"));
    Clear_Form(this);
    imgstph->clearPicture();
}

void FrmPayment::clear()
{
    Clear_Form(this);
    imgstph->clearPicture();
    text[0]->setFocus();
}

void FrmPayment::view() { Gen_Report_Data(QStringLiteral("preview")); }

void FrmPayment::deleteReceipt()
{
    QScopedValueRollback busy(m_busy, true);
    // No is the default answer, so a stray Enter deletes nothing.
    if (!Msg::ask(FeeText::AskDelete, Msg::Icon::Question, Msg::Answer::No))
        return;
    const CandidateKey key{text[0]->text(), text[1]->text()};
    ReceiptDeletion out;
    // After a lost link at COMMIT, DeletionLanded decides whether the deletion counts as done.
    const bool ok = ReconnectRetry([&] { DeleteReceipt(Db(), key, out); }, {},
                                   [&] {
                                       if (!DeletionLanded(Db(), out))
                                           return false;
                                       out.kind = ReceiptDeletion::Kind::Deleted;
                                       return true;
                                   });
    if (!ok)
        return;
    // Quietly both ways: no receipt leaves the desk as it stands, a deletion empties it.
    if (out.kind == ReceiptDeletion::Kind::NoReceipt)
        return;
    Clear_Form(this);
    imgstph->clearPicture();
    text[0]->setFocus();
}

void FrmPayment::Gen_Report_Data(const QString &lprev)
{
    QScopedValueRollback busy(m_busy, true);
    FeeReceipt receipt;
    receipt.setNotFoundFocus([this] { text[0]->setFocus(); });
    // The receipt is built from the two key boxes as they stand; when nothing is found, focus
    // returns to the application number box.
    receipt.generate(lprev, {text[0]->text(), text[1]->text()});
}
