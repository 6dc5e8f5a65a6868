// Times one full refresh of each display board, every query it runs, through the data
// layer (with the seat tables and texts built from the results), and every statement
// it sent replayed, values written in, over one open connection of the C API, beside a
// primary-key point read of student on the same connections. Then the three queue
// reads one by one: medians, each statement's plan and rows examined, and agreement
// with the plain statements (exit status 1 when one differs or a read fails).
//   bench_boards [runs] [candidates[,candidates ...] [mix ...]] [--no-index[=runs]]
//                [--drop-each[=runs]] [--drops=index[,index ...]]
// (ZORVE_DB_SERVER as set by scripts/lib/setup.sh; the database holds the demo
// installation: db/demo-data.sh DIR --candidates 100000 --no-photos). With candidates,
// each mix named (50 90 casual held rankless when none; see MixNamed in QueueMixRun.h)
// first replaces student and seatallot with that counselling day (QueueMix), written
// through the C API; the seat tables stay the demo's. --no-index measures each once
// more with every index of student and seatallot but the primary keys dropped (3 runs
// unless named), and puts them back afterwards; --drop-each once more for each of them
// dropped alone (or those of --drops), each put back before the next.
#include "QueueMixRun.h"
#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "boards/LivePanel.h"
#include "boards/PanelText.h"
#include "boards/SeatTable.h"

namespace {

void programwisePass()
{
    BoardQueries::ReadPassSettings(Db());
    ResultSet programs = BoardQueries::ReadProgramShifts(Db());
    for (; !programs.eof(); programs.moveNext())
        ProgramSeatTable(BoardQueries::ReadProgramSeats(Db(), programs.text("fsubcode"), programs.text("fshift")));
}

void collegewisePass()
{
    BoardQueries::ReadPassSettings(Db());
    ResultSet colleges = BoardQueries::ReadColleges(Db());
    for (; !colleges.eof(); colleges.moveNext())
        CollegeSeatTable(BoardQueries::ReadCollegeSeats(Db(), colleges.text("fcollcode")));
}

// A live-panel refresh that finds a new allotment and a new head: every query it has.
// A round without an allotment yet has no last allotment to show, as on the board.
void livePanel()
{
    const ResultSet last = BoardQueries::ReadLastAllotment(Db());
    if (!last.isEmpty()) {
        PanelText::LastAllotmentLines(last, PanelText::Style::Display1);
        BoardQueries::ReadSurrenderedSeats(Db(), last.text("fexamregno"));
    }
    // One read gives the next candidate and the ranks list, as LivePanel reads them.
    const ResultSet next = BoardQueries::ReadWaiting(Db(), LivePanel::RanksListed);
    if (next.isEmpty())
        return;
    PanelText::NextCandidateLines(next, PanelText::Style::Display1);
    for (ResultSet ranks = next; !ranks.eof(); ranks.moveNext())
        PanelText::RankRow(ranks.text("frank"), ranks.text("fregplace"));
}

// The counter board's tick when the head has changed: the head, then the counters.
void counterBoard()
{
    BoardQueries::ReadWaiting(Db(), 1);
    CounterGrid::DrawingFrom(BoardQueries::ReadCounterRanks(Db()));
}

// Each row's DAVRO Id., rank, centre and application number.
QStringList waitingRows(const ResultSet &rs)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << QStringList{rs.textAt(r, int(rs.columns().indexOf("fexamregno"))),
                           rs.textAt(r, int(rs.columns().indexOf("frank"))),
                           rs.textAt(r, int(rs.columns().indexOf("fregplace"))),
                           rs.textAt(r, int(rs.columns().indexOf("app_no")))}
                   .join('|');
    return out;
}

QStringList shownRanks(const QStringList &lists)
{
    QStringList out;
    for (int k = 0; k < CounterGrid::Counters; ++k)
        out << QueueMix::FirstEntries(lists.value(k), CounterGrid::RanksShown);
    return out;
}

QStringList counterLists(const ResultSet &rs)
{
    QStringList lists;
    for (int k = 1; k <= CounterGrid::Counters; ++k)
        lists << (rs.isEmpty() ? QString() : rs.text(QStringLiteral("frank%1").arg(k)));
    return shownRanks(lists);
}

// The plain statement's answer, through the C API, in the run's course and type.
std::vector<QStringList> plainly(CApiClient &capi, QueueMix::Statement ref)
{
    ref.params[0] = Run().SubjectCode;
    ref.params[1] = Run().CounsellingType;
    return capi.query(ref.sql, ref.params);
}

QStringList plainWaiting(CApiClient &capi, int limit)
{
    QStringList out;
    for (const QStringList &row : plainly(capi, QueueMix::ReferenceWaiting(limit)))
        out << QStringList{row.value(0), row.value(1), row.value(2), row.value(3)}.join('|');
    return out;
}

