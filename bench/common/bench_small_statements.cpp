// Times the small steps a counter repeats all day through the data layer, and the same
// statements over one open connection of the MariaDB C API (their values written in as
// quoted literals, which is what a client-side prepare would send). Prints the medians.
//   bench_small_statements [runs]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh)
// Steps: the wait screen's queue poll, the counter board and the programwise board
// refreshes (their statements only, nothing built from them) on the data found (the
// demo installation: db/demo-data.sh DIR --candidates 100000 --no-photos); then, with the
// tables' contents replaced by the 100,000 candidates of bench_allotment step, one
// allotment. An allotment cannot run twice, so after the layer's real step its
// statements are sent once more by both sides, each in a transaction rolled back at the
// end (the layer with its values bound, the floor with them written in): the same
// statements on the same rows.
#include "AllotStress.h"
#include "CApiFloor.h"
#include "Median.h"
#include "allotment/AllotQueries.h"
#include "allotment/AllotWrites.h"
#include "boards/BoardQueries.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

struct Sent {
    QString sql;
    DbParams params;
};

AllotRequest request(int i)
{
    AllotRequest r;
    r.key = {QStringLiteral("A%1").arg(i), QStringLiteral("S%1").arg(i)};
    r.program = "CSE";
    r.college = QStringLiteral("C%1").arg(i % 100, 3, 10, QLatin1Char('0'));
    r.category = "GM";
    r.reserve = (i / 100) % 2 ? "H" : "G";
    r.shift = "1st Shift";
    r.station = {"BTECH", "R1", "BENGALURU", "BENCH", "B01"};
    return r;
}

// The statement with its values written in, for the floor only.
QByteArray literal(CApiFloor &floor, const Sent &s)
{
    QByteArray out;
    int next = 0;
    for (const QChar ch : s.sql) {
        if (ch != QLatin1Char('?')) {
            out += QString(ch).toUtf8();
            continue;
        }
        const QVariant &v = s.params.at(next++);
        if (v.isNull())
            out += "NULL";
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
            out += v.toString().toUtf8();
        else
            out += floor.quoted(v.toString());
    }
    return out;
}

// Sends what the layer sent through the layer again; a transaction is rolled back
// instead of committed.
void replayOnLayer(const std::vector<Sent> &sent)
{
    for (const Sent &s : sent) {
        if (s.sql == "begin")
            Db().begin();
        else if (s.sql == "commit")
            Db().rollback();
        else if (s.sql.trimmed().startsWith("select", Qt::CaseInsensitive))
            Db().query(s.sql, s.params);
        else
            Db().execute(s.sql, s.params);
    }
}

// The same on the floor.
void replay(CApiFloor &floor, const std::vector<QByteArray> &statements)
{
    long long bytes = 0;
    for (const QByteArray &sql : statements) {
        if (sql == "begin") {
            mysql_autocommit(floor.handle(), 0);
        } else if (sql == "commit") {
            mysql_rollback(floor.handle());
            mysql_autocommit(floor.handle(), 1);
        } else {
            floor.readAll(sql, bytes);
        }
    }
}

struct Step {
    const char *name;
    std::function<void(int run)> viaLayer;
    bool writes = false;   // compare the statements sent again, both sides rolled back
};

// Runs each step through the layer and its statements on the floor, alternately.
void measure(CApiFloor &floor, const Step &step, int runs, int &candidate)
{
    std::vector<double> layer, capi, real;
    size_t statements = 0;
    for (int i = 0; i <= runs; ++i) {
        std::vector<Sent> sent;
        DbConnection::setStatementTrace([&](const QString &sql, const DbParams &p) { sent.push_back({sql, p}); });
        QElapsedTimer t;
        t.start();
        step.viaLayer(candidate++);
        double layerMs = double(t.nsecsElapsed()) / 1e6;
        DbConnection::setStatementTrace({});
        const double realMs = layerMs;
        if (step.writes) {
            t.restart();
            replayOnLayer(sent);
            layerMs = double(t.nsecsElapsed()) / 1e6;
        }
        std::vector<QByteArray> texts;
        for (const Sent &s : sent)
            texts.push_back(s.sql == "begin" || s.sql == "commit" ? s.sql.toLatin1() : literal(floor, s));
        t.restart();
        replay(floor, texts);
        const double floorMs = double(t.nsecsElapsed()) / 1e6;
        statements = sent.size();
        if (i == 0)
            continue;   // warm-up: the layer prepares its statements here
        layer.push_back(layerMs);
        capi.push_back(floorMs);
        real.push_back(realMs);
    }
    const double l = Median(layer), c = Median(capi);
    std::printf("%-40s %2zu statements: layer %.3f ms, C API %.3f ms, ratio %.2f (median of %d)\n", step.name,
                statements, l, c, l / c, runs);
    if (step.writes)
        std::printf("%-40s the step itself, committed: %.3f ms\n", "", Median(real));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 101;
    EstablishDbConnection();
    CApiFloor floor;
    const ResultSet control = Db().query("select fsubcode, fcountype from control");
    Run().SubjectCode = control.raw("fsubcode");
    Run().CounsellingType = control.text("fcountype");
    Run().CentreName = QStringLiteral("BENGALURU");
    const QString course = control.text("fsubcode");

    const Step reads[] = {
        {"queue poll (ReadQueueHead)", [&](int) { ReadQueueHead(Db(), course, Run().CounsellingType); }},
        {"counter board (head, counters' ranks)",
         [](int) {
             BoardQueries::ReadWaiting(Db(), 1);
             BoardQueries::ReadCounterRanks(Db());
         }},
        {"programwise board pass",
         [](int) {
             BoardQueries::ReadPassSettings(Db());
             ResultSet programs = BoardQueries::ReadProgramShifts(Db());
             for (; !programs.eof(); programs.moveNext())
                 BoardQueries::ReadProgramSeats(Db(), programs.text("fsubcode"), programs.text("fshift"));
         }},
    };
    int candidate = 1;
    for (const Step &step : reads)
        measure(floor, step, runs, candidate);

    AllotStress::Config config;
    config.candidates = 100000;
    config.colleges = 100;
    config.seatsPerRow = 1000;
    AllotStress::prepare(Db(), config);
    Db().execute("analyze table student, seatallot");
    candidate = 1;
    measure(floor, {"allotment step (AllotSeat), sent again", [](int run) { AllotSeat(Db(), request(run)); }, true},
            runs, candidate);
    return 0;
}
