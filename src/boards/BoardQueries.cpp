#include "boards/BoardQueries.h"
#include "candidate/CategoryOrder.h"
#include "common/RunValues.h"

namespace BoardQueries {

namespace {

// The waiting candidates' conditions: the merit queue as the boards see it. The live
// row's conditions are written so that the queue index (type, course, college,
// closing date, rank) finds the waiting rows without reading the allotted ones.
QString waitingFrom(DbParams &params, bool thisCentre)
{
    QString sql = QStringLiteral(
        " from student s, seatallot a where s.app_no = a.fappno and s.fexamregno = a.fexamregno"
        " and s.frank is not null and s.fregister = 'T' and ifnull(s.fhold,'') <> 'T'"
        " and ifnull(s.fsuspend,'') <> 'T' and a.fcountype = ? and a.fmainsub = ?"
        " and (a.fcollcode is null or a.fcollcode = '') and a.fcanceldate is null");
    params << Run().CounsellingType << Run().SubjectCode;
    if (thisCentre) {
        sql += QStringLiteral(" and a.fregplace = ?");
        params << Run().CentreName;
    }
    return sql;
}

} // namespace

ResultSet ReadPassSettings(DbConnection &db)
{
    return db.query(QStringLiteral("select fmessage, ifnull(fdelay,0) as fdelay from control"));
}

ResultSet ReadProgramShifts(DbConnection &db)
{
    return db.query(QStringLiteral("select distinct s.fsubcode, u.fsubname, s.fshift from seatmatrix s, subject u"
                                   " where s.fsubcode = u.fsubcode and s.fmainsub = ?"
                                   " order by s.fsubcode, s.fshift"),
                    {Run().SubjectCode});
}

ResultSet ReadProgramSeats(DbConnection &db, const QString &program, const QString &shift)
{
    return db.query(QStringLiteral("select s.fcollcode, g.fcollname, g.ftown, s.freserve, s.fcatcode, ") +
                        CategoryOrderSql() +
                        QStringLiteral(" as forder, ifnull(s.fpendseats,0) as fpendseats"
                                       " from seatmatrix s left join mascategory c on s.fcatcode = c.fcategory"
                                       " left join college g on s.fcollcode = g.fcollcode"
                                       " where s.fmainsub = ? and s.fsubcode = ? and s.fshift = ?"
                                       " order by s.fcollcode, s.freserve, forder, s.fcatcode"),
                    {Run().SubjectCode, program, shift});
}

ResultSet ReadColleges(DbConnection &db)
{
    return db.query(QStringLiteral("select distinct s.fcollcode, u.fcollname from seatmatrix s, college u"
                                   " where s.fcollcode = u.fcollcode and s.fmainsub = ? order by s.fcollcode"),
                    {Run().SubjectCode});
}

ResultSet ReadCollegeSeats(DbConnection &db, const QString &college)
{
    return db.query(QStringLiteral("select s.fsubcode, g.fsubname, s.freserve, s.fshift, s.fcatcode, c.fdescpn, ") +
                        CategoryOrderSql() +
                        QStringLiteral(" as forder, ifnull(s.fpendseats,0) as fpendseats"
                                       " from seatmatrix s left join mascategory c on s.fcatcode = c.fcategory"
                                       " left join subject g on s.fsubcode = g.fsubcode"
                                       " where s.fmainsub = ? and s.fcollcode = ?"
                                       " order by s.fsubcode, s.freserve, s.fshift, forder, s.fcatcode"),
                    {Run().SubjectCode, college});
}

ResultSet ReadLastAllotment(DbConnection &db)
{
    return db.query(QStringLiteral(
                        "select s.fexamregno, s.fname, s.fmotname, s.ffatname, s.frank, a.fregplace, s.photo_path,"
                        " a.fcatcode, a.freserve, a.fshift, a.fcollcode, c.fcollname, c.ftown, u.fsubname"
                        " from seatallot a join student s on s.fexamregno = a.fexamregno and s.app_no = a.fappno"
                        " join college c on a.fcollcode = c.fcollcode"
                        " left join subject u on a.fsubcode = u.fsubcode"
                        " where a.fmainsub = ? and a.fcountype = ? and a.fallotno is not null"
                        " order by a.fallotno desc limit 1"),
                    {Run().SubjectCode, Run().CounsellingType});
}

ResultSet ReadSurrenderedSeats(DbConnection &db, const QString &examRegNo)
{
    return db.query(QStringLiteral("select a.fcollcode, a.fcatcode, c.fcollname, c.ftown from seatallot a, college c"
                                   " where a.fcollcode = c.fcollcode and a.fexamregno = ? and a.fmainsub = ?"
                                   " and a.fallotdate is not null and a.fcanceldate is not null"
                                   " and a.fcountype <> ? order by a.fcanceldate desc, a.fregcode desc"),
                    {examRegNo, Run().SubjectCode, Run().CounsellingType});
}

ResultSet ReadWaiting(DbConnection &db, int limit)
{
    DbParams params;
    const QString from = waitingFrom(params, false);
    return db.query(QStringLiteral("select s.fexamregno, s.fname, s.fmotname, s.ffatname, s.frank, a.fregplace,"
                                   " s.photo_path, s.fcatcode, a.fverifydate, a.fallotdate, s.app_no") +
                        from + QStringLiteral(" order by s.frank, s.fexamregno limit ") + QString::number(limit),
                    params);
}

ResultSet ReadCounterSettings(DbConnection &db)
{
    return db.query(QStringLiteral("select ifnull(fmessage2,'') as fmessage2, ifnull(frow,0) as frow,"
                                   " ifnull(fcol,0) as fcol from control"));
}

ResultSet ReadCounterRanks(DbConnection &db)
{
    DbParams params;
    const QString from = waitingFrom(params, true);
    QString sql = QStringLiteral("select ");
    for (int k = 1; k <= 5; ++k) {
        // Counter 5 takes the ranks ending in 5 or 0.
        sql += QStringLiteral("group_concat(case when mod(s.frank,5) = %1 then s.frank end order by s.frank"
                              " separator ',') as frank%2")
                   .arg(k % 5)
                   .arg(k);
        if (k < 5)
            sql += QStringLiteral(", ");
    }
    return db.query(sql + from, params);
}

} // namespace BoardQueries
