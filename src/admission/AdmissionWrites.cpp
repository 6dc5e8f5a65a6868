/*
 * Holds the SQL behind letter issue. Named server locks claim a row's letter, an update stamps it,
 * a count checks whether a stamp landed, and now() gives the time the stamps use. Each lock name
 * is built on the server from database() and the row code, so the same row code in two databases
 * gives two different locks.
 */
#include "admission/AdmissionWrites.h"

namespace {

// One name per row of this database; well within the server's 64 characters.
const QString LockName = QStringLiteral("concat('zorve.ord.', database(), '.', ?)");

} // namespace

bool ClaimLetterRow(DbConnection &db, qint64 rowCode, int waitSeconds)
{
    const ResultSet rs =
        db.query(QStringLiteral("select get_lock(") + LockName + QStringLiteral(", ?)"), {rowCode, waitSeconds});
    // get_lock gives 1 when the lock is won; a timeout (0) or an error (NULL) both read as false
    // here.
    return rs.raw(0) == QLatin1String("1");
}

void ReleaseLetterRow(DbConnection &db, qint64 rowCode)
{
    db.query(QStringLiteral("select release_lock(") + LockName + QStringLiteral(")"), {rowCode});
}

qint64 StampAdmissionOrder(DbConnection &db, const AdmissionOrderStamp &stamp)
{
    // The where clause repeats the live, allotted and paid test, so a row cancelled meanwhile
    // stays unstamped and the count returned is 0.
    return db.execute(QStringLiteral("update seatallot set fadmorddate = now(), fadmorduser = ?, fadmordterm = ?"
                                     " where fregcode = ? and fappno = ? and fexamregno = ?"
                                     " and ifnull(fcanceldate,'') = '' and ifnull(fallotdate,'') <> ''"
                                     " and ifnull(frecdate,'') <> ''"),
                      {stamp.user, stamp.terminal, stamp.rowCode, stamp.key.appNo, stamp.key.examRegNo});
}

bool AdmissionOrderStamped(DbConnection &db, const AdmissionOrderStamp &stamp, const QString &since)
{
    const ResultSet rs = db.query(QStringLiteral("select count(*) from seatallot where fregcode = ?"
                                                 " and fadmorduser = ? and fadmordterm = ? and fadmorddate >= ?"),
                                  {stamp.rowCode, stamp.user, stamp.terminal, since});
    return rs.text(0).toInt() > 0;
}

QString ServerNow(DbConnection &db) { return db.query(QStringLiteral("select now()")).raw(0); }
