/*
 * Holds the allotment desk's reads as parameterised SQL over the student, seat allotment and
 * lookup tables. ReadQueueHead finds the next candidate to serve. Where the waiting walk can run,
 * it takes the best rank first and then that rank's earliest row. Otherwise it uses one plain
 * ordered statement; both ways share the same columns and lane. The seat grid read folds a group's
 * categories into star-separated lists that the grid lines up by position.
 */
#include "allotment/AllotQueries.h"
#include "candidate/LiveRow.h"
#include "candidate/WaitingWalk.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"

ResultSet ReadAllotCandidate(DbConnection &db, const CandidateKey &typed)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender, s.fsuspend,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.ffeepaid,"
        " s.photo_path, s.fsubcode, a.fregdate, a.fverifydate, a.fallotdate, a.frecdate, s.fph, s.flowincome,"
        " s.fhold"
        " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''");
    // The live-row filter applies to alias a and the typed key to alias s; each appends its own
    // values to params in the order its placeholders appear.
    sql += LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
    sql += TypedKeyCondition(typed, params, QStringLiteral("s"));
    // Ordered by registration row, so the earliest row comes first.
    sql += QStringLiteral(" order by a.fregcode");
    return db.query(sql, params);
}

ResultSet ReadEarlierSeat(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select a.fcollcode, a.fsubcode, a.fquota, a.fcatcode, a.freserve, a.fshift, a.frecno, a.frecdate,"
        " l.fcollname, l.ftown, a.frecamount"
        " from student s, mascategory c, seatallot a, college l where a.fcatcode = c.fcategory"
        " and s.app_no = a.fappno and s.fexamregno = a.fexamregno and a.fcollcode = l.fcollcode"
        " and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> '' and a.fcountype <> ?"
        " and ifnull(a.fcanceldate,'') = '' and a.fmainsub = ?"
        " and ifnull(a.fallotdate,'') <> '' and ifnull(a.frecdate,'') <> ''");
    // These bind the two placeholders above: the run's counselling type, which the seat must not
    // come from, then the course for fmainsub. They are appended before the key condition adds its
    // values.
    params << Run().CounsellingType << Run().SubjectCode;
    sql += StudentKeyCondition(key, params, QStringLiteral("s"));
    sql += QStringLiteral(" order by a.fregcode");
    return db.query(sql, params);
}

ResultSet ReadPrograms(DbConnection &db, const QString &course)
{
    return db.query(QStringLiteral("Select * from subject where fmainsub = ? order by fsubname"), {course});
}

namespace {

WaitingWalk::Lane headLane(const QString &course, const QString &counsellingType)
{
    WaitingWalk::Lane lane;
    lane.course = course;
    lane.counsellingType = counsellingType;
    lane.candidateCollege = true;
    lane.need = 1;
    return lane;
}

QueueHead headFrom(const ResultSet &rs)
{
    return QueueHead{{rs.raw("app_no"), rs.raw("fexamregno")}, rs.text("frank"), rs.text("fverify"), rs.text("fregplace")};
}

} // namespace

const QString &QueueHeadColumns()
{
    // Built once; the walked and the plain statements both start with these columns, so headFrom
    // reads the same names either way.
    static const QString columns =
        QStringLiteral("select s.app_no, s.fexamregno, s.frank, s.fregister, s.fverify, a.fregplace");
    return columns;
}

QueueHeadQuery QueueHeadStatement(DbConnection &db, const QString &course, const QString &counsellingType)
{
    DbParams params;
    const QString where = WaitingWalk::Conditions(headLane(course, counsellingType), params);
    // Rank first, then registration row, limit 1: the best rank's earliest registration.
    return {QueueHeadColumns() + WaitingWalk::PlainJoin(db) + where + QStringLiteral(" order by s.frank, a.fregcode limit 1"),
            params};
}

namespace {

std::optional<QueueHead> readQueueHead(DbConnection &db, const QString &course, const QString &counsellingType)
{
    const WaitingWalk::Lane lane = headLane(course, counsellingType);
    // When the walk cannot run, the plain statement below is used directly.
    if (WaitingWalk::Walkable(db, lane)) {
        // The best waiting rank, then the earliest registration of that rank. Should
        // that rank have been served between the two reads, the queue is read again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QList<qint64> rank = WaitingWalk::BestRanks(db, lane);
            // No waiting rank at all means no head, with no fallback to the plain statement.
            if (rank.isEmpty())
                return std::nullopt;
            DbParams params;
            // Only the first best rank is passed, with one row wanted. The from clause adds its
            // values to params before Conditions adds its own, matching the placeholder order in
            // the text.
            const QString from = WaitingWalk::RowsOfRanks(db, lane, rank.mid(0, 1), 1, params);
            const QString where = WaitingWalk::Conditions(lane, params);
            const ResultSet rs =
                db.query(QueueHeadColumns() + from + where + QStringLiteral(" order by a.fregcode limit 1"), params);
            if (!rs.isEmpty())
                return headFrom(rs);
        }
    }
    const QueueHeadQuery q = QueueHeadStatement(db, course, counsellingType);
    const ResultSet rs = db.query(q.sql, q.params);
    if (rs.isEmpty())
        return std::nullopt;
    return headFrom(rs);
}

} // namespace

