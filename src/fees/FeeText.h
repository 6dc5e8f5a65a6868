/*
 * Holds the fixed texts of the fee desk, the fee pending list and the receipt as inline constants,
 * so every window and test compares against one shared instance. It also has one builder for the
 * row-numbered instrument message.
 */
#pragma once
#include <QString>

// The fee desk's and the fee pending list's texts, used by the windows and their tests.
namespace FeeText {

inline const QString DeskCaption = QStringLiteral("Payment details . . .");
inline const QString ListCaption = QStringLiteral("Fee Payment Pending . . .");

// Activation and lookup.
inline const QString NoCategories = QStringLiteral("Category details not found");
inline const QString Caution = QStringLiteral("Caution");
inline const QString EnterIds = QStringLiteral("Application / DAVRO Id. should be entered");
inline const QString NotFound = QStringLiteral("Invalid Application / Register number");
inline const QString Suspended = QStringLiteral("Seat selection is suspended for the candidate!!");
inline const QString NotRegistered = QStringLiteral("Registration not done!!");
inline const QString NotVerified = QStringLiteral("Document verification pending!!");
inline const QString NotAllotted = QStringLiteral("Seat allottment pending!!");
inline const QString PaidContinueForView = QStringLiteral("Fee already received!!. Continue for view");

// Submit.
inline const QString EnterIdsToPay = QStringLiteral("Enter candidates Application / DAVRO Id. for registration");
// Differs from NotFound only by the full stop, so the lookup's refusal and Submit's refusal stay
// distinct texts.
inline const QString SubmitNotFound = QStringLiteral("Invalid Application / Register number.");
// missingStep in FeeWrites checks registration, verification and allotment in that order, so
// Submit reports only the first step that is missing.
inline const QString RegistrationNotDone = QStringLiteral("Registration is not done!!");
inline const QString VerificationNotDone = QStringLiteral("Document verification not done!!");
inline const QString AllotmentNotDone = QStringLiteral("Seat allottment not done!!");
inline const QString AlreadyPaid = QStringLiteral("Fee already received!!");
inline const QString TotalMismatch = QStringLiteral("Total amount is not matching with the payable amount");
inline const QString ReceiptNumberTaken = QStringLiteral("Error in Receiept number");
inline const QString AskPrint = QStringLiteral("Fee details updated successfully. Do you want to print the Receipt?");
// The candidate's flags or live row changed between the re-read and the writes.
inline const QString CandidateChanged =
    QStringLiteral("The candidate's details were changed at another counter. Nothing was saved; look him up again!!");
// Takes the grid's 1-based data row as FeeInstrumentGrid::read passes it. An empty type in row 3
// gives "Instr. Type of row 3 is empty, but rows below it hold instruments!!".
inline QString RowBelowEmptyType(int row)
{
    return QStringLiteral("Instr. Type of row %1 is empty, but rows below it hold instruments!!").arg(row);
}

// Delete.
inline const QString AskDelete = QStringLiteral("Are you sure about deleting the receipt!!");

// The receipt.
inline const QString ReceiptNotFound = QStringLiteral("No Verified details found");

} // namespace FeeText
