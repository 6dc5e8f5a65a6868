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
// Ranks between the first row of a walk and its first waiting one below which the
// walk passes the held without a set.
constexpr qint64 FewPassed = 64;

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

// Whether the candidates are walked by student_waiting: the registered ones neither
// held nor suspended (both flags NULL, as the desks write them) in rank order, the held
// and suspended left out by the index itself, not passed one by one; a second part of
// the walk takes the few whose flags hold another value.
bool clearWalk(DbConnection &db)
{
    return IndexCatalog::Has(db, QStringLiteral("student_waiting")) &&
           IndexCatalog::Has(db, QStringLiteral("seatallot_key"));
}

bool hasSide(DbConnection &db, const Lane &lane, Side side)
{
    if (side == Candidates) {
        if (clearWalk(db))
            return true;
        // The walk of student_queue passes over those with a college, so it finds every
        // waiting candidate only where the candidate's own college decides.
        return lane.candidateCollege && IndexCatalog::Has(db, QStringLiteral("student_queue")) &&
               IndexCatalog::Has(db, QStringLiteral("seatallot_key"));
    }
    return IndexCatalog::Has(db, rowIndex(lane));
}

// The held candidates a walk of the registration rows passes cheaply: the course's
// held candidates without a college (as the walk's rows have none), from the first
// rank of the walk's rows up to the rank the lane's last read on this connection
// reached, read once per statement from their own index. Each rank that one of them
// alone holds comes with his key, so that the row of that rank and key is passed
// without a look-up of his student row, while another candidate of the same rank is
// still looked up. The join's own conditions stay: the set only saves look-ups, and
// a reach gone stale only costs some. A lane of one centre goes without: the set
// cannot be narrowed to the centre, and would cost more to read than it saves.
QString reachKey(DbConnection &db, const Lane &lane)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
              .arg(db.serial())
              .arg(lane.course, lane.counsellingType, lane.centre)
              .arg(lane.counter)
              .arg(lane.need)
              .arg(lane.candidateCollege);
}

QHash<QString, qint64> &reaches()
{
    static QHash<QString, qint64> known;
    if (known.size() > 256)   // connections long gone
        known.clear();
    return known;
}

bool passesHeld(DbConnection &db, const Lane &lane)
{
    return lane.centre.isEmpty() && IndexCatalog::Has(db, QStringLiteral("student_held"));
}

// Whether the walk over rows without a college as `noCollege` passes them so: the
// rows without one as NULL, once an earlier read passed many rows (its reach kept,
// else Lowest). Blank ('') colleges are few; a set read for them would cost every
// read more than it saves.
bool passesHeld(DbConnection &db, const Lane &lane, const char *noCollege, qint64 reach)
{
    return noCollege == NoCollege[0] && reach != Lowest && passesHeld(db, lane);
}

// " left join (...) h on h.frank = a.frank" for a walk of seatallot a over rows without
// a college as `noCollege`: the held candidates from `from` and the first rank of the
// walk's rows up to `reach`.
QString heldJoin(const Lane &lane, const char *noCollege, qint64 from, qint64 reach, DbParams &params)
{
    params << lane.course << from << lane.counsellingType << lane.course << reach;
    return QStringLiteral(" left join (select h.frank, min(h.app_no) as app_no, min(h.fexamregno) as fexamregno"
                          " from student h force index (student_held) where h.fsubcode = ? and h.fhold = 'T'"
                          " and h.fcollcode %1 and h.frank >= ? and h.frank >= (select min(q.frank) from seatallot q force index (%2)"
                          " where q.fcountype = ? and q.fmainsub = ? and q.fcollcode %1 and q.fcanceldate is null)"
                          " and h.frank <= ? group by h.frank having count(*) = 1) h on h.frank = a.frank")
        .arg(QLatin1String(noCollege), rowIndex(lane));
}

// The row is not the one held candidate's of its rank.
const QString NotHeldRow =
    QStringLiteral(" and (h.frank is null or not (h.app_no <=> a.fappno and h.fexamregno <=> a.fexamregno))");

// One walk's window: the first `window` index entries from rank `from` on, each with
// its rank, its candidate's key and what tells it from his other entries (frank,
// app_no, fexamregno, entry: the registration row, so that a candidate with two rows
// counts twice in a window of the rows, as its limit does), and the left join of the
// other table that tells the waiting ones. The walk of the registration rows passes
// the held candidates up to `reach` inside its window (passesHeld): they are not
// waiting, so the window still holds every waiting rank below its last.
struct Walk {
    QString window;
    QString lookup;
    QString rank;   // the waiting candidate's rank in the lookup, NULL for the others
};

