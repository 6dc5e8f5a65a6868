/*
 * Runs the three count updates on one seat-matrix row. Each update is a single statement relative
 * to the stored counts, addressed by the shared seven-column condition whose values keyParams
 * binds from a SeatKey.
 */
#include "seats/SeatMovements.h"

namespace SeatMovements {

// The order of these placeholders must match keyParams below; a change to one alone would bind,
// for example, the quota to the category column.
static const char *const kRowCondition =
    " where fmainsub = ? and fsubcode = ? and fcollcode = ? and fquota = ?"
    " and fcatcode = ? and freserve = ? and fshift = ?";

static DbParams keyParams(const SeatKey &s)
{
    // The key values in the condition's order: main subject, program, college, quota, category,
    // reservation, shift.
    return {s.mainSub, s.subCode, s.collCode, s.quota, s.catCode, s.reserve, s.shift};
}

qint64 take(DbConnection &db, const SeatKey &seat)
{
    // When no seat is pending, the guard matches no row and 0 is returned, which tells the caller
    // that the seat was not taken.
    return db.execute(QStringLiteral("update seatmatrix set fpendseats = fpendseats - 1, "
                                     "fallotseats = fallotseats + 1") +
                          QLatin1String(kRowCondition) + QStringLiteral(" and fpendseats > 0"),
                      keyParams(seat));
}

qint64 release(DbConnection &db, const SeatKey &seat)
{
    return db.execute(QStringLiteral("update seatmatrix set fpendseats = fpendseats + 1, "
                                     "fcanseats = ifnull(fcanseats,0) + 1") +
                          QLatin1String(kRowCondition),
                      keyParams(seat));
}

qint64 giveBack(DbConnection &db, const SeatKey &seat)
{
    return db.execute(QStringLiteral("update seatmatrix set fpendseats = fpendseats + 1, "
                                     "fallotseats = fallotseats - 1") +
                          QLatin1String(kRowCondition),
                      keyParams(seat));
}

} // namespace SeatMovements