std::optional<QueueHead> ReadQueueHead(DbConnection &db, const QString &course, const QString &counsellingType)
{
    return IndexCatalog::Retrying(db, [&] { return readQueueHead(db, course, counsellingType); });
}

ResultSet ReadSeatGrid(DbConnection &db, const SeatGridFilter &filter)
{
    // Each list holds one entry per seat row of the group in the same order. A NULL
    // pending count is an empty entry, never a missing one, so no count shifts under
    // another heading; the third list carries each entry's display order (a number,
    // missing as 99) so the grid can line rows up by heading.
    const QString order = QStringLiteral("ifnull(c.forder,99), s.freserve");
    // The three fixed values bind in the where clause's order: course, program, shift.
    DbParams params{filter.course, filter.program, filter.shift};
    QString sql = QStringLiteral(
        "select s.fsubcode, s.fcollcode, g.fcollname, s.fquota,"
        " CONCAT(GROUP_CONCAT(CONCAT(s.fcatcode, s.freserve) ORDER BY %1 separator '*'),'*') as fcatlist,"
        " CONCAT(GROUP_CONCAT(ifnull(convert(s.fpendseats,char),'') ORDER BY %1 separator '*'),'*') as fseatlist,"
        " s.fmainsub, g.ftown,"
        " CONCAT(GROUP_CONCAT(CONCAT(lpad(ifnull(c.forder,99),5,'0'), s.freserve) ORDER BY %1 separator '*'),'*')"
        " as forderlist"
        " from seatmatrix s left outer join mascategory c on s.fcatcode = c.fcategory"
        " left join college g on s.fcollcode = g.fcollcode"
        " where s.fmainsub = ? and s.fsubcode = ? and s.fshift = ?").arg(order);
    // A blank or all-space pattern adds no college filter. Otherwise the same pattern binds twice,
    // once for name-and-town and once for code.
    if (!filter.collegePattern.trimmed().isEmpty()) {
        sql += QStringLiteral(" and (concat(g.fcollname, g.ftown) like ? or s.fcollcode like ?)");
        params << filter.collegePattern << filter.collegePattern;
    }
    QStringList marks;
    for (const QString &c : filter.categories) {
        marks << QStringLiteral("?");
        params << c;
    }
    // With no categories the test becomes in (''), so the statement stays valid.
    sql += QStringLiteral(" and s.fcatcode in (%1)").arg(marks.isEmpty() ? QStringLiteral("''") : marks.join(','));
    sql += QStringLiteral(" group by s.fsubcode, s.fmainsub, s.fcollcode, s.fquota, g.fcollname, g.ftown"
                          " order by s.fcollcode, s.fquota");
    return db.query(sql, params);
}

ResultSet ReadSeatOffer(DbConnection &db, const SeatCell &cell)
{
    // fpendseats > 0 returns no row once the cell's seats are gone. The plain join also drops the
    // offer when no coursefee row matches; ifnull covers only a NULL fee.
    return db.query(
        QStringLiteral("select s.fcollcode, c.fcollname, c.ftown, s.fpendseats, u.fsubname,"
                       " ifnull(f.ffee,0) as fcollfee"
                       " from seatmatrix s, college c, subject u, coursefee f"
                       " where s.fcollcode = c.fcollcode and s.fsubcode = u.fsubcode and s.fsubcode = f.fsubcode"
                       " and s.fcollcode = f.fcollcode and s.fcatcode = f.fcatcode and s.fmainsub = ?"
                       " and s.fcollcode = ? and s.fsubcode = ? and s.fcatcode = ? and s.freserve = ?"
                       " and s.fshift = ? and s.fpendseats > 0"),
        {cell.course, cell.college, cell.program, cell.category, cell.reserve, cell.shift});
}

ResultSet ReadSearchCategories(DbConnection &db)
{
    // A NULL fvuskfee also fails <> 0, so such categories are left out too.
    return db.query(QStringLiteral("Select * from mascategory where fvuskfee <> 0 order by forder"));
}
