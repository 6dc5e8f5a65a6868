#pragma once
// What the queue benches share: the command line
//   [runs] [candidates[,candidates ...] [mix ...]] [--no-index[=runs]]
//   [--drop-each[=runs]] [--drops=index[,index ...]]
// the loading of each queue mix it names, the timing of one read through the data
// layer against every statement it sent replayed over the C API, the primary-key
// point read beside it, the schema without the project's secondary indexes, and
// each of those indexes dropped alone.
#include "CApiClient.h"
#include "Median.h"
#include "common/DbConnection.h"
#include "common/RunValues.h"
#include "support/QueueMix.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

// ---- command line -----------------------------------------------------------

struct MixArgs {
    int runs = 0;
    QList<int> sizes;      // none: the database as it stands
    QStringList mixes;     // mix names, see MixNamed
    int noIndexRuns = 0;   // 0: no pass without the secondary indexes
    int dropEachRuns = 0;  // 0: no pass with one secondary index dropped
    QStringList drops;     // the indexes dropped one by one; none: each of student and seatallot
};

inline const QStringList DefaultMixes = {"50", "90", "casual", "held", "rankless"};

inline MixArgs ParseMixArgs(int argc, char **argv, int defaultRuns)
{
    MixArgs a;
    QStringList positional;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--no-index")
            a.noIndexRuns = 3;
        else if (arg.startsWith("--no-index="))
            a.noIndexRuns = arg.mid(11).toInt();
        else if (arg == "--drop-each")
            a.dropEachRuns = 3;
        else if (arg.startsWith("--drop-each="))
            a.dropEachRuns = arg.mid(12).toInt();
        else if (arg.startsWith("--drops="))
            a.drops = arg.mid(8).split(',', Qt::SkipEmptyParts);
        else
            positional << arg;
    }
    if (!a.drops.isEmpty() && a.dropEachRuns == 0)
        a.dropEachRuns = 3;
    a.runs = positional.size() > 0 ? positional[0].toInt() : defaultRuns;
    if (positional.size() > 1)
        for (const QString &n : positional[1].split(',', Qt::SkipEmptyParts))
            a.sizes << n.toInt();
    a.mixes = positional.mid(2);
    if (!a.sizes.isEmpty() && a.mixes.isEmpty())
        a.mixes = DefaultMixes;
    return a;
}

// The held mixes, each by its name.
inline const QStringList HeldMixes = {"held", "casual-held", "held10k", "casual-held10k", "held30", "alternating"};

// A mix by its name: a registered percentage ("5", "50", "90", "100": the better half
// served, at 100% all but the last 300), "casual" (50% registered, the best 30% of
// them from an earlier counselling type only), "held" (50%, 2,000 held right behind
// the served ones), "rankless" (50%, 2,000 without a rank there); "held10k" (10,000
// held), "casual-held" and "casual-held10k" (the casual round, then 2,000 or 10,000
// held), "held30" (as many held as 30% of the registered, 45,000 at 300,000, in one
// block), "alternating" (as many blocked, half held, half of the earlier counselling
// type only, alternating). Held candidates beyond four fifths of the unserved are
// left out (10,000 at 10,000 candidates would not fit).
inline QueueMix::Mix MixNamed(const QString &name, int candidates)
{
    QueueMix::Mix mix;
    mix.candidates = candidates;
    mix.registeredPercent = 50;
    const auto held = [&mix](int n) { mix.heldAhead = std::min(n, (mix.registered() - mix.served()) * 4 / 5); };
    if (name == "casual")
        mix.earlierOnlyPercent = 30;
    else if (name == "held")
        held(2000);
    else if (name == "rankless")
        mix.ranklessAhead = 2000;
    else if (name == "held10k")
        held(10000);
    else if (name == "casual-held" || name == "casual-held10k") {
        mix.earlierOnlyPercent = 30;
        held(name == "casual-held" ? 2000 : 10000);
    } else if (name == "held30")
        held(mix.registered() * 3 / 10);
    else if (name == "alternating") {
        mix.earlierAmongHeld = true;
        held(mix.registered() * 3 / 20);
    } else if (name.toInt() > 0)
        mix.registeredPercent = name.toInt();
    else {
        std::fprintf(stderr, "unknown mix %s (a percentage, casual, rankless or one of: %s)\n", qPrintable(name),
                     qPrintable(HeldMixes.join(", ")));
        std::exit(2);
    }
    return mix;
}

