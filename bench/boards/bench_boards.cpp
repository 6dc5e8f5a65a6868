// Times one full refresh of each display board, every query it runs, through the data
// layer (with the seat tables and texts built from the results), and the same
// statements, values written in, over one open connection of the C API. Prints the
// medians, and the queue reads' own medians, rows examined and agreement with the
// plain statements.
//   bench_boards [runs] [candidates [percent ...]]   (ZORVE_DB_SERVER as set by
//   scripts/lib/setup.sh; the database holds the demo installation:
//   db/demo-data.sh DIR --candidates 100000 --no-photos)
// With `candidates`, each registered percentage given (5 50 90 100 when none) first
// replaces student and seatallot with that mix of the queue (QueueMix), written
// through the C API; the seat tables stay the demo's.
#include "CApiClient.h"
#include "Median.h"
#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "boards/PanelText.h"
#include "boards/SeatTable.h"
#include "common/RunValues.h"
#include "support/QueueMix.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

CApiClient *g_capi = nullptr;

// The statements a refresh sent, with their values.
struct Sent {
    QString sql;
    QVariantList params;
};
std::vector<Sent> g_sent;
bool g_check = false;

// The values `list` repeated `times` times, as a statement that runs the same
// condition for several walks binds them.
QVariantList repeated(const QVariantList &list, int times)
{
    QVariantList out;
    for (int i = 0; i < times; ++i)
        out += list;
    return out;
}

// Runs a board query and notes its statement and values for the C API, whose values
// the caller names in the order the query binds them. On a checking run the C API
// runs it too and must find as many rows.
ResultSet noted(const std::function<ResultSet()> &query, const QVariantList &params)
{
    QString sql;
    DbConnection::setStatementHook([&sql](const QString &s) { sql = s; });
    ResultSet rs = query();
    DbConnection::setStatementHook({});
    if (sql.count(QLatin1Char('?')) != params.size())
        throw std::runtime_error("the bench names the wrong number of values for: " + sql.toStdString());
    if (g_check && int(g_capi->query(sql, params).size()) != rs.rowCount())
        throw std::runtime_error("the C API found other rows for: " + sql.toStdString());
    g_sent.push_back({sql, params});
    return rs;
}

void programwisePass()
{
    const RunValues &r = Run();
    noted([] { return BoardQueries::ReadPassSettings(Db()); }, {});
    ResultSet programs = noted([] { return BoardQueries::ReadProgramShifts(Db()); }, {r.SubjectCode});
    for (; !programs.eof(); programs.moveNext()) {
        const QString p = programs.text("fsubcode"), s = programs.text("fshift");
        ProgramSeatTable(noted([&] { return BoardQueries::ReadProgramSeats(Db(), p, s); }, {r.SubjectCode, p, s}));
    }
}

void collegewisePass()
{
    const RunValues &r = Run();
    noted([] { return BoardQueries::ReadPassSettings(Db()); }, {});
    ResultSet colleges = noted([] { return BoardQueries::ReadColleges(Db()); }, {r.SubjectCode});
    for (; !colleges.eof(); colleges.moveNext()) {
        const QString c = colleges.text("fcollcode");
        CollegeSeatTable(noted([&] { return BoardQueries::ReadCollegeSeats(Db(), c); }, {r.SubjectCode, c}));
    }
}

QVariantList waitingParams()
{
    return repeated({Run().CounsellingType, Run().SubjectCode}, 3);
}

QVariantList counterParams()
{
    return repeated({Run().CounsellingType, Run().SubjectCode, Run().CentreName}, 2 * CounterGrid::Counters);
}

// A live-panel refresh that finds a new allotment and a new head: every query it has.
void livePanel()
{
    const RunValues &r = Run();
    const ResultSet last =
        noted([] { return BoardQueries::ReadLastAllotment(Db()); }, {r.SubjectCode, r.CounsellingType});
    const QString id = last.text("fexamregno");
    PanelText::LastAllotmentLines(last, PanelText::Style::Display1);
    noted([&] { return BoardQueries::ReadSurrenderedSeats(Db(), id); }, {id, r.SubjectCode, r.CounsellingType});
    const ResultSet next = noted([] { return BoardQueries::ReadWaiting(Db(), 1); }, waitingParams());
    PanelText::NextCandidateLines(next, PanelText::Style::Display1);
    ResultSet ranks = noted([] { return BoardQueries::ReadWaiting(Db(), 16); }, waitingParams());
    for (; !ranks.eof(); ranks.moveNext())
        PanelText::RankRow(ranks.text("frank"), ranks.text("fregplace"));
}

void counterBoard()
{
    noted([] { return BoardQueries::ReadWaiting(Db(), 1); }, waitingParams());
    CounterGrid::DrawingFrom(noted([] { return BoardQueries::ReadCounterRanks(Db()); }, counterParams()));
}

// Each board's refresh: the data layer's and the C API's medians.
void timeRefreshes(int runs)
{
    const std::pair<const char *, void (*)()> refreshes[] = {
        {"programwise pass (Display-1, Display-2)", programwisePass},
        {"college-wise pass (Display-4)", collegewisePass},
        {"live panel with ranks list", livePanel},
        {"counter board (head check and redraw)", counterBoard},
    };
    for (const auto &[name, refresh] : refreshes) {
        std::vector<double> layer, capi;
        int statements = 0;
        for (int i = 0; i <= runs; ++i) {
            g_sent.clear();
            g_check = i == 0;
            QElapsedTimer t;
            t.start();
            refresh();
            const double ms = t.nsecsElapsed() / 1e6;
            statements = int(g_sent.size());
            qint64 viaCapi = 0;
            for (const Sent &s : g_sent)
                viaCapi += g_capi->timeQuery(s.sql, s.params);
            if (i == 0)
                continue;   // warm-up, and the check that both find the same rows
            layer.push_back(ms);
            capi.push_back(viaCapi / 1e6);
        }
        std::printf("  %-42s %2d statements: data layer %.2f ms, C API %.2f ms (median of %d)\n", name, statements,
                    Median(layer), Median(capi), runs);
    }
}

