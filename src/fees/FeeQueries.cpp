/*
 * Builds the fee desk's SQL: the category list, the lookup by typed ids, the re-read with the
 * college fee, the stored instruments and the pending list. The pending query is returned with its
 * parameters rather than run. The ? placeholders are filled in the order the conditions are
 * appended, so rowChoice, whose parameter is pushed last, is always appended last.
 */
#include "fees/FeeQueries.h"
#include "candidate/LiveRow.h"
#include "common/RunValues.h"

namespace {

// Which live row of the course the desk works on: an allotted one, of the current
// counselling type when he has one there, else the newest.
QString rowChoice(DbParams &params)
{
    params << Run().CounsellingType;
    // Rows with a college code come first, then rows of the current counselling type, then the
    // highest fregcode, so the preferred row is first in the result.
    return QStringLiteral(" order by (ifnull(a.fcollcode,'') <> '') desc, (a.fcountype = ?) desc, a.fregcode desc");
}

} // namespace

ResultSet ReadFeeCategories(DbConnection &db)
{
    return db.query(QStringLiteral("Select * from mascategory order by forder"));
}

ResultSet ReadFeeCandidate(DbConnection &db, const CandidateKey &typed)
{
    DbParams params;
    // The college is an inner join on a.fcollcode, so a row without a college never appears here.
    // The category joined is the seat row's own a.fcatcode.
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.fmotname, s.ffatname, s.fdob, s.fsuspend,"
        " s.fcatcode, s.fsubcode, s.photo_path, s.flowincome, a.fregcode, a.fregdate, a.fverifydate,"
        " a.fallotdate, a.frecdate, g.fcollcode, g.fcollname, g.ftown, g.ffee, c.faltcat"
        " from student s, mascategory c, seatallot a, college g"
        " where a.fcatcode = c.fcategory and s.app_no = a.fappno and s.fexamregno = a.fexamregno"
        " and a.fcollcode = g.fcollcode and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''");
    sql += LiveRowConditions(LiveRowFilter::Course, params, QStringLiteral("a"));
    sql += TypedKeyCondition(typed, params, QStringLiteral("s"));
    sql += rowChoice(params);
    return db.query(sql, params);
}

ResultSet ReadFeeRow(DbConnection &db, const CandidateKey &key, bool withReceipt)
{
    DbParams params;
    // The left join keeps a row without a college, with ffee NULL, so Submit still finds a
    // candidate not yet allotted and can name the missing step. The category is joined on the
    // candidate's own s.fcatcode.
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fcatcode, s.fregister, s.flowincome, a.fregcode,"
        " a.fverifydate, a.fallotdate, a.frecdate, a.frecno, g.ffee"
        " from student s, mascategory c, seatallot a left join college g on g.fcollcode = a.fcollcode"
        " where s.fcatcode = c.fcategory and s.app_no = a.fappno and s.fexamregno = a.fexamregno"
        " and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''");
    sql += LiveRowConditions(LiveRowFilter::Course, params, QStringLiteral("a"));
    sql += RowKeyCondition(key, params, QStringLiteral("a"));
    // This condition must come before rowChoice, which ends the statement with its order by.
    if (withReceipt)
        sql += QStringLiteral(" and ifnull(a.frecno,'') <> ''");
    sql += rowChoice(params);
    return db.query(sql, params);
}

ResultSet ReadFeeInstruments(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    // "1 = 1" gives the appended key condition a where clause to join onto.
    QString sql = QStringLiteral("Select * from studfee where 1 = 1");
    sql += RowKeyCondition(key, params);
    sql += QStringLiteral(" order by fddno");
    return db.query(sql, params);
}

PendingQuery FeePendingQuery(const QString &fromRank, const QString &toRank)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.fmotname, s.ffatname"
        " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''"
        " and ifnull(a.fregdate,'') <> '' and ifnull(a.fverifydate,'') <> '' and ifnull(a.fallotdate,'') <> ''"
        " and ifnull(a.frecdate,'') = '' and ifnull(s.fsuspend,'') <> 'T'");
    sql += LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
    // The rank bounds are pushed after LiveRowConditions's parameters because their placeholders
    // follow them in the text.
    sql += QStringLiteral(" and a.frank between ? and ? order by frank");
    params << fromRank << toRank;
    return {sql, params};
}
