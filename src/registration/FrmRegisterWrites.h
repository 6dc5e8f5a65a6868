#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include "desk/InstrumentGrid.h"
#include <QString>
#include <vector>

// The registration desk's writing steps. Each runs as one transaction on the
// connection given, so a failure or a lost link leaves nothing half-written and a
// rerun starts from a clean state.

struct RegisterRequest {
    CandidateKey key;                    // the two id boxes as they stand
    QString fromRank, toRank;            // the desk's range
    bool flag = false;                   // "Flag ?": only flag him
    std::vector<Instrument> instruments; // checked filled rows (not used by Flag)
};

struct RegisterOutcome {
    enum class Kind {
        NotFound,       // not (or no longer) a candidate of this range and course
        Refused,        // his state forbids it; message says why
        Flagged,
        Registered,
    };
    Kind kind = Kind::NotFound;
    QString message;
    qint64 queueNumber = 0;   // Registered: the new registration row's fregcode
};

// Re-reads the candidate by both halves of his key inside the range, checks his state
// and then flags him, or registers him: the student flag (guarded, so that of two
// counters only one succeeds), his registration row with its queue number, and his
// instruments in place of those stored before.
RegisterOutcome RegisterCandidate(DbConnection &db, const RegisterRequest &request);

// After a lost link at COMMIT: whether the step that was committing is stored (the
// flag, or a live registration row written by this counter), with its outcome.
bool RegistrationLanded(DbConnection &db, const RegisterRequest &request, RegisterOutcome &out);

enum class ResetOutcome {
    Reset,            // his live registration row closed and his registered flag cleared
    NothingToReset,   // not registered, or already verified or allotted: nothing changed
};

// Undoes a registration of the run's counselling type and course that has gone no
// further (ADMIN only). The student flag is cleared only together with the row.
ResetOutcome ResetRegistration(DbConnection &db, const CandidateKey &key);
// After a lost link at COMMIT: whether his live registration row is gone.
bool ResetLanded(DbConnection &db, const CandidateKey &key);

// The desk's messages.
namespace RegisterText {
inline const QString Completed = QStringLiteral("Registration Completed!!. Proceed to Documents Verification");
inline const QString Suspended = QStringLiteral("Seat selection is suspended for the candidate!!");
inline const QString AlreadyRegistered = QStringLiteral("Registration already done for this candidate!!");
inline const QString AlreadyVerified = QStringLiteral("Documents Verification is completed for this candidate!!");
inline const QString AlreadyAllotted = QStringLiteral("Seat allottment is completed for this candidate!!");
inline const QString NotFound = QStringLiteral("Invalid Application / Register number.");
inline const QString NotFoundTitle = QStringLiteral("Caution");
inline const QString EnterIds = QStringLiteral("Application / DAVRO Id. should be entered");
inline const QString EnterIdsToRegister = QStringLiteral("Enter candidates Application / DAVRO Id. for registration");
inline const QString ConfirmReset = QStringLiteral("Reset the registration of this candidate?");
inline const QString ResetDone = QStringLiteral("Registration of the candidate has been reset!!");
inline const QString NothingReset =
    QStringLiteral("No registration to reset: the candidate is not registered, or is already verified or allotted.");
} // namespace RegisterText
