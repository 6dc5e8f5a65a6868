/*
 * The admission reads: one builds the list statement and its values for the caller to run, and the
 * other two run theirs on the given connection. The list and letter statements join student and
 * seatallot on application and exam registration numbers and keep only rows without a cancel date.
 * Each ifnull(col,'') test counts null and empty alike.
 */
#include "admission/AdmissionQueries.h"
#include "common/RunValues.h"

PendingQuery AdmissionListQuery(AdmissionFilter filter, const QString &fromRank, const QString &toRank)
{
    QString sql = QStringLiteral(
        "Select distinct s.app_no, s.fexamregno, s.frank, s.fname, s.fmotname, s.ffatname, s.fcatcode,"
        " c.fdescpn from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory"
        " and s.app_no = a.fappno and s.fexamregno = a.fexamregno"
        " and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''"
        " and ifnull(a.fregdate,'') <> '' and ifnull(a.fverifydate,'') <> ''"
        " and ifnull(a.fallotdate,'') <> '' and ifnull(a.frecdate,'') <> ''"
        " and ifnull(a.fcanceldate,'') = '' and a.fmainsub = ? and a.frank between ? and ?");
    // The filter adds the one condition that differs: Issued needs an admission order date, and
    // Pending needs it absent.
    sql += filter == AdmissionFilter::Issued ? QStringLiteral(" and ifnull(a.fadmorddate,'') <> ''")
                                             : QStringLiteral(" and ifnull(a.fadmorddate,'') = ''");
    sql += QStringLiteral(" order by s.frank");
    // The values follow the order of the three marks: the run's course, then the from and to ranks
    // as given.
    return {sql, {::Run().SubjectCode, fromRank, toRank}};
}

ResultSet ReadLetterRows(DbConnection &db, const CandidateKey &key)
{
    // Both key parts are bound; rows whose seat college has no college row drop out through the
    // join.
    return db.query(
        QStringLiteral(
            "Select distinct student.*, college.fcollname as fallotcollname, college.ftown,"
            " seatallot.fcollcode as fccode, seatallot.frecno, seatallot.frecdate, seatallot.frecuser,"
            " seatallot.frecterm, seatallot.fsubcode as fallotsub, seatallot.frecamount, seatallot.fregplace,"
            " seatallot.fcatcode as fallotcat, seatallot.freserve, seatallot.fallotno, seatallot.fallotdate,"
            " seatallot.fadmorddate, seatallot.fregcode"
            " from student, seatallot, college where student.app_no = seatallot.fappno"
            " and student.fexamregno = seatallot.fexamregno and seatallot.fcollcode = college.fcollcode"
            " and student.app_no = ? and student.fexamregno = ?"
            " and ifnull(seatallot.fcollcode,'') <> '' and ifnull(seatallot.fallotdate,'') <> ''"
            " and ifnull(seatallot.frecno,'') <> '' and ifnull(seatallot.fcanceldate,'') = ''"
            " order by seatallot.fregcode"),
        {key.appNo, key.examRegNo});
}

std::optional<QString> ReadProgramName(DbConnection &db, const QString &programCode)
{
    const ResultSet rs = db.query(QStringLiteral("Select * from subject where fsubcode = ?"), {programCode});
    // No subject row gives nullopt; otherwise fsubname is returned as stored.
    if (rs.isEmpty())
        return std::nullopt;
    return rs.raw("fsubname");
}
