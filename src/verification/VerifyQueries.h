#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"

// The reads of the verification desk. Every candidate read requires a rank, a DAVRO Id.,
// a category known to mascategory and a live registration row of the run's counselling
// type and course at this centre.

// The categories the desk offers: every one but "SC", in display order.
ResultSet ReadDeskCategories(DbConnection &db);

// The desk's lookup: either half of the key may be blank (then it does not filter);
// the halves are compared as typed. The first row is the candidate.
ResultSet ReadVerifyCandidate(DbConnection &db, const CandidateKey &typed);

// Submit's re-read, by both halves of the key exactly as the boxes hold them.
ResultSet ReadCandidateForSubmit(DbConnection &db, const CandidateKey &key);

// Every master document once, in checklist order, with the candidate's status and
// remark where one is recorded.
ResultSet ReadChecklist(DbConnection &db, const CandidateKey &key);
