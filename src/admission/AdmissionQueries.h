#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include "desk/PendingList.h"
#include <QString>
#include <optional>

// The reads of the admission order list and its letter.

enum class AdmissionFilter { Pending, Issued };

// The fee-paid candidates of the installation's course whose live registration row
// lies in the rank range, at every centre and in every counselling type: those still
// waiting for their letter (Pending) or those who had it printed (Issued), by rank.
// Only student and category columns are selected, so each candidate comes once.
PendingQuery AdmissionListQuery(AdmissionFilter filter, const QString &fromRank, const QString &toRank);

// The letter rows of the candidate: his student columns with each live row that holds
// an allotted seat of a known college and a fee receipt (normally one), whatever its
// course or counselling type, earliest row first. Seat columns under their letter
// names: fallotsub, fallotcat, fallotcollname, fccode; fadmorddate tells a reprint and
// fregcode names the row the letter is issued on.
ResultSet ReadLetterRows(DbConnection &db, const CandidateKey &key);

// The program's name, looked up by its code alone; none without a subject row.
std::optional<QString> ReadProgramName(DbConnection &db, const QString &programCode);
