#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QString>
#include <optional>

// Where a candidate stands in the counselling. Recorded twice: in his student flags
// and in the step dates of his LiveRow of the current counselling type.
enum class CandidateState {
    Unregistered,
    Flagged,        // unregistered, flagged at the registration desk
    Registered,
    Verified,
    Allotted,
    FeePaid,
    OrderIssued,    // fee paid and the admission letter printed
    Suspended,      // after a cancellation or surrender, until the suspension reset
};

QString CandidateStateName(CandidateState state);

// The student columns that carry the state, as read (NULL as "").
struct StudentFlags {
    QString fregister, fflag, fverify, fcollcode, ffeepaid, fsuspend, fhold;
};

// The step dates of the LiveRow of the current counselling type.
struct LiveRowDates {
    QString fregdate, fverifydate, fallotdate, frecdate, fadmorddate;
};

struct CandidateStatus {
    CandidateState state = CandidateState::Unregistered;
    bool onHold = false;    // the Hold overlay: only on Registered and Verified
};

// The flags decide the state, as the desks read them (suspension first, then the most
// advanced step); the live row's admission-order stamp tells OrderIssued from FeePaid.
CandidateStatus DeriveCandidateState(const StudentFlags &flags,
                                     const std::optional<LiveRowDates> &liveRow);

// Reads the candidate's flags and his newest LiveRow of the run's counselling type.
// No student row with that key: nullopt.
std::optional<CandidateStatus> ReadCandidateState(DbConnection &db, const CandidateKey &key);
