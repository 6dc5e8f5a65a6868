// Times the wait screen's poll of the merit-queue head (ReadQueueHead) through the data
// layer and every statement it sends replayed over the C API on one open connection,
// beside a primary-key point read of student on the same connections; prints each
// statement's plan and the rows the server examined, and checks the head against the
// plain reference statement (exit status 1 when they differ or a read fails).
//   bench_queue_head [runs] [candidates[,candidates ...] [mix ...]] [--no-index[=runs]]
//                    [--drop-each[=runs]] [--drops=index[,index ...]]
// (ZORVE_DB_SERVER as set by scripts/lib/setup.sh). With candidates, each mix named
// (50 90 casual held rankless when none; see MixNamed in QueueMixRun.h) first replaces
// student and seatallot with that counselling day (QueueMix), written through the C
// API, outside the counters' read timeout. Without, it times the database as it
// stands, in the control row's course and counselling type. --no-index measures each
// once more with every index of student and seatallot but the primary keys dropped
// (3 runs unless named), and puts them back afterwards; --drop-each once more for each
// of them dropped alone (or those of --drops), each put back before the next.
#include "QueueMixRun.h"
#include "allotment/AllotQueries.h"

namespace {

int run(int argc, char **argv)
{
    const MixArgs args = ParseMixArgs(argc, argv, 51);

    CApiClient capi;
    EstablishDbConnection();
    QString course = QueueMix::Course, type = QueueMix::CounsellingType;
    if (args.sizes.isEmpty()) {
        const std::vector<QStringList> control = capi.query("select fsubcode, fcountype from control");
        course = control.empty() ? QString() : control[0].value(0);
        type = control.empty() ? QString() : control[0].value(1);
    }

    std::vector<Row> rows;
    const bool ok = ForEachMix(capi, args, [&](const QString &size, const QString &mix, const QString &schema, int runs) {
        std::printf("-- %s\n", qPrintable(schema));
        Row row(size, mix, schema);
        row.point = TimePointRead(capi, runs);
        std::optional<QueueHead> head;
        row.read = TimeRead(capi, "queue head (ReadQueueHead)", [&] { head = ReadQueueHead(Db(), course, type); }, runs);
        if (row.read.error.isEmpty()) {
            // The reference names the same course for the candidate and his row.
            QueueMix::Statement ref = QueueMix::ReferenceHead();
            ref.params = {course, course, type};
            QElapsedTimer t;
            t.start();
            const std::vector<QStringList> expected = capi.query(ref.sql, ref.params);
            const qint64 ms = t.elapsed();
            const QStringList got =
                head ? QStringList{head->key.appNo, head->key.examRegNo, head->rank} : QStringList{};
            const bool same = expected.empty() ? !head : got == expected.front();
            row.answer = head ? head->key.examRegNo + " rank " + head->rank : QStringLiteral("none");
            row.same = same ? "yes" : "NO";
            std::printf("  head %s, %s the plain statement (%lld ms)\n", qPrintable(row.answer),
                        same ? "same as" : "DIFFERS FROM", (long long)ms);
        }
        rows.push_back(row);
        return row.same == "yes";
    });
    PrintTable("Queue head (ReadQueueHead)", rows);
    PrintSchemas("The queue head on each schema (data layer, rows examined)", {{"queue head", "queue head"}},
                 {{QStringLiteral("queue head"), rows}});
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) { return RunQueueBench(argc, argv, run); }
