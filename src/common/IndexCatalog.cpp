/*
 * Decides, per database connection, which of the program's fixed list of secondary indexes exist
 * and are usable, and caches the answer. Has, Force and Missing all go through learnt(), which
 * finds the connection's entry by its serial among a few recent ones. It rereads
 * information_schema when there is no entry, or when the entry is older than the relearn period.
 * readIndexes collects each index's columns and drops ignored or invisible ones, and learnt keeps
 * a program index only when its declared columns lead the server's index. Forget drops a
 * connection's entry, so the next question rereads at once.
 */
#include "common/IndexCatalog.h"
#include <QHash>
#include <QSet>
#include <deque>

namespace IndexCatalog {

namespace {

using Clock = std::chrono::steady_clock;

// What was learnt of one connection: its serial, when the indexes were read, and the names of the
// program indexes found usable.
struct Learnt {
    quint64 serial = 0;
    Clock::time_point at;
    QSet<QString> present;
};

// Starts at RelearnPeriod and only setRelearnPeriodForTests changes it; an entry's age is checked
// at each lookup, so a new period applies to entries already cached too.
std::chrono::milliseconds relearnPeriod = RelearnPeriod;

// A run has one connection at a time; a few are kept for the tests and benchmarks that
// read on a second counter's connection beside it.
std::deque<Learnt> &known()
{
    // Most recent entry first, at most four (see learnt).
    static std::deque<Learnt> all;
    return all;
}

// The usable indexes of the program's tables as this database has them: "table.index"
// to its columns in order, lower case. Every column of the server's list is read, so
// that the one saying an index is ignored (MariaDB) or invisible (MySQL) is seen where
// the server has it.
QHash<QString, QStringList> readIndexes(DbConnection &db)
{
    // One "?" placeholder per distinct table, so the six tables of the list give six placeholders,
    // however many indexes each has.
    QStringList tables, marks;
    for (const ProgramIndex &i : ProgramIndexes()) {
        const QString t = QString::fromLatin1(i.table);
        if (!tables.contains(t)) {
            tables << t;
            marks << QStringLiteral("?");
        }
    }
    DbParams params;
    for (const QString &t : tables)
        params << t;
    // Ordering by seq_in_index makes each index's columns arrive, and append below, in index
    // order.
    ResultSet rs = db.query(QStringLiteral("select * from information_schema.statistics"
                                           " where table_schema = database() and table_name in (%1)"
                                           " order by table_name, index_name, seq_in_index")
                                .arg(marks.join(QLatin1Char(','))),
                            params);
    // Each flag column is consulted only if this server's result has it; a server with neither
    // treats every index as usable.
    const bool ignoredColumn = rs.hasColumn(QStringLiteral("ignored"));
    const bool visibleColumn = rs.hasColumn(QStringLiteral("is_visible"));
    QHash<QString, QStringList> out;
    QSet<QString> unusable;
    for (; !rs.eof(); rs.moveNext()) {
        const QString index = (rs.text(QStringLiteral("table_name")) + QLatin1Char('.') +
                               rs.text(QStringLiteral("index_name")))
                                  .toLower();
        if ((ignoredColumn && rs.text(QStringLiteral("ignored")).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0) ||
            (visibleColumn && rs.text(QStringLiteral("is_visible")).compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0))
            unusable.insert(index);
        // A flagged index's columns are still collected here and the whole index is removed after
        // the loop, so no part of it is left behind.
        out[index] << rs.text(QStringLiteral("column_name")).toLower();
    }
    for (const QString &index : unusable)
        out.remove(index);
    return out;
}

const Learnt &learnt(DbConnection &db)
{
    std::deque<Learnt> &all = known();
    const Clock::time_point now = Clock::now();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->serial != db.serial())
            continue;
        // An entry younger than the period is returned as is; an older one is erased and the
        // indexes are read again.
        if (now - it->at < relearnPeriod)
            return *it;
        all.erase(it);
        break;
    }
    const QHash<QString, QStringList> have = readIndexes(db);
    Learnt fresh;
    fresh.serial = db.serial();
    fresh.at = now;
    for (const ProgramIndex &i : ProgramIndexes()) {
        const QStringList want = QString::fromLatin1(i.columns).split(QLatin1Char(','));
        // The key matches readIndexes' lower-case "table.index" form because the program's table
        // and index names are written in lower case.
        const QStringList got = have.value(QStringLiteral("%1.%2").arg(QLatin1String(i.table), QLatin1String(i.name)));
        // A prefix match: for want fsubcode,frank, a server index on (fsubcode, frank, fhold)
        // counts, while (fsubcode) alone or (frank, fsubcode) does not. An index the server lacks
        // gives an empty list, which never equals want.
        if (got.mid(0, want.size()) == want)
            fresh.present.insert(QString::fromLatin1(i.name));
    }
    // At most four connections are remembered; the oldest, at the back, is dropped first.
    if (all.size() >= 4)
        all.pop_back();
    all.push_front(fresh);
    return all.front();
}

} // namespace

