#include "candidate/WaitingWalk.h"
#include "common/IndexCatalog.h"
#include <algorithm>
#include <QHash>
#include <limits>
#include <optional>

namespace WaitingWalk {

namespace {

constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
constexpr qint64 Beyond = std::numeric_limits<qint64>::max();
// Index entries a walk reads in its first round, and at the most in one round; each
// round reads four times as many as the one before.
constexpr int FirstWindow = 16;
constexpr int LargestWindow = 16384;

const QString Key = QStringLiteral(" s.app_no = a.fappno and s.fexamregno = a.fexamregno");
const QString NotHeld = QStringLiteral(" and (s.fhold is null or s.fhold <> 'T') and (s.fsuspend is null or s.fsuspend <> 'T')");
// A college is missing when NULL or ''; each has a walk of its own, since an index
// keeps each of them in rank order but not the two together.
const char *const NoCollege[] = {"is null", "= ''"};

enum Side { Candidates = 0, Rows = 1 };

QString counterOf(const QString &rank, int counter)
{
    return QStringLiteral(" and mod(%1,5) = %2").arg(rank).arg(counter % 5);
}

// The candidate's own conditions.
QString studentConditions(const Lane &lane, DbParams &params)
{
    QString sql = QStringLiteral(" and s.frank is not null and s.fregister = 'T'") + NotHeld;
    if (lane.candidateCollege) {
        sql += QStringLiteral(" and s.fsubcode = ? and (s.fcollcode is null or s.fcollcode = '')");
        params << lane.course;
    }
    if (lane.counter > 0)
        sql += counterOf(QStringLiteral("s.frank"), lane.counter);
    return sql;
}

// The registration row's own conditions.
QString rowConditions(const Lane &lane, DbParams &params)
{
    QString sql = QStringLiteral(" and a.fcountype = ? and a.fmainsub = ? and a.fcanceldate is null");
    params << lane.counsellingType << lane.course;
    if (!lane.candidateCollege)
        sql += QStringLiteral(" and (a.fcollcode is null or a.fcollcode = '')");
    if (!lane.centre.isEmpty()) {
        sql += QStringLiteral(" and a.fregplace = ?");
        params << lane.centre;
    }
    return sql;
}

QString rowIndex(const Lane &lane)
{
    return lane.centre.isEmpty() ? QStringLiteral("seatallot_queue") : QStringLiteral("seatallot_centre_queue");
}

// The index a walk of the lane's registration rows takes: its own; for one centre's
// lane without it, the index of every centre's, passing other centres' rows inside
// it; none.
QString rowsWalk(DbConnection &db, const Lane &lane)
{
    if (IndexCatalog::Has(db, rowIndex(lane)))
        return rowIndex(lane);
    if (!lane.centre.isEmpty() && IndexCatalog::Has(db, QStringLiteral("seatallot_queue")))
        return QStringLiteral("seatallot_queue");
    return {};
}

// Whether the rows of a lane of any centre are walked by the centres' index instead,
// one walk for each centre (centreLanes).
bool byCentres(DbConnection &db, const Lane &lane)
{
    return lane.centre.isEmpty() && rowsWalk(db, lane).isEmpty() &&
           IndexCatalog::Has(db, QStringLiteral("seatallot_centre_queue"));
}

// The centres of the course's and counselling type's rows, by the centres' index, one
// look-up for each (the least after the one before: a loose scan, which the server does
// not choose for a prepared DISTINCT); none when a row has none (NULL or ''), which no
// walk of one centre finds, or when there are more than a walk of each would pay for.
std::optional<QStringList> centresOf(DbConnection &db, const Lane &lane)
{
    constexpr int MostCentres = 32;
    const QString least = QStringLiteral("select min(a.fregplace) from seatallot a force index (seatallot_centre_queue)"
                                         " where a.fcountype = ? and a.fmainsub = ?");
    const ResultSet first = db.query(QStringLiteral("select (%1), exists (select 1 from seatallot a"
                                                    " force index (seatallot_centre_queue) where a.fcountype = ?"
                                                    " and a.fmainsub = ? and a.fregplace is null)")
                                         .arg(least),
                                     {lane.counsellingType, lane.course, lane.counsellingType, lane.course});
    if (first.text(1) != QLatin1String("0"))
        return std::nullopt;
    QStringList out;
    for (ResultSet step = first; !step.isNull(0);) {
        if (step.text(0).isEmpty() || out.size() == MostCentres)
            return std::nullopt;
        out << step.raw(0);
        step = db.query(least + QStringLiteral(" and a.fregplace > ?"), {lane.counsellingType, lane.course, out.back()});
    }
    return out;
}

// The lane once for each centre of its rows, where byCentres; none when a row has no
// centre.
std::optional<QVector<Lane>> centreLanes(DbConnection &db, const Lane &lane)
{
    const std::optional<QStringList> centres = centresOf(db, lane);
    if (!centres)
        return std::nullopt;
    QVector<Lane> out;
    for (const QString &centre : *centres) {
        out << lane;
        out.back().centre = centre;
    }
    return out;
}

bool hasSide(DbConnection &db, const Lane &lane, Side side)
{
    // The candidates' walk passes over those with a college, so it finds every waiting
    // candidate only where the candidate's own college decides.
    if (side == Candidates)
        return lane.candidateCollege && IndexCatalog::Has(db, QStringLiteral("student_queue")) &&
               IndexCatalog::Has(db, QStringLiteral("seatallot_key"));
    return IndexCatalog::Has(db, rowIndex(lane));
}

// One walk's window: the first `window` index entries from rank `from` on, each with
// its rank and candidate key (frank, app_no, fexamregno), and the lookup of the other
// table that keeps the waiting ones.
struct Walk {
    QString window;
    QString lookup;
    QString rank;   // the waiting candidate's rank in the lookup
};

Walk walkOf(const Lane &lane, Side side, const char *noCollege, int window, qint64 from, DbParams &windowParams,
            DbParams &lookupParams)
{
    Walk w;
    if (side == Candidates) {
        w.window = QStringLiteral("select s.frank, s.app_no, s.fexamregno from student s force index (student_queue)"
                                  " where s.fsubcode = ? and s.fregister = 'T' and s.fcollcode %1 and s.frank >= ?")
                       .arg(QLatin1String(noCollege)) +
                   NotHeld + (lane.counter > 0 ? counterOf(QStringLiteral("s.frank"), lane.counter) : QString()) +
                   QStringLiteral(" order by s.frank limit %1").arg(window);
        windowParams << lane.course << from;
        w.lookup = QStringLiteral(" straight_join seatallot a force index (seatallot_key)"
                                  " on a.fappno = w.app_no and a.fexamregno = w.fexamregno where 1 = 1") +
                   rowConditions(lane, lookupParams);
        w.rank = QStringLiteral("w.frank");
    } else {
        w.window = QStringLiteral("select a.frank, a.fappno as app_no, a.fexamregno from seatallot a force index (%1)"
                                  " where a.fcountype = ? and a.fmainsub = ?%2 and a.fcollcode %3"
                                  " and a.fcanceldate is null and a.frank >= ?")
                       .arg(rowIndex(lane), lane.centre.isEmpty() ? QString() : QStringLiteral(" and a.fregplace = ?"),
                            QLatin1String(noCollege)) +
                   (lane.counter > 0 ? counterOf(QStringLiteral("a.frank"), lane.counter) : QString()) +
                   QStringLiteral(" order by a.frank limit %1").arg(window);
        windowParams << lane.counsellingType << lane.course;
        if (!lane.centre.isEmpty())
            windowParams << lane.centre;
        windowParams << from;
        w.lookup = QStringLiteral(" straight_join student s on s.app_no = w.app_no and s.fexamregno = w.fexamregno"
                                  " where 1 = 1") +
                   studentConditions(lane, lookupParams);
        w.rank = QStringLiteral("s.frank");
    }
    return w;
}

// What one walk read in a round: its window's length and last rank, and the waiting
// ranks it found there, best first.
struct WalkRead {
    qint64 entries = 0;
    qint64 last = Lowest;
    QList<qint64> ranks;
};

// The lane's first `need` ranks in the plain statement: different ones, or one for
// each waiting row.
QList<qint64> plainRanks(DbConnection &db, const Lane &lane, bool different)
{
    DbParams params;
    const QString where = Conditions(lane, params);
    const ResultSet rs = db.query(QStringLiteral("select %1s.frank").arg(different ? QStringLiteral("distinct ") : QString()) +
                                      PlainJoin(db) + where +
                                      QStringLiteral(" order by s.frank limit %1").arg(lane.need),
                                  params);
    QList<qint64> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, 0).toLongLong();
    return out;
}

// " and <column> in (?, ...)" with `places` markers, the ranks bound (the last repeated).
QString rankIn(const QString &column, const QList<qint64> &ranks, int places, DbParams &params)
{
    QStringList marks;
    for (int k = 0; k < places; ++k) {
        marks << QStringLiteral("?");
        params << ranks.value(std::min(k, int(ranks.size()) - 1));
    }
    return QStringLiteral(" and %1 in (%2)").arg(column, marks.join(QLatin1Char(',')));
}

} // namespace

