/*
 * Builds the verification desk's reads as SQL text with bound parameters and runs them on the
 * given connection. Both candidate reads share one stem from candidateConditions, which joins
 * student, category and registration row and adds the live-row conditions; each read then appends
 * its own key filter. The checklist read left-joins the document master to the candidate's
 * recorded statuses.
 */
#include "verification/VerifyQueries.h"
#include "candidate/CategoryOrder.h"
#include "candidate/LiveRow.h"

namespace {

// The candidate joined to his category and his live registration row at this centre.
const char *const CandidateTables =
    " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
    " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''";

// params is filled in place so that its bound values follow the order of the placeholders; callers
// append their own only after this text.
QString candidateConditions(DbParams &params)
{
    return QLatin1String(CandidateTables) + LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
}

} // namespace

ResultSet ReadDeskCategories(DbConnection &db)
{
    // The category code breaks ties left by CategoryOrderSql, so the order is fixed even when two
    // categories share a position.
    return db.query(QStringLiteral("Select * from mascategory c where c.fcategory <> 'SC' order by ")
                    + CategoryOrderSql(QStringLiteral("c")) + QStringLiteral(", c.fcategory"));
}

ResultSet ReadVerifyCandidate(DbConnection &db, const CandidateKey &typed)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fsuspend, s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister,"
        " s.ffeepaid, s.photo_path, s.fsubcode, a.fregdate, a.fverifydate, a.fallotdate, a.frecdate,"
        " s.fph, s.flowincome, s.fmobiles, s.femail, s.femails");
    sql += candidateConditions(params);
    // The key filter comes after the live-row conditions so that its values follow theirs in
    // params.
    sql += TypedKeyCondition(typed, params, QStringLiteral("s"));
    return db.query(sql, params);
}

ResultSet ReadCandidateForSubmit(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.ffeepaid,"
        " s.fsuspend, s.photo_path, s.fsubcode, a.fregdate, a.fverifydate, a.fallotdate, a.frecdate,"
        " s.fph, s.flowincome, s.femail, s.femails, s.fmobiles");
    sql += candidateConditions(params);
    sql += RowKeyCondition(key, params, QStringLiteral("a"));
    sql += QStringLiteral(" order by frank");
    return db.query(sql, params);
}

ResultSet ReadChecklist(DbConnection &db, const CandidateKey &key)
{
    // The key is bound in the join condition, not in a where clause, so a document with no studdoc
    // row for this candidate still appears, with null status and remarks.
    return db.query(
        QStringLiteral(
            "Select masdoc.fdoccode, masdoc.fdocdesc, masdoc.forder, studdoc.fstatus, studdoc.fdocremarks"
            " from masdoc left outer join studdoc on masdoc.fdoccode = studdoc.fdoccode and studdoc.fappno = ?"
            " and studdoc.fexamregno = ? order by forder, fdoccode"),
        {key.appNo, key.examRegNo});
}
