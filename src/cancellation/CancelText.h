#pragma once
#include <QString>

// The messages of the cancellation desk, its forms and the suspension reset list.
namespace CancelText {
inline const QString EnterKeysToLookUp = QStringLiteral("Enter Application no. / DAVRO Id.");
inline const QString EnterKeysToUpdate = QStringLiteral("Enter Application / DAVRO Id.");
inline const QString NotFound = QStringLiteral("Invalid Application / Register number");
inline const QString Suspended = QStringLiteral("Seat selection is suspended for the candidate!!");
inline const QString NotRegistered = QStringLiteral("Registration not done!!");
inline const QString NotVerified = QStringLiteral("Document verification pending!!");
inline const QString ConfirmCancel = QStringLiteral("Are you sure about to Cancelling the seat allotted?");
inline const QString ConfirmSurrender = QStringLiteral("Are you sure about surrendering the seat?");
inline const QString AskForm = QStringLiteral("Print Cancellation Sheet ?");
// Update found the candidate no longer as the lookup showed him; nothing was written.
inline const QString Changed = QStringLiteral(
    "The candidate's registration or seat has changed since he was looked up. Nothing was changed; look him up again.");

inline const QString FormNotFound = QStringLiteral("Candidate details not found");
inline const QString Caution = QStringLiteral("Caution");

inline const QString ConfirmReset = QStringLiteral("Are you sure about Resetting the suspension?");
} // namespace CancelText
