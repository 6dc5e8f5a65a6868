// The verification desk's Submit and Clear.
#include "verification/FrmVerify.h"
#include "verification/DeskCategoryItem.h"
#include "candidate/DocumentStatus.h"
#include "verification/VerificationWrite.h"
#include "verification/VerifyQueries.h"
#include "common/ClearForm.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "candidate/CandidateFlags.h"
#include "common/AdminOverride.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The two ticks are stored as "Yes" or "No", the values fillCandidate tests for "Yes".
QString yesNo(const QCheckBox *box) { return box->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"); }

} // namespace

void FrmVerify::clear()
{
    Clear_Form(this);
    // Unlike clearForNextCandidate, Clear also empties the photo box.
    imgstph->clearPicture();
    lbstatus->clear();
    text[0]->setFocus();
}

void FrmVerify::submit()
{
    // Nothing is sent unless every window check passes.
    if (!checkWindow())
        return;
    saveVerification();
}

bool FrmVerify::checkWindow()
{
    // Each refusal warns, moves focus to the control at fault and returns false, so every check is
    // a single return.
    auto refuse = [](const QString &message, QWidget *focus) {
        Msg::warn(message);
        focus->setFocus();
        return false;
    };
    // Either key box is enough to pass this check; both are sent as the key.
    if (text[0]->text().trimmed().isEmpty() && text[1]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Enter Application / DAVRO Id. for Verification"), text[0]);
    if (text[2]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Student name should be entered"), text[2]);
    if (text[4]->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Father name should be entered"), text[4]);
    const QString dob = mskdt0->text().trimmed();
    // The bare mask placeholders mean no date was typed.
    if (dob == QLatin1String("__/__/____"))
        return refuse(QStringLiteral("Date of birth should be entered"), mskdt0);
    if (!Is_Valid_Date(dob))
        return refuse(QStringLiteral("Invalid date format"), mskdt0);
    if (cmb[1]->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Gender should be selected"), cmb[1]);
    if (cmb[0]->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("Category should be selected"), cmb[0]);
    // Every row's status must parse; a single bad row refuses the whole submit.
    for (int row = 1; row <= spread->dataRowCnt(); ++row) {
        if (!ParseDocumentStatus(spread->text(3, row))) {
            Msg::warn(DocumentStatusText::Refused);
            spread->setFocus();
            spread->setActiveCell(3, 1);
            return false;
        }
    }
    return true;
}

// From the re-read on: a lost link reruns all of it.
void FrmVerify::saveVerification()
{
    VerificationRequest request;
    request.key = {text[0]->text(), text[1]->text()};
    VerificationCorrections &c = request.corrections;
    // The names go as typed, while the e-mails and mobiles below are trimmed.
    c.name = text[2]->text();
    c.gender = cmb[1]->currentText();
    c.father = text[4]->text();
    c.dob = DisplayDateToSql(mskdt0->text().trimmed());
    // DeskCategoryCode takes the code back from the first two characters of the chosen item.
    c.category = DeskCategoryCode(cmb[0]->currentText());
    // Scholarship comes from chk[1] and staff from chk[0]; SubmitVerification writes them to fph
    // and flowincome.
    c.scholarship = yesNo(chk[1]);
    c.staff = yesNo(chk[0]);
    c.fatherEmail = text[5]->text().trimmed();
    c.studentEmail = text[7]->text().trimmed();
    c.fatherMobile = text[6]->text().trimmed();
    c.studentMobile = text[9]->text().trimmed();
    // Only code, status and remarks are sent; the description is not stored in studdoc.
    for (int row = 1; row <= spread->dataRowCnt(); ++row)
        request.checklist.append({spread->text(1, row).trimmed(), spread->text(3, row).trimmed(),
                                  spread->text(4, row).trimmed()});
    request.verified = chk[9]->isChecked();
    // SubmitVerification refuses an allotted or fee-paid candidate unless this is set.
    request.adminOverride = AdminOverride();

    VerificationOutcome outcome;
    // When the retry gives up, no message follows and the window keeps what was typed.
    const bool ok = ReconnectRetry([&] { outcome = SubmitVerification(Db(), request); });
    if (!ok)
        return;
    // Warnings, such as the allotted or fee refusal, come before the outcome's own message.
    for (const QString &warning : outcome.warnings)
        Msg::warn(warning);
    using Kind = VerificationOutcome::Kind;
    switch (outcome.kind) {
    case Kind::NotFound:
        Msg::info(QStringLiteral("Invalid Application / Register number."), QStringLiteral("Caution"));
        // Returns without clearing, so the typed key can be corrected.
        text[0]->setFocus();
        return;
    case Kind::NotRegistered:
        Msg::warn(QStringLiteral("Registration is not done!!"));
        break;
    case Kind::Suspended:
        Msg::warn(QStringLiteral("Seat selection is suspended for the candidate!!"));
        break;
    // The refusal was already shown among the warnings.
    case Kind::Refused:
        break;
    case Kind::Saved:
        // Worded from what is stored: an earlier verification stays.
        if (outcome.storedVerified)
            Msg::info(QStringLiteral("Verification Completed!!. Proceed for Seat Allotment"));
        else
            Msg::info(QStringLiteral("Details saved. The candidate is not marked as verified."));
        break;
    }
    // Every outcome but NotFound clears the window for the next candidate.
    clearForNextCandidate();
}
