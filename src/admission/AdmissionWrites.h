#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include <QString>

// The issue of provisional admission letters: one letter for each live, allotted and
// paid row (seat) of the candidate, each issued on its own row. In "print":
//   ClaimLetterRow for every row, then the letter rows are read (a stamp already on a
//   row makes its letter a duplicate); for each row its letter is built and printed,
//   then StampAdmissionOrder on that row in a short transaction of its own; at the end
//   every claim is let go. A failed print leaves its row pending.
//
// A claim is no row lock: it is a lock of the server named after the row and held by
// this connection. A second counter printing the same row waits for it, and nothing
// else does: while the word processor converts and the printer spools, allotments,
// receipts (the candidate's own fee taken again included) go on at every counter. A
// lost link lets the claim go with the connection.

// Claims the letter of the row (its fregcode), waiting up to `waitSeconds` while
// another counter prints it. False when that counter still holds it.
bool ClaimLetterRow(DbConnection &db, qint64 rowCode, int waitSeconds);
// Lets the claim go; nothing when this connection does not hold it.
void ReleaseLetterRow(DbConnection &db, qint64 rowCode);

// Who issued a letter, and the row it was printed from.
struct AdmissionOrderStamp {
    qint64 rowCode = 0;
    CandidateKey key;
    QString user;
    QString terminal;
};

// The AdmissionOrderStamp (now(), user, counter) on that row while it is still the
// candidate's live, allotted and paid row. Returns the rows changed.
qint64 StampAdmissionOrder(DbConnection &db, const AdmissionOrderStamp &stamp);

// Whether this user's stamp from this counter, written at `since` or later, is on the
// row (a commit whose link was lost may have landed).
bool AdmissionOrderStamped(DbConnection &db, const AdmissionOrderStamp &stamp, const QString &since);

// The server's time, as the stamps take it.
QString ServerNow(DbConnection &db);