inline QString Describe(const QueueMix::Mix &m)
{
    QString text = QStringLiteral("%1 candidates, %2% registered (%3), %4 served")
                       .arg(m.candidates)
                       .arg(m.registeredPercent)
                       .arg(m.registered())
                       .arg(m.served() - m.earlierOnly());
    if (m.earlierOnlyPercent)
        text += QStringLiteral(" after %1 of an earlier round only").arg(m.earlierOnly());
    if (m.heldAhead)
        text += QStringLiteral(", %1 held ahead%2")
                    .arg(m.heldAhead)
                    .arg(m.earlierAmongHeld ? QStringLiteral(" alternating with as many of the earlier round only")
                                            : QString());
    if (m.ranklessAhead)
        text += QStringLiteral(", %1 rank-less ahead").arg(m.ranklessAhead);
    return text;
}

// Replaces student and seatallot with the mix, through the C API (no read timeout
// there), and refreshes the tables' statistics. The ordered inserts sort through the
// server's temporary files, which live in a folder shared with every other program on
// the machine: a set-up whose file vanished under it runs once more from the start.
inline void LoadMix(CApiClient &capi, const QueueMix::Mix &mix)
{
    QElapsedTimer t;
    t.start();
    for (int attempt = 1;; ++attempt) {
        try {
            for (const QString &sql : QueueMix::SetUp(mix))
                capi.execute(sql);
            break;
        } catch (const std::exception &e) {
            if (attempt == 3)
                throw;
            std::printf("(set-up failed, running it again: %.160s)\n", e.what());
        }
    }
    capi.query("analyze table student, seatallot");
    std::printf("\n== %s (set-up %.1f s)\n", qPrintable(Describe(mix)), t.elapsed() / 1000.0);
    std::fflush(stdout);
}

// ---- one read, through the layer and over the C API -------------------------

struct Sent {
    QString sql;
    QVariantList params;
};

// The statements `read` sends, with their values.
inline std::vector<Sent> StatementsOf(const std::function<void()> &read)
{
    std::vector<Sent> sent;
    DbConnection::setStatementTrace([&sent](const QString &sql, const DbParams &params) { sent.push_back({sql, params}); });
    try {
        read();
    } catch (...) {
        DbConnection::setStatementTrace({});
        throw;
    }
    DbConnection::setStatementTrace({});
    return sent;
}

struct ReadTimes {
    double layerMs = 0, capiMs = 0, preparedMs = -1;   // prepared: -1 when a statement cannot be
    qint64 examined = 0;
    int statements = 0;
    QString error;   // the read failed
};

