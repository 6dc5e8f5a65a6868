#include "admission/AdmissionWrites.h"
#include <stdexcept>

QString ClaimLetter(DbConnection &db, const CandidateKey &key)
{
    if (!db.inTransaction())
        throw std::logic_error("The admission letter is claimed only inside a transaction.");
    const QString now = db.query(QStringLiteral("select now()")).raw(0);
    db.query(QStringLiteral("select fregcode from seatallot where fappno = ? and fexamregno = ?"
                            " and ifnull(fcollcode,'') <> '' and ifnull(fallotdate,'') <> ''"
                            " and ifnull(frecno,'') <> '' and ifnull(fcanceldate,'') = '' for update"),
             {key.appNo, key.examRegNo});
    return now;
}

qint64 StampAdmissionOrder(DbConnection &db, const AdmissionOrderStamp &stamp)
{
    return db.execute(QStringLiteral("update seatallot set fadmorddate = now(), fadmorduser = ?, fadmordterm = ?"
                                     " where fappno = ? and fexamregno = ? and fcountype = ?"
                                     " and ifnull(fcanceldate,'') = '' and ifnull(fallotdate,'') <> ''"
                                     " and ifnull(frecdate,'') <> ''"),
                      {stamp.user, stamp.terminal, stamp.key.appNo, stamp.key.examRegNo, stamp.counsellingType});
}

bool AdmissionOrderStamped(DbConnection &db, const AdmissionOrderStamp &stamp, const QString &since)
{
    const ResultSet rs = db.query(QStringLiteral("select count(*) from seatallot where fappno = ? and fexamregno = ?"
                                                 " and fcountype = ? and fadmorduser = ? and fadmordterm = ?"
                                                 " and fadmorddate >= ?"),
                                  {stamp.key.appNo, stamp.key.examRegNo, stamp.counsellingType, stamp.user,
                                   stamp.terminal, since});
    return rs.text(0).toInt() > 0;
}
