#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"

// The reads of the cancellation desk.

// The lookup: a candidate with a rank, a DAVRO Id. and a category known to
// mascategory, joined to his live registration row of the run's counselling type and
// course at this centre. Either half of the typed key may be blank (then it does not
// filter); the halves are compared as typed. The first row is the candidate.
ResultSet ReadCancelCandidate(DbConnection &db, const CandidateKey &typed);

// The college row of a code: fcollcode, fcollname, ftown.
ResultSet ReadCollege(DbConnection &db, const QString &collegeCode);