QStringList waitingRows(const ResultSet &rs)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, int(rs.columns().indexOf("fexamregno"))) + "|" +
                   rs.textAt(r, int(rs.columns().indexOf("frank")));
    return out;
}

QStringList shownRanks(const QStringList &lists)
{
    QStringList out;
    for (int k = 0; k < CounterGrid::Counters; ++k)
        out << QueueMix::FirstEntries(lists.value(k), CounterGrid::RanksShown);
    return out;
}

// The plain statement's answer, through the C API, in the run's course and type.
std::vector<QStringList> plainly(QueueMix::Statement ref)
{
    ref.params[0] = Run().SubjectCode;
    ref.params[1] = Run().CounsellingType;
    return g_capi->query(ref.sql, ref.params);
}

QStringList plainWaiting(int limit)
{
    QStringList out;
    for (const QStringList &row : plainly(QueueMix::ReferenceWaiting(limit)))
        out << row.value(0) + "|" + row.value(1);
    return out;
}

// The queue reads one by one: medians, rows examined, and the same answer as the
// plain statements (run once each, through the C API).
bool checkQueueReads(int runs)
{
    struct Read {
        const char *name;
        std::function<ResultSet()> query;
        QVariantList params;
        std::function<QStringList(const ResultSet &)> answer;
        std::function<QStringList()> expected;
    };
    const auto counterLists = [](const ResultSet &rs) {
        QStringList lists;
        for (int k = 1; k <= CounterGrid::Counters; ++k)
            lists << (rs.isEmpty() ? QString() : rs.text(QStringLiteral("frank%1").arg(k)));
        return shownRanks(lists);
    };
    const std::vector<Read> reads = {
        {"next candidate (ReadWaiting 1)", [] { return BoardQueries::ReadWaiting(Db(), 1); }, waitingParams(),
         waitingRows, [] { return plainWaiting(1); }},
        {"ranks list (ReadWaiting 16)", [] { return BoardQueries::ReadWaiting(Db(), 16); }, waitingParams(),
         waitingRows, [] { return plainWaiting(16); }},
        {"counter ranks (ReadCounterRanks)", [] { return BoardQueries::ReadCounterRanks(Db()); }, counterParams(),
         counterLists, [] {
             const std::vector<QStringList> rows = plainly(QueueMix::ReferenceCounterRanks(Run().CentreName));
             return shownRanks(rows.empty() ? QStringList() : rows.front());
         }},
    };
    bool agree = true;
    for (const Read &read : reads) {
        std::vector<double> times;
        ResultSet rs;
        for (int i = 0; i <= runs; ++i) {
            QElapsedTimer t;
            t.start();
            rs = read.query();
            if (i > 0)
                times.push_back(t.nsecsElapsed() / 1e6);
        }
        g_sent.clear();
        noted(read.query, read.params);
        const qint64 examined = g_capi->rowsExamined(g_sent.back().sql, g_sent.back().params);
        QElapsedTimer t;
        t.start();
        const bool same = read.answer(rs) == read.expected();
        std::printf("  %-34s data layer %.2f ms (median of %d), rows examined %lld, %s the plain statement (%lld ms)\n",
                    read.name, Median(times), runs, (long long)examined, same ? "same as" : "DIFFERS FROM",
                    (long long)t.elapsed());
        agree = agree && same;
    }
    return agree;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 21;
    const int candidates = argc > 2 ? atoi(argv[2]) : 0;
    QList<int> percents;
    for (int i = 3; i < argc; ++i)
        percents << atoi(argv[i]);
    if (candidates > 0 && percents.isEmpty())
        percents = {5, 50, 90, 100};

    CApiClient capi;
    g_capi = &capi;
    EstablishDbConnection();
    const std::vector<QStringList> control = capi.query("select fsubcode, fcountype from control");
    Run().SubjectCode = control.empty() ? QueueMix::Course : control[0].value(0);
    Run().CounsellingType = control.empty() ? QueueMix::CounsellingType : control[0].value(1);
    Run().CentreName = QueueMix::Centres.front();

    bool agree = true;
    if (candidates == 0) {
        std::printf("database as it stands:\n");
        timeRefreshes(runs);
        agree = checkQueueReads(runs);
    }
    for (int percent : std::as_const(percents)) {
        QueueMix::Mix mix;
        mix.candidates = candidates;
        mix.registeredPercent = percent;
        for (const QString &sql : QueueMix::SetUp(mix))
            capi.execute(sql);
        capi.query("analyze table student, seatallot");
        Run().SubjectCode = QueueMix::Course;
        Run().CounsellingType = QueueMix::CounsellingType;
        std::printf("%d candidates, %d%% registered (%d), %d served:\n", candidates, percent, mix.registered(),
                    mix.served());
        timeRefreshes(runs);
        agree = checkQueueReads(runs) && agree;
        std::fflush(stdout);
    }
    return agree ? 0 : 1;
}