QString Conditions(const Lane &lane, DbParams &params)
{
    const QString student = studentConditions(lane, params);
    return student + rowConditions(lane, params);
}

bool Walkable(DbConnection &db, const Lane &lane)
{
    return hasSide(db, lane, Candidates) || hasSide(db, lane, Rows) || byCentres(db, lane);
}

QList<qint64> BestRanks(DbConnection &db, const Lane &lane)
{
    // The lanes each side walks: the lane itself where it has its indexes; the rows
    // without their queue, each centre's by the centres' queue.
    QVector<Lane> sides[2];
    if (hasSide(db, lane, Candidates))
        sides[Candidates] << lane;
    if (hasSide(db, lane, Rows))
        sides[Rows] << lane;
    else if (byCentres(db, lane))
        sides[Rows] = centreLanes(db, lane).value_or(QVector<Lane>());
    if (sides[Candidates].isEmpty() && sides[Rows].isEmpty())
        return plainRanks(db, lane, true);
    const auto idOf = [](int side, int k, int b) { return (k * 2 + side) * 2 + b; };
    qint64 from = Lowest;
    int window = std::max(FirstWindow, 2 * lane.need);
    QList<qint64> found;   // every waiting rank below `from`, best first
    for (;;) {
        // Every walk in one statement: for each, a row with its window's length and last
        // rank, then the waiting ranks it found there (at most the number still needed,
        // so complete up to the last of them).
        const int still = lane.need - int(found.size());
        QStringList parts;
        DbParams params;
        for (Side side : {Candidates, Rows}) {
            for (int k = 0; k < sides[side].size(); ++k)
            for (int b = 0; b < 2; ++b) {
                const int id = idOf(side, k, b);
                DbParams windowParams, lookupParams;
                const Walk w = walkOf(sides[side][k], side, NoCollege[b], window, from, windowParams, lookupParams);
                parts << QStringLiteral("(select %1 as walk, count(*) as n, max(w.frank) as frank from (%2) w)")
                             .arg(id)
                             .arg(w.window);
                params += windowParams;
                parts << QStringLiteral("(select distinct %1, -1, %2 from (%3) w%4 order by 3 limit %5)")
                             .arg(id)
                             .arg(w.rank, w.window, w.lookup)
                             .arg(still);
                params += windowParams;
                params += lookupParams;
            }
        }
        const ResultSet rs = db.query(parts.join(QStringLiteral(" union all ")), params);
        QHash<int, WalkRead> read;
        for (int r = 0; r < rs.rowCount(); ++r) {
            WalkRead &w = read[rs.textAt(r, 0).toInt()];
            const qint64 n = rs.textAt(r, 1).toLongLong();
            if (n >= 0) {
                w.entries = n;
                w.last = rs.textAt(r, 2).isEmpty() ? Lowest : rs.textAt(r, 2).toLongLong();
            } else {
                w.ranks << rs.textAt(r, 2).toLongLong();
            }
        }

        // For each walk: up to where it knows every waiting rank, and those ranks.
        qint64 furthest = from;
        QList<qint64> furthestRanks;
        for (Side side : {Candidates, Rows}) {
            if (sides[side].isEmpty())
                continue;
            qint64 end = Beyond;
            QList<qint64> ranks;
            for (int k = 0; k < sides[side].size(); ++k)
            for (int b = 0; b < 2; ++b) {
                const WalkRead w = read.value(idOf(side, k, b));
                if (w.entries >= window)   // more entries may follow its last
                    end = std::min(end, w.last);
                ranks += w.ranks;
            }
            std::sort(ranks.begin(), ranks.end());
            ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
            // Below `end` this walk has seen every waiting rank; `end` itself only when
            // it found it.
            while (!ranks.isEmpty() && ranks.last() > end)
                ranks.removeLast();
            if (end == Beyond || ranks.size() >= still)
                return found + ranks.mid(0, still);
            if (end > furthest) {
                furthest = end;
                furthestRanks = ranks;
            }
        }
        if (furthest == from && window >= LargestWindow)
            return plainRanks(db, lane, true);   // a whole window of one rank: too many equal ranks to walk
        for (qint64 rank : furthestRanks)
            if (rank < furthest)
                found << rank;
        from = furthest;
        window = std::min(window * 4, LargestWindow);
    }
}

