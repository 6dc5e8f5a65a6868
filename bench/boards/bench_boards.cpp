// Times one full refresh of each display board, every query it runs, through the data
// layer (with the seat tables and texts built from the results), and the same
// statements with their values written in through the mariadb client in batch mode
// (one client call per refresh). Prints the medians.
//   bench_boards [runs]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh; the database
//   holds the demo installation: db/demo-data.sh DIR --candidates 100000 --no-photos)
#include "BenchClient.h"
#include "Median.h"
#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "boards/PanelText.h"
#include "boards/SeatTable.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

// The statements a refresh sent, with their values written in.
QStringList g_sent;

QString literal(QString sql, const QVariantList &params)
{
    for (const QVariant &v : params)
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
    return sql;
}

// Runs a board query and notes its statement for the client, whose values the
// caller names in the order the query binds them.
ResultSet noted(const std::function<ResultSet()> &query, const QVariantList &params)
{
    QString sql;
    DbConnection::setStatementHook([&sql](const QString &s) { sql = s; });
    ResultSet rs = query();
    DbConnection::setStatementHook({});
    g_sent << literal(sql, params);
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

// A live-panel refresh that finds a new allotment and a new head: every query it has.
void livePanel()
{
    const RunValues &r = Run();
    const ResultSet last =
        noted([] { return BoardQueries::ReadLastAllotment(Db()); }, {r.SubjectCode, r.CounsellingType});
    const QString id = last.text("fexamregno");
    PanelText::LastAllotmentLines(last, PanelText::Style::Display1);
    noted([&] { return BoardQueries::ReadSurrenderedSeats(Db(), id); }, {id, r.SubjectCode, r.CounsellingType});
    const ResultSet next = noted([] { return BoardQueries::ReadWaiting(Db(), 1); }, {r.CounsellingType, r.SubjectCode});
    PanelText::NextCandidateLines(next, PanelText::Style::Display1);
    ResultSet ranks = noted([] { return BoardQueries::ReadWaiting(Db(), 16); }, {r.CounsellingType, r.SubjectCode});
    for (; !ranks.eof(); ranks.moveNext())
        PanelText::RankRow(ranks.text("frank"), ranks.text("fregplace"));
}

void counterBoard()
{
    const RunValues &r = Run();
    noted([] { return BoardQueries::ReadWaiting(Db(), 1); }, {r.CounsellingType, r.SubjectCode});
    CounterGrid::DrawingFrom(noted([] { return BoardQueries::ReadCounterRanks(Db()); },
                                   {r.CounsellingType, r.SubjectCode, r.CentreName}));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 21;
    EstablishDbConnection();
    const ResultSet control = Db().query("select fsubcode, fcountype from control");
    Run().SubjectCode = control.raw("fsubcode");
    Run().CounsellingType = control.text("fcountype");
    Run().CentreName = QStringLiteral("BENGALURU");

    const std::pair<const char *, void (*)()> refreshes[] = {
        {"programwise pass (Display-1, Display-2)", programwisePass},
        {"college-wise pass (Display-4)", collegewisePass},
        {"live panel with ranks list", livePanel},
        {"counter board (head check and redraw)", counterBoard},
    };
    for (const auto &[name, refresh] : refreshes) {
        std::vector<double> layer;
        std::vector<qint64> client;
        int statements = 0, lines = 0;
        for (int i = 0; i <= runs; ++i) {
            g_sent.clear();
            QElapsedTimer t;
            t.start();
            refresh();
            const double ms = t.nsecsElapsed() / 1e6;
            statements = int(g_sent.size());
            const qint64 viaCli = TimeViaClient(g_sent.join(QStringLiteral(";\n")), lines);
            if (i == 0)
                continue;   // warm-up
            layer.push_back(ms);
            client.push_back(viaCli);
        }
        std::printf("%-42s %2d statements: data layer %.2f ms, mariadb client %lld ms (median of %d)\n", name,
                    statements, Median(layer), (long long)Median(client), runs);
    }
    return 0;
}
