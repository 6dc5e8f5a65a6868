#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include <QString>

// The issue of a provisional admission letter. In "print" the letter holds one
// transaction open from before it reads the candidate until page 1 has printed:
//   ClaimLetter, then the letter rows are read (a stamp already there makes the
//   letter a duplicate), the letter built and printed, then StampAdmissionOrder and
//   COMMIT. A failed print rolls back: the candidate stays pending.

// Who issued the letter, and the candidate's row it is recorded on.
struct AdmissionOrderStamp {
    CandidateKey key;
    QString counsellingType;   // only the live row of this type is stamped
    QString user;
    QString terminal;
};

// Locks the candidate's live rows with an allotted seat and a receipt (select ... for
// update) until the transaction ends, so that a second counter printing him at the
// same time waits, then finds this print's stamp and prints a duplicate. Returns the
// server's time of the claim. Throws outside a transaction.
QString ClaimLetter(DbConnection &db, const CandidateKey &key);

// The AdmissionOrderStamp (now(), user, counter) on the candidate's live, allotted and
// paid row of the stamp's counselling type; a live row of another type gets none.
// Returns the rows changed.
qint64 StampAdmissionOrder(DbConnection &db, const AdmissionOrderStamp &stamp);

// Whether this user's stamp from this counter, written at `since` or later, is stored
// (a commit whose link was lost may have landed).
bool AdmissionOrderStamped(DbConnection &db, const AdmissionOrderStamp &stamp, const QString &since);