QVector<QList<qint64>> RowRanks(DbConnection &db, const QVector<Lane> &lanes)
{
    // Each lane walks its registration rows in rank order and stops at its first `need`
    // waiting ones: a blocker costs one look-up of its candidate. One statement for all.
    QVector<QList<qint64>> out(lanes.size());
    // The walks: a lane's own, or one for each centre of a lane that only the centres'
    // index can walk (each centre's first `need`, merged below, hold the lane's).
    QVector<Lane> walks;
    QVector<int> ownerOf;
    QStringList indexOf;
    for (int i = 0; i < lanes.size(); ++i) {
        const std::optional<QVector<Lane>> centres =
            byCentres(db, lanes[i]) ? centreLanes(db, lanes[i]) : std::optional<QVector<Lane>>();
        if (centres) {
            for (const Lane &centre : *centres) {
                walks << centre;
                ownerOf << i;
                indexOf << QStringLiteral("seatallot_centre_queue");
            }
            continue;
        }
        const QString index = rowsWalk(db, lanes[i]);
        if (index.isEmpty()) {
            out[i] = plainRanks(db, lanes[i], false);
            continue;
        }
        walks << lanes[i];
        ownerOf << i;
        indexOf << index;
    }
    QStringList parts;
    DbParams params;
    for (int i = 0; i < walks.size(); ++i) {
        const Lane &lane = walks[i];
        for (const char *noCollege : NoCollege) {
            QString part = QStringLiteral("(select %1 as lane, s.frank as frank from seatallot a force index (%2)"
                                          " straight_join student s on%3 where a.fcountype = ? and a.fmainsub = ?")
                               .arg(QString::number(i), indexOf[i], Key);
            params << lane.counsellingType << lane.course;
            if (!lane.centre.isEmpty()) {
                part += QStringLiteral(" and a.fregplace = ?");
                params << lane.centre;
            }
            part += QStringLiteral(" and a.fcollcode %1 and a.fcanceldate is null and a.frank is not null")
                        .arg(QLatin1String(noCollege));
            if (lane.counter > 0)
                part += counterOf(QStringLiteral("a.frank"), lane.counter);
            part += studentConditions(lane, params) + QStringLiteral(" order by a.frank limit %1)").arg(lane.need);
            parts << part;
        }
    }
    if (parts.isEmpty())
        return out;
    const ResultSet rs = db.query(parts.join(QStringLiteral(" union all ")), params);
    for (int r = 0; r < rs.rowCount(); ++r)
        out[ownerOf[rs.textAt(r, 0).toInt()]] << rs.textAt(r, 1).toLongLong();
    // Each lane's walks (no college as NULL, as ''; each centre), merged in rank order.
    for (int i = 0; i < lanes.size(); ++i) {
        std::sort(out[i].begin(), out[i].end());
        out[i] = out[i].mid(0, lanes[i].need);
    }
    return out;
}