Walk walkOf(DbConnection &db, const Lane &lane, Side side, const char *noCollege, int window, qint64 from,
            std::optional<qint64> reach, DbParams &windowParams, DbParams &lookupParams)
{
    Walk w;
    if (side == Candidates && clearWalk(db)) {
        // Its two parts: the flags NULL (all but a few), and any other value than 'T'
        // (sorted, being few), as ranges of the index that leave the held out. The
        // window is read from the index alone; the candidate's course and college, where
        // they decide, are told with the look-up.
        const bool clear = noCollege == NoCollege[0];
        w.window = QStringLiteral("select s.frank, s.app_no, s.fexamregno, 0 as entry, s.fsubcode, s.fcollcode"
                                  " from student s force index (student_waiting) where s.fregister = 'T' and ") +
                   (clear ? QStringLiteral("s.fhold is null and s.fsuspend is null")
                          : QStringLiteral("(s.fhold < 'T' or s.fhold > 'T' or (s.fhold is null and"
                                           " (s.fsuspend < 'T' or s.fsuspend > 'T'))) and (s.fsuspend is null or s.fsuspend <> 'T')")) +
                   QStringLiteral(" and s.frank >= ?") +
                   (lane.counter > 0 ? counterOf(QStringLiteral("s.frank"), lane.counter) : QString()) +
                   QStringLiteral(" order by s.frank limit %1").arg(window);
        windowParams << from;
        w.lookup = QStringLiteral(" left join seatallot a force index (seatallot_key)"
                                  " on a.fappno = w.app_no and a.fexamregno = w.fexamregno");
        if (lane.candidateCollege) {
            w.lookup += QStringLiteral(" and w.fsubcode = ? and (w.fcollcode is null or w.fcollcode = '')");
            lookupParams << lane.course;
        }
        w.lookup += rowConditions(lane, lookupParams);
        w.rank = QStringLiteral("case when a.fregcode is not null then w.frank end");
    } else if (side == Candidates) {
        w.window = QStringLiteral("select s.frank, s.app_no, s.fexamregno, 0 as entry from student s force index (student_queue)"
                                  " where s.fsubcode = ? and s.fregister = 'T' and s.fcollcode %1 and s.frank >= ?")
                       .arg(QLatin1String(noCollege)) +
                   NotHeld + (lane.counter > 0 ? counterOf(QStringLiteral("s.frank"), lane.counter) : QString()) +
                   QStringLiteral(" order by s.frank limit %1").arg(window);
        windowParams << lane.course << from;
        w.lookup = QStringLiteral(" left join seatallot a force index (seatallot_key)"
                                  " on a.fappno = w.app_no and a.fexamregno = w.fexamregno") +
                   rowConditions(lane, lookupParams);
        w.rank = QStringLiteral("case when a.fregcode is not null then w.frank end");
    } else {
        const bool held = reach && passesHeld(db, lane, noCollege, *reach);
        w.window = QStringLiteral("select a.frank, a.fappno as app_no, a.fexamregno, a.fregcode as entry"
                                  " from seatallot a force index (%1)")
                       .arg(rowIndex(lane));
        if (held)
            w.window += heldJoin(lane, noCollege, from, *reach, windowParams);
        w.window += QStringLiteral(" where a.fcountype = ? and a.fmainsub = ?%1 and a.fcollcode %2"
                                   " and a.fcanceldate is null and a.frank >= ?")
                        .arg(lane.centre.isEmpty() ? QString() : QStringLiteral(" and a.fregplace = ?"),
                             QLatin1String(noCollege)) +
                    (lane.counter > 0 ? counterOf(QStringLiteral("a.frank"), lane.counter) : QString()) +
                    (held ? NotHeldRow : QString()) + QStringLiteral(" order by a.frank limit %1").arg(window);
        windowParams << lane.counsellingType << lane.course;
        if (!lane.centre.isEmpty())
            windowParams << lane.centre;
        windowParams << from;
        w.lookup = QStringLiteral(" left join student s on s.app_no = w.app_no and s.fexamregno = w.fexamregno") +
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

bool CandidatesWalkable(DbConnection &db, const Lane &lane) { return hasSide(db, lane, Candidates); }

bool Walkable(DbConnection &db, const Lane &lane)
{
    return hasSide(db, lane, Candidates) || hasSide(db, lane, Rows) || byCentres(db, lane);
}

namespace {

QList<qint64> bestRanks(DbConnection &db, const Lane &lane)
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
    const qint64 reach = reaches().value(reachKey(db, lane), Lowest);
    const auto idOf = [](int side, int k, int b) { return (k * 2 + side) * 2 + b; };
    qint64 from = Lowest;
    int window = std::max(FirstWindow, 2 * lane.need);
    // From the third round on, both walks have met blockers in two windows: the walk
    // of the registration rows then passes the held candidates as a set. Before, the
    // set would cost more than the look-ups it saves where the candidates' walk finds
    // the head (it passes the held inside its index).
    int round = 1;
    QList<qint64> found;   // every waiting rank below `from`, best first
    for (;;) {
        // Every walk in one statement, each reading its window once: the waiting ranks
        // it found there (at most the number still needed, so complete up to the last
        // of them), each with the window's length and last rank; a row of those alone,
        // its rank NULL, when it found fewer.
        const int still = lane.need - int(found.size());
        QStringList parts;
        DbParams params;
        // The boards' rows are seldom blocked: their first round walks the rows alone,
        // and the candidates join only where the rows' first window found too few.
        const auto walks = [&](Side side) {
            return !sides[side].isEmpty() &&
                   !(side == Candidates && !lane.candidateCollege && round == 1 && !sides[Rows].isEmpty());
        };
        for (Side side : {Candidates, Rows}) {
            if (!walks(side))
                continue;
            for (int k = 0; k < sides[side].size(); ++k)
            for (int b = 0; b < 2; ++b) {
                const int id = idOf(side, k, b);
                DbParams windowParams, lookupParams;
                const Walk w =
                    walkOf(db, sides[side][k], side, NoCollege[b], window, from, round >= 3 ? std::optional(reach) : std::nullopt,
                           windowParams, lookupParams);
                // One rank (the wait screen's head) is the best the walk found; more take
                // the window's rows in order.
                if (still == 1)
                    parts << QStringLiteral("(select %1 as walk, count(distinct w.entry, w.app_no, w.fexamregno) as n,"
                                            " max(w.frank) as last, min(%2) as frank from (%3) w%4)")
                                 .arg(id)
                                 .arg(w.rank, w.window, w.lookup);
                else
                    parts << QStringLiteral("(select distinct %1 as walk, w.n, w.last, %2 as frank, %2 is null as none"
                                            " from (select x.*, count(*) over () as n,"
                                            " max(x.frank) over () as last from (%3) x) w%4 order by 5, 4 limit %5)")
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
            w.entries = rs.textAt(r, 1).toLongLong();
            w.last = rs.textAt(r, 2).isEmpty() ? Lowest : rs.textAt(r, 2).toLongLong();   // NULL: an empty window
            if (!rs.textAt(r, 3).isEmpty() && w.ranks.size() < still)   // NULL: none found
                w.ranks << rs.textAt(r, 3).toLongLong();
        }

        // For each walk: up to where it knows every waiting rank, and those ranks.
        qint64 furthest = from;
        QList<qint64> furthestRanks;
        for (Side side : {Candidates, Rows}) {
            if (!walks(side))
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
        ++round;
    }
}

} // namespace

QList<qint64> BestRanks(DbConnection &db, const Lane &lane)
{
    const QList<qint64> ranks = bestRanks(db, lane);
    if (passesHeld(db, lane))
        reaches().insert(reachKey(db, lane), ranks.size() < lane.need ? Beyond : ranks.last());
    return ranks;
}

namespace {

// A waiting row's ranks: his registration row's (which the walk goes by) and his own.
struct RowRank {
    qint64 row = 0;
    qint64 candidate = 0;
};

// Each lane's first `need` waiting rows, by the walk over the registration rows, in
// the row's rank order: a blocker costs one look-up of its candidate, but for the held
// ones of a lane that passes them (passesHeld). One statement for all.
QVector<QList<RowRank>> walkRows(DbConnection &db, const QVector<Lane> &lanes)
{
    QVector<QList<RowRank>> out(lanes.size());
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
            for (qint64 rank : plainRanks(db, lanes[i], false))
                out[i] << RowRank{rank, rank};
            continue;
        }
        walks << lanes[i];
        ownerOf << i;
        indexOf << index;
    }
    QStringList parts;
    DbParams params;
    for (int w = 0; w < walks.size(); ++w) {
        const Lane &lane = walks[w];
        const qint64 reach = reaches().value(reachKey(db, lane), Lowest);
        for (const char *noCollege : NoCollege) {
            const bool held = passesHeld(db, lane, noCollege, reach);
            // Where the rows without a college (as NULL) start, to tell how many the
            // walk passed.
            QString start = QStringLiteral("null");
            if (noCollege == NoCollege[0] && passesHeld(db, lane)) {
                start = QStringLiteral("(select min(q.frank) from seatallot q force index (%1) where q.fcountype = ?"
                                       " and q.fmainsub = ? and q.fcollcode is null and q.fcanceldate is null)")
                            .arg(rowIndex(lane));
                params << lane.counsellingType << lane.course;
            }
            QString part = QStringLiteral("(select %1 as lane, a.frank as row_rank, s.frank as frank, %2 as queue_start"
                                          " from seatallot a force index (%3)")
                               .arg(QString::number(w), start, indexOf[w]);
            if (held)
                part += heldJoin(lane, noCollege, Lowest, reach, params);
            part += QStringLiteral(" straight_join student s on%1 where a.fcountype = ? and a.fmainsub = ?").arg(Key);
            params << lane.counsellingType << lane.course;
            if (!lane.centre.isEmpty()) {
                part += QStringLiteral(" and a.fregplace = ?");
                params << lane.centre;
            }
            part += QStringLiteral(" and a.fcollcode %1 and a.fcanceldate is null and a.frank is not null")
                        .arg(QLatin1String(noCollege));
            if (lane.counter > 0)
                part += counterOf(QStringLiteral("a.frank"), lane.counter);
            if (held)
                part += NotHeldRow;
            part += studentConditions(lane, params) + QStringLiteral(" order by a.frank limit %1)").arg(lane.need);
            parts << part;
        }
    }
    if (parts.isEmpty())
        return out;
    const ResultSet rs = db.query(parts.join(QStringLiteral(" union all ")), params);
    QVector<qint64> start(lanes.size(), Lowest);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int i = ownerOf[rs.textAt(r, 0).toInt()];
        out[i] << RowRank{rs.textAt(r, 1).toLongLong(), rs.textAt(r, 2).toLongLong()};
        if (!rs.textAt(r, 3).isEmpty())
            start[i] = rs.textAt(r, 3).toLongLong();
    }
    // Each lane's two walks (no college as NULL, as ''), merged in rank order; how far
    // they reached, for the next read's held candidates (all of them when the queue
    // ran out first), unless the walk passed so few rows that the set would cost more
    // than their look-ups.
    for (int i = 0; i < lanes.size(); ++i) {
        std::stable_sort(out[i].begin(), out[i].end(),
                         [](const RowRank &x, const RowRank &y) { return x.row < y.row; });
        out[i] = out[i].mid(0, lanes[i].need);
        if (!passesHeld(db, lanes[i]))
            continue;
        const bool few = !out[i].isEmpty() && start[i] != Lowest && out[i].first().row - start[i] < FewPassed;
        reaches().insert(reachKey(db, lanes[i]), few                              ? Lowest
                                                 : out[i].size() < lanes[i].need ? Beyond
                                                                                 : out[i].last().candidate);
    }
    return out;
}

} // namespace