// Times `read` through the data layer and, right after each call, every statement it
// sends replayed over the C API on one open connection, the whole sequence timed:
// once as text with the values written in, once as statements prepared on the server
// once and run again with their values bound (as the layer runs them). One call
// first, untimed (what a connection learns once), then one traced; afterwards each
// statement's C API medians, rows examined and plan go to the log.
inline ReadTimes TimeRead(CApiClient &capi, const char *name, const std::function<void()> &read, int runs)
{
    ReadTimes f;
    try {
        read();
        const std::vector<Sent> sent = StatementsOf(read);
        f.statements = int(sent.size());
        std::vector<QByteArray> texts;
        for (const Sent &s : sent)
            texts.push_back(capi.literal(s.sql, s.params).toUtf8());
        bool preparable = true;
        try {
            for (const Sent &s : sent)
                capi.timePrepared(s.sql, s.params);
        } catch (const std::exception &e) {
            preparable = false;
            std::printf("  (not every statement can be prepared over the C API: %s)\n", e.what());
        }
        std::vector<qint64> layer, viaCapi, viaPrepared;
        std::vector<std::vector<qint64>> each(texts.size()), eachPrepared(texts.size());
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            read();
            layer.push_back(t.nsecsElapsed());
            qint64 bytes = 0;
            t.start();
            for (size_t k = 0; k < texts.size(); ++k) {
                QElapsedTimer one;
                one.start();
                capi.readAll(texts[k], bytes);
                each[k].push_back(one.nsecsElapsed());
            }
            viaCapi.push_back(t.nsecsElapsed());
            if (preparable) {
                t.start();
                for (size_t k = 0; k < sent.size(); ++k)
                    eachPrepared[k].push_back(capi.timePrepared(sent[k].sql, sent[k].params));
                viaPrepared.push_back(t.nsecsElapsed());
            }
        }
        f.layerMs = Median(layer) / 1e6;
        f.capiMs = Median(viaCapi) / 1e6;
        if (preparable)
            f.preparedMs = Median(viaPrepared) / 1e6;
        std::printf("  %s: %d statement(s), data layer %.2f ms, C API %.2f ms as text, %.2f ms prepared (median of %d)\n",
                    name, f.statements, f.layerMs, f.capiMs, f.preparedMs, runs);
        for (size_t k = 0; k < sent.size(); ++k) {
            const qint64 examined = capi.rowsExamined(sent[k].sql, sent[k].params);
            f.examined += examined;
            std::printf("    [%zu] C API %.3f ms as text, %.3f ms prepared; rows examined %lld: %s\n", k + 1,
                        Median(each[k]) / 1e6, preparable ? Median(eachPrepared[k]) / 1e6 : -1.0,
                        (long long)examined, texts[k].constData());
            const QString head = sent[k].sql.trimmed().left(6).toLower();
            if (head == "select" || head.startsWith("with") || head.startsWith("("))
                for (const QString &line : capi.explain(sent[k].sql, sent[k].params))
                    std::printf("        plan: %s\n", qPrintable(line));
        }
    } catch (const std::exception &e) {
        f.error = QString::fromUtf8(e.what()).left(200);
        DbConnection::setStatementTrace({});
        std::printf("  %s FAILED: %s\n", name, qPrintable(f.error));
    }
    std::fflush(stdout);
    return f;
}

// The primary-key point read of one student, through the layer and over the C API on
// the same connections: what one round trip costs there and then.
struct PointRead {
    double layerMs = 0, capiMs = 0, preparedMs = 0;
};

inline PointRead TimePointRead(CApiClient &capi, int runs)
{
    const QString sql = QStringLiteral("select app_no, fexamregno, frank, fname, fregister, fverify, fcollcode, fhold,"
                                       " fsuspend from student where app_no = ? and fexamregno = ?");
    const std::vector<QStringList> any = capi.query("select app_no, fexamregno from student limit 1");
    const QVariantList key = any.empty() ? QVariantList{QString(), QString()} : QVariantList{any[0][0], any[0][1]};
    const QByteArray text = capi.literal(sql, key).toUtf8();
    std::vector<qint64> layer, viaCapi, viaPrepared;
    Db().query(sql, key);
    capi.timePrepared(sql, key);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        Db().query(sql, key);
        layer.push_back(t.nsecsElapsed());
        qint64 bytes = 0;
        t.start();
        capi.readAll(text, bytes);
        viaCapi.push_back(t.nsecsElapsed());
        viaPrepared.push_back(capi.timePrepared(sql, key));
    }
    PointRead p{Median(layer) / 1e6, Median(viaCapi) / 1e6, Median(viaPrepared) / 1e6};
    std::printf("  primary-key point read of student: data layer %.2f ms, C API %.2f ms as text, %.2f ms prepared"
                " (median of %d)\n",
                p.layerMs, p.capiMs, p.preparedMs, runs);
    std::fflush(stdout);
    return p;
}

// ---- the schema without the project's secondary indexes ---------------------

// Every index of student and seatallot but the primary keys, by name, in table order.
inline QStringList SecondaryIndexes(CApiClient &capi)
{
    QStringList out;
    for (const QStringList &r : capi.query("select distinct table_name, index_name from information_schema.statistics"
                                           " where table_schema = database() and table_name in ('student', 'seatallot')"
                                           " and index_name <> 'PRIMARY' order by table_name desc, index_name"))
        out << r[1];
    return out;
}