const std::vector<ProgramIndex> &ProgramIndexes()
{
    static const std::vector<ProgramIndex> all{
        {"student", "student_examregno", "fexamregno"},
        {"student", "student_rank", "frank"},
        {"student", "student_course_rank", "fsubcode,frank"},
        {"student", "student_queue", "fsubcode,fregister,fcollcode,frank,fhold,fsuspend"},
        {"student", "student_waiting", "fregister,fhold,fsuspend,frank,fsubcode,fcollcode"},
        {"student", "student_held", "fsubcode,fhold,fcollcode,frank"},
        {"seatallot", "seatallot_key", "fappno,fexamregno,fcanceldate"},
        {"seatallot", "seatallot_examregno", "fexamregno"},
        {"seatallot", "seatallot_rank", "frank"},
        {"seatallot", "seatallot_course_type_allotno", "fmainsub,fcountype,fallotno"},
        {"seatallot", "seatallot_queue", "fcountype,fmainsub,fcollcode,fcanceldate,frank,fappno,fexamregno"},
        {"seatallot", "seatallot_centre_queue",
         "fcountype,fmainsub,fregplace,fcollcode,fcanceldate,frank,fappno,fexamregno"},
        {"seatallot", "seatallot_allotno", "fallotno"},
        {"seatallot", "seatallot_recno", "frecno"},
        {"studfee", "studfee_key", "fappno,fexamregno"},
        {"studdoc", "studdoc_key", "fappno,fexamregno,fdoccode"},
        {"seatmatrix", "seatmatrix_course_college", "fmainsub,fcollcode"},
        {"subject", "subject_course", "fmainsub,fsubname"},
    };
    return all;
}

// May query the database, through learnt, when this connection's entry is absent or has aged past
// the period.
bool Has(DbConnection &db, const QString &name) { return learnt(db).present.contains(name); }

QString Force(DbConnection &db, const QString &name)
{
    // The leading space lets a caller append the result straight after a table name; the empty
    // result leaves the choice of index to the server.
    return Has(db, name) ? QStringLiteral(" force index (%1)").arg(name) : QString();
}

void Forget(DbConnection &db)
{
    std::deque<Learnt> &all = known();
    // learnt keeps at most one entry per serial, so the first match is the only one.
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->serial == db.serial()) {
            all.erase(it);
            return;
        }
}

bool IsMissingIndex(const DbError &e)
{
    // ER_KEY_DOES_NOT_EXITS: "Key '...' doesn't exist in table '...'", for a dropped and
    // for an ignored or invisible index alike.
    return e.number() == 1176;
}

void setRelearnPeriodForTests(std::chrono::milliseconds period) { relearnPeriod = period; }

QStringList Missing(DbConnection &db)
{
    QStringList out;
    // Names come in ProgramIndexes order.
    for (const ProgramIndex &i : ProgramIndexes())
        if (!Has(db, QString::fromLatin1(i.name)))
            out << QString::fromLatin1(i.name);
    return out;
}

} // namespace IndexCatalog
