// Times the wait screen's poll of the merit-queue head (ReadQueueHead) through the data
// layer and the same statement through the C API, prints its plan and the rows the
// server examined, and checks the head against the plain reference statement.
//   bench_queue_head [runs] [candidates [percent ...]]   (ZORVE_DB_SERVER as set by
//   scripts/lib/setup.sh)
// With `candidates`, each registered percentage given (5 50 90 100 when none) first
// replaces student and seatallot with that mix (QueueMix: the better half served, at
// 100% all but the last 300; one in fifty held, a few suspended, a few without a rank),
// written through the C API, outside the counters' read timeout. Without, it times the
// database as it stands, in the control row's course and counselling type.
#include "CApiClient.h"
#include "Median.h"
#include "allotment/AllotQueries.h"
#include "common/RunValues.h"
#include "support/QueueMix.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

struct Figures {
    QString mix;
    double layerMs = 0, capiMs = 0, referenceMs = 0;
    qint64 examined = 0;
    QString head;
    bool agrees = false;
};

Figures measure(CApiClient &capi, const QString &mix, const QString &course, const QString &type, int runs)
{
    Figures f;
    f.mix = mix;
    const QueueHeadQuery q = QueueHeadStatement(course, type);
    std::vector<qint64> layer, capiTimes;
    std::optional<QueueHead> head;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer t;
        t.start();
        head = ReadQueueHead(Db(), course, type);
        const qint64 ns = t.nsecsElapsed();
        const qint64 viaCapi = capi.timeQuery(q.sql, q.params);
        if (i == 0)
            continue;   // warm-up
        layer.push_back(ns);
        capiTimes.push_back(viaCapi);
    }
    f.layerMs = Median(layer) / 1e6;
    f.capiMs = Median(capiTimes) / 1e6;
    f.examined = capi.rowsExamined(q.sql, q.params);

    // The reference names the same course for the candidate and his row.
    QueueMix::Statement ref = QueueMix::ReferenceHead();
    ref.params = {course, course, type};
    f.referenceMs = capi.timeQuery(ref.sql, ref.params) / 1e6;
    const std::vector<QStringList> expected = capi.query(ref.sql, ref.params);
    const QStringList got = head ? QStringList{head->key.appNo, head->key.examRegNo, head->rank} : QStringList{};
    f.agrees = expected.empty() ? !head : got == expected.front();
    f.head = head ? head->key.examRegNo + " rank " + head->rank : QStringLiteral("none");

    std::printf("%s: head %s (%s the reference statement)\n", qPrintable(mix), qPrintable(f.head),
                f.agrees ? "same as" : "DIFFERS FROM");
    for (const QString &line : capi.explain(q.sql, q.params))
        std::printf("  plan: %s\n", qPrintable(line));
    std::printf("  rows examined %lld; median of %d: data layer %.2f ms, C API %.2f ms; reference statement %.1f ms\n",
                (long long)f.examined, runs, f.layerMs, f.capiMs, f.referenceMs);
    std::fflush(stdout);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 51;
    const int candidates = argc > 2 ? atoi(argv[2]) : 0;
    QList<int> percents;
    for (int i = 3; i < argc; ++i)
        percents << atoi(argv[i]);
    if (candidates > 0 && percents.isEmpty())
        percents = {5, 50, 90, 100};

    CApiClient capi;
    EstablishDbConnection();
    std::vector<Figures> all;
    bool allAgree = true;
    if (candidates == 0) {
        const std::vector<QStringList> control = capi.query("select fsubcode, fcountype from control");
        const QString course = control.empty() ? QString() : control[0].value(0);
        const QString type = control.empty() ? QString() : control[0].value(1);
        all.push_back(measure(capi, QStringLiteral("database as it stands"), course, type, runs));
    }
    for (int percent : std::as_const(percents)) {
        QueueMix::Mix mix;
        mix.candidates = candidates;
        mix.registeredPercent = percent;
        QElapsedTimer t;
        t.start();
        for (const QString &sql : QueueMix::SetUp(mix))
            capi.execute(sql);
        capi.query("analyze table student, seatallot");
        const QString name = QStringLiteral("%1 candidates, %2% registered (%3), %4 served")
                                 .arg(candidates)
                                 .arg(percent)
                                 .arg(mix.registered())
                                 .arg(mix.served());
        std::printf("set-up of %s: %.1f s\n", qPrintable(name), t.elapsed() / 1000.0);
        all.push_back(measure(capi, name, QueueMix::Course, QueueMix::CounsellingType, runs));
    }
    std::printf("\n| mix | head | data layer | C API | rows examined | reference statement | same head |\n");
    for (const Figures &f : all) {
        std::printf("| %s | %s | %.2f ms | %.2f ms | %lld | %.1f ms | %s |\n", qPrintable(f.mix), qPrintable(f.head),
                    f.layerMs, f.capiMs, (long long)f.examined, f.referenceMs, f.agrees ? "yes" : "NO");
        allAgree = allAgree && f.agrees;
    }
    return allAgree ? 0 : 1;
}