// Drops every index but the primary key of student and seatallot (or only the one
// named) and opens the program's connection again, so that it learns anew which
// indexes there are; puts them back as they were (and reconnects again) when it goes.
// A run cut short leaves them dropped: the statements that add them back are printed
// first.
class WithoutSecondaryIndexes {
public:
    explicit WithoutSecondaryIndexes(CApiClient &capi, const QString &only = {}) : m_capi(capi)
    {
        const std::vector<QStringList> rows = capi.query(
            "select table_name, index_name, non_unique, column_name, sub_part from information_schema.statistics"
            " where table_schema = database() and table_name in ('student', 'seatallot') and index_name <> 'PRIMARY'"
            " order by table_name, index_name, seq_in_index");
        std::map<QString, std::map<QString, QStringList>> parts;
        std::map<QString, bool> unique;
        for (const QStringList &r : rows) {
            if (!only.isEmpty() && r[1] != only)
                continue;
            parts[r[0]][r[1]] << QStringLiteral("`%1`%2").arg(r[3], r[4].isNull() ? QString() : "(" + r[4] + ")");
            unique[r[0] + "." + r[1]] = r[2] == "0";
        }
        for (const auto &[table, indexes] : parts) {
            QStringList drops, adds;
            for (const auto &[index, columns] : indexes) {
                drops << QStringLiteral("drop index `%1`").arg(index);
                adds << QStringLiteral("add %1index `%2` (%3)")
                            .arg(unique[table + "." + index] ? "unique " : "", index, columns.join(", "));
            }
            m_drop << QStringLiteral("alter table `%1` ").arg(table) + drops.join(", ");
            m_restore << QStringLiteral("alter table `%1` ").arg(table) + adds.join(", ");
        }
        std::printf("\n-- without %s; to put them back by hand:\n",
                    only.isEmpty() ? "the secondary indexes" : qPrintable("index " + only));
        for (const QString &sql : m_restore)
            std::printf("--   %s;\n", qPrintable(sql));
        for (const QString &sql : m_drop)
            capi.execute(sql);
        capi.query("analyze table student, seatallot");
        EstablishDbConnection();
    }
    ~WithoutSecondaryIndexes()
    {
        try {
            QElapsedTimer t;
            t.start();
            for (const QString &sql : m_restore)
                m_capi.execute(sql);
            m_capi.query("analyze table student, seatallot");
            EstablishDbConnection();
            std::printf("-- secondary indexes back (%.1f s)\n", t.elapsed() / 1000.0);
        } catch (const std::exception &e) {
            std::printf("-- PUTTING THE INDEXES BACK FAILED: %s\n", e.what());
        }
        std::fflush(stdout);
    }
    WithoutSecondaryIndexes(const WithoutSecondaryIndexes &) = delete;
    WithoutSecondaryIndexes &operator=(const WithoutSecondaryIndexes &) = delete;

    bool droppedAny() const { return !m_drop.isEmpty(); }

private:
    CApiClient &m_capi;
    QStringList m_drop, m_restore;
};

// ---- the summary tables -----------------------------------------------------

// One row of a reader's table: where, how fast, how many rows, right or not.
struct Row {
    Row(QString size_, QString mix_, QString schema_) : size(size_), mix(mix_), schema(schema_) {}
    QString size, mix, schema;
    ReadTimes read;
    PointRead point;
    QString answer;
    QString same = "-";   // "yes", "NO", or "-" where there is no plain statement
};

inline QString Thousands(int n)
{
    return QLocale(QLocale::English).toString(n);
}

inline void PrintTable(const char *reader, const std::vector<Row> &rows)
{
    std::printf("\n%s\n\n| candidates | mix | schema | statements | data layer | C API text / prepared |"
                " PK point read: layer, C API text / prepared | rows examined | answer | same as plain statement |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n",
                reader);
    for (const Row &r : rows) {
        if (!r.read.error.isEmpty()) {
            std::printf("| %s | %s | %s | | FAILED: %s | | | | | NO |\n", qPrintable(r.size), qPrintable(r.mix),
                        qPrintable(r.schema), qPrintable(r.read.error.left(80)));
            continue;
        }
        std::printf("| %s | %s | %s | %d | %.2f ms | %.2f / %.2f ms | %.2f, %.2f / %.2f ms | %lld | %s | %s |\n",
                    qPrintable(r.size), qPrintable(r.mix), qPrintable(r.schema), r.read.statements, r.read.layerMs,
                    r.read.capiMs, r.read.preparedMs, r.point.layerMs, r.point.capiMs, r.point.preparedMs,
                    (long long)r.read.examined, qPrintable(r.answer), qPrintable(r.same));
    }
    std::fflush(stdout);
}

