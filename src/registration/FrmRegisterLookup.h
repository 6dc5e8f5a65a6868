#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QString>

// The registration desk's reads: the scheduled rank range, the candidate lookup
// inside it and his stored instruments, and the status line the lookup shows.

struct RankRangeText {
    QString fromRank, toRank;   // as read; both empty when the control row is missing
};
RankRangeText ReadRegistrationRange(DbConnection &db);

// What the operator typed into the two id boxes (as typed; an empty half is no
// condition) and the range the desk works in.
struct RegisterLookupInput {
    QString appNo, examRegNo;
    QString fromRank, toRank;
};

// The candidate of the installation's course inside the range, with his category in
// mascategory, a rank and a DAVRO Id., matching every half typed. One row per
// registration row of his; the first is the one to show (his live row, newest first).
// An empty range finds nobody.
ResultSet FindRegistrationCandidate(DbConnection &db, const RegisterLookupInput &input);

// The candidate's stored instruments, ordered by number.
ResultSet ReadInstruments(DbConnection &db, const CandidateKey &key);

// Status of a found candidate (the current row of FindRegistrationCandidate): the
// last of registered, verified, allotted and fee paid that holds, with his centre in
// proper case ("ZORURURUR" -> "Zorururur") on a second line; empty when none holds.
QString RegistrationStatusText(const ResultSet &candidate);
