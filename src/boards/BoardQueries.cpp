#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "candidate/CategoryOrder.h"
#include "common/RunValues.h"

namespace BoardQueries {

namespace {

// The waiting candidates' conditions on the student row: ranked, registered (verified
// or not), neither held nor suspended.
const QString StudentWaits = QStringLiteral(" s.frank is not null and s.fregister = 'T'"
                                            " and ifnull(s.fhold,'') <> 'T' and ifnull(s.fsuspend,'') <> 'T'");
const QString ByKey = QStringLiteral(" s.app_no = a.fappno and s.fexamregno = a.fexamregno");

// The waiting rows of the course and counselling type (of this centre), in the rank
// their registration copied, at most `limit` for each way a row holds no college
// (NULL, ''): the queue index keeps the two apart, each in rank order, so the walk
// stops after the first few instead of reading every waiting row. `also` narrows it
// further; the row gives `column`. The indexes are named: left to its estimates, the
// server at times first builds a filter from every registration row of the course.
QString waitingWalk(DbParams &params, bool thisCentre, const QString &column, const QString &also, int limit)
{
    const QString walk = QStringLiteral(
        "(select %1 from seatallot a force index (%2) straight_join student s on") + ByKey +
        QStringLiteral(" where a.fcountype = ? and a.fmainsub = ?%3 and a.fcollcode %4 and a.fcanceldate is null"
                       " and a.frank is not null and") + StudentWaits + also +
        QStringLiteral(" order by a.frank limit %5)");
    QStringList walks;
    for (const char *college : {"is null", "= ''"}) {
        params << Run().CounsellingType << Run().SubjectCode;
        if (thisCentre)
            params << Run().CentreName;
        walks << walk.arg(column, thisCentre ? QStringLiteral("seatallot_centre_queue") : QStringLiteral("seatallot_queue"),
                          thisCentre ? QStringLiteral(" and a.fregplace = ?") : QString(), QLatin1String(college))
                     .arg(limit);
    }
    return walks.join(QStringLiteral(" union all "));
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
    // The ranks of the first `limit` waiting rows, then every waiting row of those
    // ranks, so that candidates of equal rank go in DAVRO Id. order however the
    // walks broke their ties.
    DbParams params;
    const QString ranks = QStringLiteral("select distinct w.frank from (") +
                          waitingWalk(params, false, QStringLiteral("a.frank"), QString(), limit) +
                          QStringLiteral(" order by frank limit %1) w").arg(limit);
    params << Run().CounsellingType << Run().SubjectCode;
    return db.query(QStringLiteral("select s.fexamregno, s.fname, s.fmotname, s.ffatname, s.frank, a.fregplace,"
                                   " s.photo_path, s.fcatcode, a.fverifydate, a.fallotdate, s.app_no from (") +
                        ranks +
                        QStringLiteral(") r straight_join seatallot a force index (seatallot_rank) on a.frank = r.frank"
                                       " straight_join student s on") +
                        ByKey + QStringLiteral(" where a.fcountype = ? and a.fmainsub = ?"
                                               " and (a.fcollcode is null or a.fcollcode = '') and a.fcanceldate is null"
                                               " and") +
                        StudentWaits + QStringLiteral(" order by s.frank, s.fexamregno limit %1").arg(limit),
                    params);
}

ResultSet ReadCounterSettings(DbConnection &db)
{
    return db.query(QStringLiteral("select ifnull(fmessage2,'') as fmessage2, ifnull(frow,0) as frow,"
                                   " ifnull(fcol,0) as fcol from control"));
}

ResultSet ReadCounterRanks(DbConnection &db)
{
    // Each counter's first ranks, walked separately, so that no more than the ranks
    // shown are read however many wait at this centre.
    DbParams params;
    QStringList walks;
    for (int k = 1; k <= CounterGrid::Counters; ++k)
        walks << waitingWalk(params, true, QStringLiteral("s.frank"),
                             QStringLiteral(" and mod(s.frank,5) = %1").arg(k % 5), CounterGrid::RanksShown);
    QString sql = QStringLiteral("select ");
    for (int k = 1; k <= CounterGrid::Counters; ++k) {
        // Counter 5 takes the ranks ending in 5 or 0.
        sql += QStringLiteral("group_concat(case when mod(w.frank,5) = %1 then w.frank end order by w.frank"
                              " separator ',') as frank%2")
                   .arg(k % 5)
                   .arg(k);
        if (k < CounterGrid::Counters)
            sql += QStringLiteral(", ");
    }
    return db.query(sql + QStringLiteral(" from (") + walks.join(QStringLiteral(" union all ")) +
                        QStringLiteral(") w"),
                    params);
}

} // namespace BoardQueries
