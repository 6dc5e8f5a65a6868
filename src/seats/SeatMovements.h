#pragma once
#include "common/DbConnection.h"
#include <QString>

// One seat-matrix row, by all seven key columns. Every count movement addresses
// exactly one row; the quota is always GEN.
struct SeatKey {
    QString mainSub;    // fmainsub: the course (SubjectCode)
    QString subCode;    // fsubcode: the program
    QString collCode;   // fcollcode: the college
    QString catCode;    // fcatcode: GM, SC, SS, ...
    QString reserve;    // freserve: G, H, R, K
    QString shift;      // fshift: "1st Shift", ...
    QString quota = QStringLiteral("GEN");
};

// The only three writes of the seat matrix. Each is one update of the counts of the
// addressed row, relative to what is stored, so movements from several counters on
// one row never lose one another. Each returns the rows it changed; the caller
// decides what a change of nothing means for its step.
namespace SeatMovements {

// One seat allotted: pending - 1, allotted + 1. Guarded: a row whose pending count is
// 0 or NULL is not touched, so two counters can never take the same last seat.
qint64 take(DbConnection &db, const SeatKey &seat);

// A paid seat given back in a casual round: pending + 1, cancelled + 1 (NULL as 0).
// The allotted count stays.
qint64 release(DbConnection &db, const SeatKey &seat);

// A cancelled allotment: pending + 1, allotted - 1.
qint64 giveBack(DbConnection &db, const SeatKey &seat);

} // namespace SeatMovements