QString IgnoredIndexes(DbConnection &db, const char *table)
{
    QStringList names;
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes())
        if (qstrcmp(i.table, table) == 0 && IndexCatalog::Has(db, QLatin1String(i.name)))
            names << QLatin1String(i.name);
    return names.isEmpty() ? QString() : QStringLiteral(" ignore index (%1)").arg(names.join(QStringLiteral(", ")));
}

QString PlainJoin(DbConnection &db)
{
    // With some of the indexes the server chose a range over the whole of seatallot by
    // DAVRO Id., four times as slow as the scans.
    return QStringLiteral(" from student s") + IgnoredIndexes(db, "student") + QStringLiteral(" join seatallot a") +
           IgnoredIndexes(db, "seatallot") + QStringLiteral(" on") + Key + QStringLiteral(" where 1 = 1");
}

QString RowsOfRanks(DbConnection &db, const Lane &lane, const QList<qint64> &ranks, int places, DbParams &params)
{
    using IndexCatalog::Has;
    QString studentIndex;
    if (Has(db, QStringLiteral("student_rank")))
        studentIndex = QStringLiteral("student_rank");
    else if (lane.candidateCollege && Has(db, QStringLiteral("student_course_rank")))
        studentIndex = QStringLiteral("student_course_rank");   // the lane names his course
    if (!studentIndex.isEmpty()) {
        // Their rows by the key index; without it the server takes the DAVRO Id.'s.
        return QStringLiteral(" from student s force index (%1) straight_join seatallot a").arg(studentIndex) +
               IndexCatalog::Force(db, QStringLiteral("seatallot_key")) + QStringLiteral(" on") + Key +
               QStringLiteral(" where 1 = 1") + RankIn(ranks, places, params);
    }
    if (Has(db, QStringLiteral("seatallot_rank"))) {
        // The rows by the rank they carry, which a live row shares with its candidate;
        // his own rank still decides.
        const QString where = QStringLiteral(" where 1 = 1") + rankIn(QStringLiteral("a.frank"), ranks, places, params) +
                              RankIn(ranks, places, params);
        return QStringLiteral(" from seatallot a force index (seatallot_rank) straight_join student s on") + Key + where;
    }
    return PlainJoin(db) + RankIn(ranks, places, params);
}

QString RankIn(const QList<qint64> &ranks, int places, DbParams &params)
{
    return rankIn(QStringLiteral("s.frank"), ranks, places, params);
}

} // namespace WaitingWalk
