#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "candidate/CategoryOrder.h"
#include "candidate/WaitingWalk.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include <algorithm>
#include <optional>

namespace BoardQueries {

namespace {

// The boards' queue: a live row of the course and counselling type without a college.
WaitingWalk::Lane boardLane(int need)
{
    WaitingWalk::Lane lane;
    lane.course = Run().SubjectCode;
    lane.counsellingType = Run().CounsellingType;
    lane.need = need;
    return lane;
}

const QStringList WaitingFields = {
    QStringLiteral("s.fexamregno"), QStringLiteral("s.fname"),       QStringLiteral("s.fmotname"),
    QStringLiteral("s.ffatname"),   QStringLiteral("s.frank"),       QStringLiteral("a.fregplace"),
    QStringLiteral("s.photo_path"), QStringLiteral("s.fcatcode"),    QStringLiteral("a.fverifydate"),
    QStringLiteral("a.fallotdate"), QStringLiteral("s.app_no")};
const QString WaitingColumns = QStringLiteral("select ") + WaitingFields.join(QStringLiteral(", "));
// The same, as a result names them.
const QStringList WaitingNames = [] {
    QStringList names;
    for (const QString &field : WaitingFields)
        names << field.section(QLatin1Char('.'), 1);
    return names;
}();

// The rows of the ranks the walk found (one for each waiting row it saw, or each
// different rank), as the plain statement orders them, at most `limit`; none when fewer
// came back than the walk saw: a candidate of those ranks was served or left meanwhile,
// and the list would come up short.
std::optional<ResultSet> rowsOfRanks(DbConnection &db, const WaitingWalk::Lane &lane, const QList<qint64> &rowRanks,
                                     int limit)
{
    QList<qint64> ranks = rowRanks;
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    DbParams params;
    const QString from = WaitingWalk::RowsOfRanks(db, lane, ranks, lane.need, params);
    const QString where = WaitingWalk::Conditions(lane, params);
    const ResultSet rs = db.query(WaitingColumns + from + where +
                                      QStringLiteral(" order by s.frank, s.fexamregno limit %1").arg(limit),
                                  params);
    if (rs.rowCount() < std::min(limit, int(rowRanks.size())))
        return std::nullopt;
    return rs;
}

// How the seats a candidate gave back are read: by his DAVRO Id.; without that index,
// by a queue index, whose entries carry the counselling type and the DAVRO Id., so
// that only the other types' entries are read, inside the index, and his rows alone
// looked up (the course's index, which the server took, looks up every row of the
// course: in a casual round slower than a scan); with neither, by the scan.
QString surrenderedIndex(DbConnection &db)
{
    if (IndexCatalog::Has(db, QStringLiteral("seatallot_examregno")))
        return {};
    for (const QString &index : {QStringLiteral("seatallot_queue"), QStringLiteral("seatallot_centre_queue")})
        if (IndexCatalog::Has(db, index))
            return IndexCatalog::Force(db, index);
    return WaitingWalk::IgnoredIndexes(db, "seatallot");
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
    return IndexCatalog::Retrying(db, [&] {
        return db.query(QStringLiteral("select a.fcollcode, a.fcatcode, c.fcollname, c.ftown from seatallot a") +
                            surrenderedIndex(db) +
                            QStringLiteral(", college c"
                                           " where a.fcollcode = c.fcollcode and a.fexamregno = ? and a.fmainsub = ?"
                                           " and a.fallotdate is not null and a.fcanceldate is not null"
                                           " and a.fcountype <> ? order by a.fcanceldate desc, a.fregcode desc"),
                        {examRegNo, Run().SubjectCode, Run().CounsellingType});
    });
}

namespace {

ResultSet readWaiting(DbConnection &db, int limit)
{
    const WaitingWalk::Lane lane = boardLane(limit);
    if (WaitingWalk::Walkable(db, lane)) {
        // The first `limit` waiting ranks, then every waiting row of those ranks, so that
        // candidates of equal rank go in DAVRO Id. order. Should one of those ranks have
        // been served or left between the two reads, the queue is read again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The held ahead are passed inside an index by the walk of the candidates,
            // where the rows' walk alone would look each one up.
            const QList<qint64> ranks = WaitingWalk::CandidatesWalkable(db, lane) ? WaitingWalk::BestRanks(db, lane)
                                                                                  : WaitingWalk::RowRanks(db, {lane}).front();
            if (ranks.isEmpty())
                return ResultSet(WaitingNames, std::vector<std::vector<ResultSet::Cell>>{});
            if (const std::optional<ResultSet> rows = rowsOfRanks(db, lane, ranks, limit))
                return *rows;
        }
    }
    DbParams params;
    const QString where = WaitingWalk::Conditions(lane, params);
    return db.query(WaitingColumns + WaitingWalk::PlainJoin(db) + where +
                        QStringLiteral(" order by s.frank, s.fexamregno limit %1").arg(limit),
                    params);
}

} // namespace

ResultSet ReadWaiting(DbConnection &db, int limit)
{
    return IndexCatalog::Retrying(db, [&] { return readWaiting(db, limit); });
}

ResultSet ReadCounterSettings(DbConnection &db)
{
    return db.query(QStringLiteral("select ifnull(fmessage2,'') as fmessage2, ifnull(frow,0) as frow,"
                                   " ifnull(fcol,0) as fcol from control"));
}

namespace {

ResultSet readCounterRanks(DbConnection &db)
{
    // Each counter's first ranks at this centre (a rank once for every candidate who
    // holds it, as the joined list of every waiting row gives it), walked together, so
    // that no more than the ranks shown are read however many wait.
    QVector<WaitingWalk::Lane> lanes;
    for (int k = 1; k <= CounterGrid::Counters; ++k) {
        WaitingWalk::Lane lane = boardLane(CounterGrid::RanksShown);
        lane.centre = Run().CentreName;
        lane.counter = k;
        lanes << lane;
    }
    const QVector<QList<qint64>> ranks = WaitingWalk::RowRanks(db, lanes);
    QStringList columns;
    std::vector<ResultSet::Cell> row;
    for (int k = 1; k <= CounterGrid::Counters; ++k) {
        columns << QStringLiteral("frank%1").arg(k);
        QStringList list;
        for (qint64 rank : ranks[k - 1])
            list << QString::number(rank);
        // NULL when none waits there, as a joined list of no rank reads.
        row.push_back(list.isEmpty() ? ResultSet::Cell() : ResultSet::Cell(list.join(QLatin1Char(','))));
    }
    return ResultSet(columns, std::vector<std::vector<ResultSet::Cell>>{row});
}

} // namespace

ResultSet ReadCounterRanks(DbConnection &db)
{
    return IndexCatalog::Retrying(db, [&] { return readCounterRanks(db); });
}

} // namespace BoardQueries
