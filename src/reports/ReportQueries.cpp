/*
 * Builds the SQL text and bound parameters of each list report as a ReportQuery. Each builder
 * appends clauses to q.sql and pushes a value onto q.params for every placeholder as it goes, so
 * the order of appends is the order of binding. Moving a clause without its push shifts every
 * later value. The dateRange and centre helpers follow the same rule, and the counselling type
 * comes from Run() rather than from the filters.
 */
#include "reports/ReportQueries.h"
#include "common/RunValues.h"

namespace ReportQueries {

namespace {

// The candidate's rank, keys and names, which every candidate list shows first.
const QString CandidateFields = QStringLiteral(
    "student.frank, student.app_no, student.fexamregno, student.fname, student.fmotname, student.ffatname");

// An invalid QDate, which ReportFilters keeps for a box without a real date, formats as an empty
// string.
QString day(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// "<column> >= from-day and <column> < the day after the to-day": whole days, and
// nothing of the next one.
void dateRange(ReportQuery &q, const QString &column, const ReportFilters &f)
{
    // Both %1 take the same column, and the from-day and the day after the to-day are pushed in
    // that order, so a stamp at the last second of the to-day is still inside.
    q.sql += QStringLiteral(" and %1 >= ? and %1 < ?").arg(column);
    q.params << day(f.dateFrom) << day(f.dateTo.addDays(1));
}

void centre(ReportQuery &q, const ReportFilters &f)
{
    // An empty centre stands for All and adds neither clause nor parameter.
    if (f.centre.isEmpty())
        return;
    q.sql += QStringLiteral(" and seatallot.fregplace = ?");
    q.params << f.centre;
}

} // namespace

ReportQuery AllotmentList(const ReportFilters &f)
{
    // "Allotment Pending List": registered and verified candidates still waiting for a
    // seat, by the day they were verified; nothing of a seat to show.
    const bool waiting = f.reportType == 3;
    ReportQuery q;
    q.sql = QStringLiteral("select ") + CandidateFields
        + QStringLiteral(", student.fcatcode, student.fdob, seatallot.fregplace,");
    // Both shapes give the seat columns the same names, null for a waiting candidate, so one
    // lookup by name serves either.
    q.sql += waiting ? QStringLiteral(" null as fallotcollcode, null as fallotcatcode, null as allotcollname,"
                                      " null as allotcolltown,")
                     : QStringLiteral(" college.fcollcode as fallotcollcode, seatallot.fcatcode as fallotcatcode,"
                                      " college.fcollname as allotcollname, college.ftown as allotcolltown,");
    q.sql += QStringLiteral(
        " mascategory.fdescpn, seatallot.frecamount, seatallot.freserve, seatallot.fshift, seatallot.fallotdate,"
        " student.fmobile, student.femail"
        " from seatallot"
        " join student on student.fexamregno = seatallot.fexamregno");
    // A waiting candidate has no seat, so the category description follows the candidate's own
    // category and no college is joined; an allotted row takes the seat's category.
    q.sql += waiting ? QStringLiteral(" join mascategory on mascategory.fcategory = student.fcatcode")
                     : QStringLiteral(" join college on college.fcollcode = seatallot.fcollcode"
                                      " join mascategory on mascategory.fcategory = seatallot.fcatcode");
    q.sql += QStringLiteral(" where seatallot.fcountype = ? and seatallot.fmainsub = ? and student.frank between ? and ?");
    // Bound in the order of the where clause: counselling type, program, rank from, rank to.
    q.params << Run().CounsellingType << f.program << f.rankFrom << f.rankTo;
    if (waiting) {
        dateRange(q, QStringLiteral("seatallot.fverifydate"), f);
        q.sql += QStringLiteral(
            " and seatallot.fcanceldate is null and seatallot.fregdate is not null and seatallot.fallotdate is null"
            " and student.fregister = 'T' and student.fverify = 'T' and ifnull(student.fcollcode,'') = ''"
            " and ifnull(student.fsuspend,'') <> 'T'");
    } else {
        // The date range's two values are pushed before the college bounds, matching their order
        // in the text.
        dateRange(q, QStringLiteral("seatallot.fallotdate"), f);
        q.sql += QStringLiteral(
            " and seatallot.fcollcode between ? and ?"
            " and seatallot.fcanceldate is null and ifnull(seatallot.fcollcode,'') <> ''");
        q.params << f.collegeFrom << f.collegeTo;
    }
    centre(q, f);
    // Type 0 keeps candidates who still hold a college, 1 those with a received amount above 0,
    // and 2 those with none or 0; type 3 adds nothing here.
    if (f.reportType == 0)
        q.sql += QStringLiteral(" and ifnull(student.fcollcode,'') <> ''");
    else if (f.reportType == 1)
        q.sql += QStringLiteral(" and ifnull(seatallot.frecamount,0) > 0");
    else if (f.reportType == 2)
        q.sql += QStringLiteral(" and ifnull(seatallot.frecamount,0) = 0");
    q.sql += QStringLiteral(" order by student.frank, student.app_no, seatallot.fregcode");
    return q;
}

ReportQuery CandidateList(const ReportFilters &f)
{
    ReportQuery q;
    // A candidate with several registration rows (a reset one and a new one) gets one
    // line, from his newest row among those the filters let through.
    q.sql = QStringLiteral("select * from (select ") + CandidateFields + QStringLiteral(
        ", student.fdob, mascategory.fdescpn, seatallot.fregplace, seatallot.fregdate,"
        " seatallot.fverifyterm, seatallot.fverifydate, seatallot.fcancelremarks,"
        " seatallot.frank as rowrank, seatallot.fappno as rowappno,"
        " row_number() over (partition by student.app_no, student.fexamregno"
        " order by seatallot.fregcode desc) as newest"
        " from student"
        " join seatallot on seatallot.fexamregno = student.fexamregno"
        " join mascategory on mascategory.fcategory = student.fcatcode"
        " where student.fsubcode = ? and student.frank between ? and ? and seatallot.fcountype = ?");
    q.params << f.program << f.rankFrom << f.rankTo << Run().CounsellingType;
    // Types 1 and 3, the ones readsDates marks, bound the registration or verification day; 2
    // keeps unregistered candidates and 4 registered but unverified ones; 0 and any other value
    // add nothing. These conditions sit inside the subquery, so for a candidate with rows 5 and 9
    // where only 5 falls in the range, row 5 is the one shown.
    switch (f.reportType) {
    case 1:
        dateRange(q, QStringLiteral("seatallot.fregdate"), f);
        break;
    case 2:
        q.sql += QStringLiteral(" and ifnull(student.fregister,'') <> 'T'");
        break;
    case 3:
        dateRange(q, QStringLiteral("seatallot.fverifydate"), f);
        break;
    case 4:
        q.sql += QStringLiteral(" and student.fregister = 'T' and ifnull(student.fverify,'') <> 'T'");
        break;
    default:
        break;
    }
    centre(q, f);
    // The outer order uses the chosen row's own rank and application number.
    q.sql += QStringLiteral(") chosen where newest = 1 order by rowrank, rowappno, fexamregno");
    return q;
}

ReportQuery CancelSurrenderList(const ReportFilters &f)
{
    ReportQuery q;
    // The desk closes only verified rows; a registration reset closes an unverified
    // one and the casual round releases a row under its own remark: neither was
    // cancelled or surrendered.
    q.sql = QStringLiteral("select ") + CandidateFields + QStringLiteral(
        ", mascategory.fdescpn, seatallot.fregplace, seatallot.fcanceldate,"
        " seatallot.fcanceluser, seatallot.fcancelremarks,"
        " seatallot.fcollcode as collcode, seatallot.fcatcode as catcode, seatallot.freserve as reserve"
        " from student"
        " join mascategory on mascategory.fcategory = student.fcatcode"
        " join seatallot on seatallot.fexamregno = student.fexamregno"
        " where student.fsubcode = ? and student.frank between ? and ? and seatallot.fcountype = ?"
        " and student.fsuspend = 'T'"
        " and seatallot.fcanceldate is not null and seatallot.fverifydate is not null"
        " and ifnull(seatallot.fcancelremarks,'') <> ?");
    // The casual round remark is bound last; ifnull turns a null remark into an empty text, so
    // such rows still pass.
    q.params << f.program << f.rankFrom << f.rankTo << Run().CounsellingType << CasualRoundRemark;
    centre(q, f);
    // Type 1 keeps rows with no college left, type 2 rows still naming one; 0 keeps both.
    if (f.reportType == 1)
        q.sql += QStringLiteral(" and ifnull(seatallot.fcollcode,'') = ''");
    else if (f.reportType == 2)
        q.sql += QStringLiteral(" and ifnull(seatallot.fcollcode,'') <> ''");
    q.sql += QStringLiteral(" order by student.frank, student.app_no, seatallot.fcanceldate, seatallot.fregcode");
    return q;
}

ReportQuery PaymentList(const ReportFilters &f)
{
    ReportQuery q;
    // Joining studfee on both application number and exam registration number gives one row per
    // fee instrument of the candidate.
    q.sql = QStringLiteral("select ") + CandidateFields + QStringLiteral(
        ", student.fcatcode, studfee.fddno, studfee.fdddate, studfee.fddbank,"
        " studfee.famount as amount, seatallot.fregplace, seatallot.fexamregno as rowexamregno,"
        " seatallot.fappno as rowappno, seatallot.frecdate"
        " from student"
        " join seatallot on seatallot.fexamregno = student.fexamregno"
        " join studfee on studfee.fappno = student.app_no and studfee.fexamregno = student.fexamregno"
        " where student.fsubcode = ? and seatallot.fcountype = ? and student.frank between ? and ?");
    // Unlike the other builders, the counselling type is bound second here, matching this where
    // clause.
    q.params << f.program << Run().CounsellingType << f.rankFrom << f.rankTo;
    dateRange(q, QStringLiteral("seatallot.frecdate"), f);
    q.sql += QStringLiteral(
        " and seatallot.fcollcode between ? and ?"
        " and seatallot.fcanceldate is null and ifnull(seatallot.fcollcode,'') <> ''");
    q.params << f.collegeFrom << f.collegeTo;
    centre(q, f);
    q.sql += QStringLiteral(" order by student.frank, student.app_no, studfee.fddtype, studfee.fddno");
    return q;
}

ReportQuery SeatMatrix(const ReportFilters &f)
{
    // For a code named by two categories with orders 3 and none, catorder is min(3, 99) = 3; a
    // code that no category names is dropped by the inner join.
    ReportQuery q;
    // A row takes part when some category names its code as alternate code, and then
    // once, at the first display order among those categories (no order: 99).
    q.sql = QStringLiteral(
        "select seatmatrix.fsubcode, seatmatrix.fcollcode, college.fcollname, college.ftown,"
        " seatmatrix.fshift, seatmatrix.freserve, seatmatrix.fcatcode, alt.catorder,"
        " seatmatrix.fpendseats, seatmatrix.fallotseats, seatmatrix.ftotseats"
        " from seatmatrix"
        " join college on college.fcollcode = seatmatrix.fcollcode"
        " join (select faltcat, min(ifnull(forder, 99)) as catorder from mascategory"
        " where faltcat is not null group by faltcat) alt on alt.faltcat = seatmatrix.fcatcode"
        " where seatmatrix.fmainsub = ? and seatmatrix.fcollcode between ? and ?"
        " order by seatmatrix.fsubcode, seatmatrix.fcollcode, seatmatrix.fshift, seatmatrix.freserve,"
        " alt.catorder, seatmatrix.fcatcode");
    // Only the program and college range are bound; the counselling type and the report type play
    // no part in this statement.
    q.params << f.program << f.collegeFrom << f.collegeTo;
    return q;
}

} // namespace ReportQueries
