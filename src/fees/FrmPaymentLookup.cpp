// The fee desk's activation and candidate lookup.
#include "fees/FrmPayment.h"
#include "fees/FeeAmounts.h"
#include "fees/FeeInstrumentGrid.h"
#include "fees/FeeQueries.h"
#include "fees/FeeText.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/AdminOverride.h"
#include "common/ClearForm.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "desk/PendingListHandOff.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

void FrmPayment::activated()
{
    // Held for the whole method, so the setFocus calls below start no lookup. The rollback puts
    // the old value back on every return.
    QScopedValueRollback busy(m_busy, true);
    // A candidate from the fee pending list is looked up once: a later activation
    // keeps the instruments typed since.
    const bool handedOver = TakeHandOff(this, text[0], text[1]);
    // The list is read afresh; the candidate's category stays selected.
    const QString category = cmb0->currentText();
    bool categoriesRead = false;
    ReconnectRetry([&] { categoriesRead = readCategories(); });
    // Without a category list the window stays as it is, and a handed-over candidate is not looked
    // up.
    if (!categoriesRead)
        return;
    selectCategory(category);
    if (handedOver) {
        text[1]->setFocus();
        m_busy = false;
        // The handed-over candidate is looked up directly here, not through the guard.
        lookup();
    } else {
        text[0]->setFocus();
    }
}

bool FrmPayment::readCategories()
{
    ResultSet rs = ReadFeeCategories(Db());
    // An empty category list stops the activation with a caution message.
    if (rs.isEmpty()) {
        Msg::info(FeeText::NoCategories, FeeText::Caution);
        return false;
    }
    cmb0->clear();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        cmb0->addItem(rs.raw("fcategory"));
    // Index -1 leaves the box unselected until selectCategory picks a category.
    cmb0->setCurrentIndex(-1);
    return true;
}

void FrmPayment::lookup()
{
    QScopedValueRollback busy(m_busy, true);
    // Submit is enabled again for each lookup; only a paid candidate under a user other than ADMIN
    // disables it further down.
    cmd[0]->setEnabled(true);
    const CandidateKey typed{text[0]->text(), text[1]->text()};
    // Either key may be blank, but not both.
    if (typed.appNo.trimmed().isEmpty() && typed.examRegNo.trimmed().isEmpty()) {
        Msg::info(FeeText::EnterIds);
        text[0]->setFocus();
        return;
    }
    // A lost link here is reported like any other error.
    ReportErrors([&] {
        ResultSet rs = ReadFeeCandidate(Db(), typed);
        if (rs.isEmpty()) {
            Msg::warn(FeeText::NotFound);
            text[0]->setFocus();
            return;
        }
        // The checks run in the desk's order: suspension, then the registration, verification and
        // allotment dates. The first one that fails names the refusal, so a suspended and
        // unregistered candidate gets Suspended.
        const QString refusal = FlagSet(rs.raw("fsuspend"))       ? FeeText::Suspended
                                : !StepDone(rs.raw("fregdate"))    ? FeeText::NotRegistered
                                : !StepDone(rs.raw("fverifydate")) ? FeeText::NotVerified
                                : !StepDone(rs.raw("fallotdate"))  ? FeeText::NotAllotted
                                                                   : QString();
        if (!refusal.isEmpty()) {
            Msg::warn(refusal);
            clearForNextCandidate();
            return;
        }
        // Both reads before anything is shown, so a failing one leaves no mix of two
        // candidates on the window.
        ResultSet fees = ReadFeeInstruments(Db(), {rs.raw("app_no"), rs.raw("fexamregno")});
        // A paid candidate is still shown so his receipt can be viewed. Only ADMIN keeps Submit,
        // to take the fee again.
        if (StepDone(rs.raw("frecdate"))) {
            Msg::warn(FeeText::PaidContinueForView);
            if (!AdminOverride())
                cmd[0]->setEnabled(false);
        }
        showCandidate(rs, fees);
    });
}

void FrmPayment::showCandidate(const ResultSet &rs, ResultSet &fees)
{
    text[0]->setText(rs.raw("app_no"));
    text[1]->setText(rs.raw("fexamregno"));
    text[8]->setText(rs.raw("frank"));
    text[2]->setText(rs.raw("fname"));
    text[3]->setText(rs.raw("fmotname"));
    text[4]->setText(rs.raw("ffatname"));
    // A null birth date leaves the box empty instead of converting the null.
    mskdt0->setText(rs.isNull("fdob") ? QString() : SqlDateToDisplay(rs.raw("fdob")));
    selectCategory(rs.raw("fcatcode"));
    text[11]->setText(rs.raw("fsubcode"));
    ShowCandidatePhoto(imgstph, rs.raw("photo_path"));
    text[5]->setText(rs.raw("fcollcode") + QStringLiteral(" - ") + rs.raw("fcollname") + QStringLiteral(", ") +
                     rs.raw("ftown"));
    text[6]->setText(rs.raw("faltcat"));
    // Uses the category just chosen by selectCategory. An unmatched code leaves the index at -1,
    // which makes currentText() empty.
    text[9]->setText(PayableAmount(cmb0->currentText(), rs.raw("flowincome"), rs.raw("ffee")));

    instruments->cells()->showInstruments(fees);
    spread->setFocus();
    // The first cell of the first row, the same start that a total mismatch returns to.
    spread->setActiveCell(1, 1);
}

// A category the list does not offer leaves it unselected.
void FrmPayment::selectCategory(const QString &code)
{
    // findText gives -1 for a code the list lacks, so that code also clears the selection.
    cmb0->setCurrentIndex(code.isEmpty() ? -1 : cmb0->findText(code, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FrmPayment::clearForNextCandidate()
{
    // Used after a refusal, so no part of the refused candidate stays on the window.
    Clear_Form(this);
    imgstph->clearPicture();
    text[0]->setFocus();
}