QVector<QList<qint64>> RowRanks(DbConnection &db, const QVector<Lane> &lanes)
{
    // Lanes of one queue that differ only in their counter walk it once, for as many
    // rows as they need together, dealt out by counter: the rows ahead are read once,
    // not once for every counter. A counter dealt fewer than it needs, while more rows
    // may follow, walks on its own afterwards.
    QVector<Lane> run;
    QVector<int> runOf(lanes.size());
    QHash<QString, int> queues;   // a counter's queue -> its walk in `run`
    for (int i = 0; i < lanes.size(); ++i) {
        const Lane &lane = lanes[i];
        const QString queue = QStringLiteral("%1|%2|%3|%4")
                                  .arg(lane.course, lane.counsellingType, lane.centre)
                                  .arg(lane.candidateCollege);
        if (lane.counter > 0 && queues.contains(queue)) {
            Lane &shared = run[runOf[i] = queues.value(queue)];
            // Twice what they need together: ranks seldom fall evenly on the counters.
            shared.need = (shared.counter > 0 ? 2 * shared.need : shared.need) + 2 * lane.need;
            shared.counter = 0;
            continue;
        }
        runOf[i] = int(run.size());
        if (lane.counter > 0)
            queues.insert(queue, runOf[i]);
        run << lane;
    }
    const QVector<QList<RowRank>> walked = walkRows(db, run);

    QVector<QList<qint64>> out(lanes.size());
    QVector<Lane> alone;
    QVector<int> aloneOf;
    for (int i = 0; i < lanes.size(); ++i) {
        const Lane &walk = run[runOf[i]];
        const QList<RowRank> &rows = walked[runOf[i]];
        QList<qint64> mine;
        for (const RowRank &r : rows)
            if (walk.counter == lanes[i].counter || r.row % 5 == lanes[i].counter % 5)
                mine << r.candidate;
        if (mine.size() < lanes[i].need && rows.size() >= walk.need && walk.counter != lanes[i].counter) {
            aloneOf << i;
            alone << lanes[i];
        } else {
            out[i] = mine.mid(0, lanes[i].need);
        }
    }
    if (!alone.isEmpty()) {
        const QVector<QList<RowRank>> more = walkRows(db, alone);
        for (int k = 0; k < alone.size(); ++k)
            for (const RowRank &r : more[k])
                out[aloneOf[k]] << r.candidate;
    }
    for (QList<qint64> &ranks : out)
        std::sort(ranks.begin(), ranks.end());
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
