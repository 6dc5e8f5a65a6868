/*
 * Holds the desk's two reads. The candidate lookup joins student, mascategory and seatallot and
 * then appends the live-row and typed-key conditions; the college read selects one college by its
 * code.
 */
#include "cancellation/CancelQueries.h"
#include "candidate/LiveRow.h"

ResultSet ReadCancelCandidate(DbConnection &db, const CandidateKey &typed)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.fmotname, s.ffatname, s.fdob, s.fcatcode,"
        " s.fsuspend, s.fcollcode, s.photo_path, a.fmainsub, a.fcatcode as fallotcat, a.fregdate,"
        " a.fverifydate, a.fsubcode, a.freserve, a.fshift"
        " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''");
    // The alias "a" points the live-row conditions at the seatallot row, and "s" points the typed
    // key at the student row.
    sql += LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
    sql += TypedKeyCondition(typed, params, QStringLiteral("s"));
    return db.query(sql, params);
}

ResultSet ReadCollege(DbConnection &db, const QString &collegeCode)
{
    return db.query(QStringLiteral("Select fcollcode, fcollname, ftown from college where fcollcode = ?"),
                    {collegeCode});
}
