#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include "desk/PendingList.h"

// The reads of the fee desk and the fee pending list. The desk sees a candidate of
// the installation's course whatever his centre or counselling type.

// The categories of the desk's list: "Select * from mascategory order by forder".
ResultSet ReadFeeCategories(DbConnection &db);

// The desk's lookup by what the operator typed (a blank half does not filter): the
// candidate with his live, allotted row of the course, its college and its seat
// category. When he has two such rows (an earlier counselling type's paid seat not
// yet released), the row of the current counselling type comes first.
ResultSet ReadFeeCandidate(DbConnection &db, const CandidateKey &typed);

// The re-read of Submit and Delete, by both halves as the boxes hold them: the
// candidate (joined to his own category) with the live row of the course the desk
// works on, and the fee of its college (NULL when none). `withReceipt`: only a row
// that carries a receipt.
ResultSet ReadFeeRow(DbConnection &db, const CandidateKey &key, bool withReceipt = false);

// The candidate's stored instruments, by instrument number.
ResultSet ReadFeeInstruments(DbConnection &db, const CandidateKey &key);

// The fee pending list: allotted, unpaid, unsuspended candidates of this centre,
// counselling type and course, with a live row, ranks between the two bounds.
PendingQuery FeePendingQuery(const QString &fromRank, const QString &toRank);