// Each read's median and rows examined, one row per size, mix and schema, one column
// per reader: the schemas side by side.
inline void PrintSchemas(const char *title, const std::vector<std::pair<const char *, const char *>> &labelled,
                         const std::map<QString, std::vector<Row>> &tables)
{
    std::vector<const char *> readers;
    for (const auto &[reader, label] : labelled)
        readers.push_back(reader);
    std::vector<std::tuple<QString, QString, QString>> order;
    std::map<std::tuple<QString, QString, QString>, std::map<QString, const Row *>> cells;
    for (const char *reader : readers) {
        const auto it = tables.find(reader);
        if (it == tables.end())
            continue;
        for (const Row &r : it->second) {
            const auto key = std::make_tuple(r.size, r.mix, r.schema);
            if (cells.find(key) == cells.end())
                order.push_back(key);
            cells[key][reader] = &r;
        }
    }
    std::printf("\n%s\n\n| candidates | mix | schema |", title);
    for (const auto &[reader, label] : labelled)
        std::printf(" %s |", label);
    std::printf(" same as plain statements |\n|---|---|---|");
    for (size_t k = 0; k < readers.size(); ++k)
        std::printf("---|");
    std::printf("---|\n");
    for (const auto &key : order) {
        std::printf("| %s | %s | %s |", qPrintable(std::get<0>(key)), qPrintable(std::get<1>(key)),
                    qPrintable(std::get<2>(key)));
        bool same = true;
        for (const char *reader : readers) {
            const Row *r = cells[key][reader];
            if (!r)
                std::printf(" |");
            else if (!r->read.error.isEmpty())
                std::printf(" FAILED |");
            else
                std::printf(" %.2f ms (%s) |", r->read.layerMs, qPrintable(QLocale(QLocale::English).toString(r->read.examined)));
            same = same && r && r->same != "NO";
        }
        std::printf(" %s |\n", same ? "yes" : "NO");
    }
    std::fflush(stdout);
}

// Calls `measure(size, mix, schema, runs)` on the database as it stands (no sizes
// given) or on each mix of each size after loading it; with --no-index each once
// more without the secondary indexes, with --drop-each once more for each of them
// dropped alone (schema "no <index>"), with their own runs. True when every call
// returned true.
using Measure = std::function<bool(const QString &size, const QString &mix, const QString &schema, int runs)>;

inline bool ForEachMix(CApiClient &capi, const MixArgs &a, const Measure &measure)
{
    bool ok = true;
    const auto both = [&](const QString &size, const QString &mix) {
        ok = measure(size, mix, QStringLiteral("indexed"), a.runs) && ok;
        if (a.noIndexRuns > 0) {
            WithoutSecondaryIndexes bare(capi);
            ok = measure(size, mix, QStringLiteral("no index"), a.noIndexRuns) && ok;
        }
        if (a.dropEachRuns > 0)
            for (const QString &index : a.drops.isEmpty() ? SecondaryIndexes(capi) : a.drops) {
                WithoutSecondaryIndexes one(capi, index);
                if (!one.droppedAny()) {
                    std::printf("-- no index %s on student or seatallot: not measured\n", qPrintable(index));
                    continue;
                }
                ok = measure(size, mix, QStringLiteral("no ") + index, a.dropEachRuns) && ok;
            }
    };
    if (a.sizes.isEmpty()) {
        std::printf("\n== the database as it stands\n");
        both(QStringLiteral("as it stands"), QStringLiteral("-"));
    }
    for (int size : a.sizes)
        for (const QString &name : a.mixes) {
            const QueueMix::Mix mix = MixNamed(name, size);
            LoadMix(capi, mix);
            both(Thousands(size), name);
        }
    return ok;
}

// A queue bench's main: its run, caught, so that indexes dropped for it are put back
// on the way out and the reason is printed.
inline int RunQueueBench(int argc, char **argv, int (*run)(int, char **))
{
    QCoreApplication app(argc, argv);
    try {
        return run(argc, argv);
    } catch (const std::exception &e) {
        std::printf("stopped: %s\n", e.what());
        return 2;
    }
}
