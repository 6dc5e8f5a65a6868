/*
 * Holds the message texts of the allotment desk, its database writes and the wait screen as C++17
 * inline constants, so every file that includes this header shares one object per text. The
 * refusals from Held to FeeReceived are tested in the same order by the desk's lookup and by the
 * locked re-check in AllotSeat, so a candidate is refused in the same words at either step.
 */
#pragma once
#include <QString>

// The allotment desk's, the wait screen's and the seat search's message texts.
namespace AllotText {
inline const QString Caution = QStringLiteral("Caution");
inline const QString EnterIds = QStringLiteral("Application / DAVRO Id. should be entered");
inline const QString NotFound = QStringLiteral("Invalid Application / Register number");
inline const QString Held = QStringLiteral("Seat selection is Holded!!");
inline const QString Suspended = QStringLiteral("Seat selection is suspended for the candidate!!");
inline const QString NotRegistered = QStringLiteral("Registration not done!!");
inline const QString NotVerified = QStringLiteral("Document verification pending!!");
// AllotSeat also returns this when its update of the allotment row or the student row changes no
// row, as when another counter allotted him first.
inline const QString AlreadyAllotted = QStringLiteral("Seat allottment is already done for this candidate!!");
inline const QString FeeReceived = QStringLiteral("Fee already received!!");
inline const QString SubjectError = QStringLiteral("Error in Subject");
inline const QString SeatMatrixError = QStringLiteral("Seat Matrix Error");
inline const QString InvalidSelection = QStringLiteral("Invalid Selection");
inline const QString NoSeats = QStringLiteral("No Seats available for the given selection");
inline const QString EnterIdsToAllot = QStringLiteral("Enter candidates Application / DAVRO Id. for seat allotment");
inline const QString Confirm = QStringLiteral("Confirm Selection ?");
inline const QString NumberError = QStringLiteral("Error in Allotment number");
// Used both when the chosen seat row has no pending seat and when taking one seat from it changes
// no row.
inline const QString SeatFetchError = QStringLiteral("Error in Fetching Seatmatrix");
inline const QString Completed = QStringLiteral("Seat Allotment Completed. Proceed to Fee Payment");
// Shown when an earlier paid seat cannot be closed or returned; AllotSeat then returns before its
// commit.
inline const QString ReleaseFailed = QStringLiteral(
    "The earlier seat of the candidate could not be returned to the seat matrix: nothing was allotted.");
// Never shown in a box: it is stored as the cancel remark on each earlier seat row that AllotSeat
// closes.
inline const QString CasualRoundRemark = QStringLiteral("CASUAL ROUND SEAT SELECTED");

// The wait screen.
inline const QString QueueError = QStringLiteral("Error in seat allotment");
inline const QString PleaseWait = QStringLiteral("Please wait...");
inline const QString Verifying = QStringLiteral("Verification is in progress");
inline const QString Selecting = QStringLiteral("Seat selection is in progress");
inline const QString SelectYourSeat = QStringLiteral("Select your seat");
inline const QString WaitCaption = QStringLiteral("Please wait . . .");
inline const QString Abort = QStringLiteral("abort");
} // namespace AllotText