// What a reader answered, briefly: the first entry and how many.
QString briefly(const QStringList &answer)
{
    if (answer.isEmpty() || answer.join("").isEmpty())
        return QStringLiteral("none");
    return answer.front().section('|', 0, 1).replace('|', QStringLiteral(" rank ")) +
           (answer.size() > 1 ? QStringLiteral(" +%1").arg(answer.size() - 1) : QString());
}

const char *const Readers[] = {
    "Programwise pass (Display-1, Display-2)", "College-wise pass (Display-4)",
    "Live panel refresh (last allotment, surrender, next candidate, ranks list)",
    "Counter board refresh (head, counters' ranks)", "Next candidate (ReadWaiting 1)", "Ranks list (ReadWaiting 16)",
    "Counter ranks (ReadCounterRanks, BENGALURU)"};

int run(int argc, char **argv)
{
    const MixArgs args = ParseMixArgs(argc, argv, 21);

    CApiClient capi;
    EstablishDbConnection();
    const std::vector<QStringList> control = capi.query("select fsubcode, fcountype from control");
    Run().SubjectCode = control.empty() || !args.sizes.isEmpty() ? QueueMix::Course : control[0].value(0);
    Run().CounsellingType = control.empty() || !args.sizes.isEmpty() ? QueueMix::CounsellingType : control[0].value(1);
    Run().CentreName = QueueMix::Centres.front();

    std::map<QString, std::vector<Row>> tables;
    const bool ok = ForEachMix(capi, args, [&](const QString &size, const QString &mix, const QString &schema, int runs) {
        std::printf("-- %s\n", qPrintable(schema));
        const PointRead point = TimePointRead(capi, runs);
        const auto add = [&](const char *reader, const ReadTimes &read, const QStringList &answer = {},
                             std::optional<bool> same = {}) {
            Row row(size, mix, schema);
            row.read = read;
            row.point = point;
            if (same)
                row.answer = briefly(answer);
            if (same)
                row.same = *same ? "yes" : "NO";
            if (!read.error.isEmpty())
                row.same = "NO";
            tables[reader].push_back(row);
            return row.same != "NO";
        };
        bool fine = true;
        const std::pair<const char *, void (*)()> refreshes[] = {
            {Readers[0], programwisePass}, {Readers[1], collegewisePass},
            {Readers[2], livePanel},       {Readers[3], counterBoard}};
        for (const auto &[name, refresh] : refreshes)
            fine = add(name, TimeRead(capi, name, refresh, runs)) && fine;

        // The queue reads alone, and what the plain statements answer.
        struct Read {
            const char *name;
            std::function<ResultSet()> query;
            std::function<QStringList(const ResultSet &)> answer;
            std::function<QStringList()> expected;
        };
        const std::vector<Read> reads = {
            {Readers[4], [] { return BoardQueries::ReadWaiting(Db(), 1); }, waitingRows,
             [&] { return plainWaiting(capi, 1); }},
            {Readers[5], [] { return BoardQueries::ReadWaiting(Db(), 16); }, waitingRows,
             [&] { return plainWaiting(capi, 16); }},
            {Readers[6], [] { return BoardQueries::ReadCounterRanks(Db()); }, counterLists, [&] {
                 const std::vector<QStringList> rows = plainly(capi, QueueMix::ReferenceCounterRanks(Run().CentreName));
                 return shownRanks(rows.empty() ? QStringList() : rows.front());
             }},
        };
        for (const Read &read : reads) {
            ResultSet rs;
            const ReadTimes times = TimeRead(capi, read.name, [&] { rs = read.query(); }, runs);
            if (!times.error.isEmpty()) {
                fine = add(read.name, times) && fine;
                continue;
            }
            QElapsedTimer t;
            t.start();
            const QStringList got = read.answer(rs), expected = read.expected();
            const bool same = got == expected;
            std::printf("  %s: %s, %s the plain statement (%lld ms)\n", read.name, qPrintable(briefly(got)),
                        same ? "same as" : "DIFFERS FROM", (long long)t.elapsed());
            if (!same)
                std::printf("    got      %s\n    expected %s\n", qPrintable(got.join(' ')),
                            qPrintable(expected.join(' ')));
            fine = add(read.name, times, got, same) && fine;
        }
        return fine;
    });
    for (const char *reader : Readers)
        PrintTable(reader, tables[reader]);
    PrintSchemas("The queue reads and refreshes on each schema (data layer, rows examined)",
                 {{Readers[4], "next candidate"}, {Readers[5], "ranks list"}, {Readers[6], "counter ranks"},
                  {Readers[2], "live panel"}, {Readers[3], "counter board"}},
                 tables);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) { return RunQueueBench(argc, argv, run); }
