// The allotment step and the many-counter reliability run.
//   bench_allotment step [runs]                  one allotment (draw, seat read, release check, writes,
//                                                commit) against the same statements sent bare, one by one
//                                                in autocommit, through the data layer and through the C
//                                                API, on 100,000 candidates
//   bench_allotment stress [candidates] [counters]   counters allotting at once; prints the invariants
// ZORVE_DB_SERVER as set by scripts/lib/setup.sh. Both replace the tables' contents.
#include "AllotStress.h"
#include "CApiClient.h"
#include "Median.h"
#include "allotment/AllotWrites.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Each i gives its own candidate key. The college cycles over 100 zero-padded codes and the
// reserve alternates in blocks of 100: i=1234 gives C034 and 1234/100=12, which is even, so "G";
// i=150 gives C050 and "H".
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

// A read's values as text and its row count, whichever client ran it.
QString cell(const ResultSet &rs, int row, int col) { return rs.textAt(row, col); }
// These overloads let bareStep read a result the same way whether it came from the data layer or
// from the C API.
QString cell(const std::vector<QStringList> &rs, int row, int col) { return rs[size_t(row)].value(col); }
int rowCount(const ResultSet &rs) { return rs.rowCount(); }
int rowCount(const std::vector<QStringList> &rs) { return int(rs.size()); }

// The allotment's statements with the same values, each on its own in autocommit:
// no transaction, no row locks, no checks of what they changed. `Client` is the data
// layer's connection or the C API's.
template <class Client>
void bareStep(Client &db, const AllotRequest &r)
{
    // This is the shared tail of the seatmatrix updates; its seven placeholders are bound in order
    // as course, program, college, quota, category, reserve, shift.
    const QString seatRow = QStringLiteral(" where fmainsub = ? and fsubcode = ? and fcollcode = ? and fquota = ?"
                                           " and fcatcode = ? and freserve = ? and fshift = ?");
    // The next allotment number is the control counter plus one, with null read as 0, padded to
    // five digits: 41 becomes 42 and then "00042".
    const qlonglong next = cell(db.query("Select ifnull(fallotno,0) from control"), 0, 0).toLongLong() + 1;
    const QString number = QStringLiteral("%1").arg(next, 5, 10, QLatin1Char('0'));
    db.query("select fallotno from seatallot where fallotno = ? limit 1", {number});
    // This reads the candidate's open registration at this station; its column 6 (fregcode) later
    // selects the seatallot row that receives the seat.
    const auto who = db.query(
        "select s.fcatcode, s.fregister, s.fverify, s.fhold, s.fsuspend, s.fcollcode,"
        " a.fregcode, a.fregdate, a.fverifydate, a.fallotdate, a.frecdate"
        " from student s join seatallot a on s.app_no = a.fappno and s.fexamregno = a.fexamregno"
        " where s.app_no = ? and s.fexamregno = ? and ifnull(a.fcanceldate,'') = ''"
        " and a.fcountype = ? and a.fmainsub = ? and a.fregplace = ? order by a.fregcode",
        {r.key.appNo, r.key.examRegNo, r.station.counsellingType, r.station.course, r.station.centre});
    // This reads the seat row only while it still has pending seats; its columns 0 to 2 are copied
    // into the allotment as total, allotted and pending.
    const auto seat = db.query(
        "select ftotseats, fallotseats, fpendseats from seatmatrix where fmainsub = ?"
        " and fquota = 'GEN' and fsubcode = ? and fcollcode = ? and fcatcode = ? and freserve = ?"
        " and fshift = ? and ifnull(fpendseats,0) > 0",
        {r.station.course, r.program, r.college, r.category, r.reserve, r.shift});
    // These are seats already allotted and received in another counselling type; each one is
    // cancelled and handed back to the matrix below.
    const auto earlier = db.query(
        "select a.fregcode, a.fcollcode, a.fsubcode, a.fshift"
        " from student s, mascategory c, seatallot a, college l where a.fcatcode = c.fcategory"
        " and s.app_no = a.fappno and s.fexamregno = a.fexamregno and a.fcollcode = l.fcollcode"
        " and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> '' and a.fcountype <> ?"
        " and ifnull(a.fcanceldate,'') = '' and a.fregplace = ? and a.fmainsub = ?"
        " and ifnull(a.fallotdate,'') <> '' and ifnull(a.frecdate,'') <> ''"
        " and s.app_no = ? and s.fexamregno = ? order by a.fregcode",
        {r.station.counsellingType, r.station.centre, r.station.course, r.key.appNo, r.key.examRegNo});
    // Each earlier seat is cancelled by its fregcode (column 0), then its row, found by program
    // (2), college (1) and shift (3) with fixed GEN/GM/G, gains one pending and one cancelled
    // seat.
    for (int i = 0; i < rowCount(earlier); ++i) {
        db.execute("update seatallot set fcanceldate = now(), fcanceluser = ?, fcancelterm = ?,"
                   " fcancelremarks = ? where fregcode = ? and ifnull(fcanceldate,'') = ''",
                   {r.station.user, r.station.terminal, "CASUAL ROUND SEAT SELECTED", cell(earlier, i, 0).toLongLong()});
        db.execute("update seatmatrix set fpendseats = fpendseats + 1, fcanseats = ifnull(fcanseats,0) + 1" + seatRow,
                   {r.station.course, cell(earlier, i, 2), cell(earlier, i, 1), "GEN", "GM", "G", cell(earlier, i, 3)});
    }
    db.execute("update control set fallotno = " + QString::number(next));
    // The seat is written only onto a registration that is neither cancelled nor already allotted.
    db.execute("update seatallot set fsubcode = ?, fcollcode = ?, fquota = 'GEN', fcatcode = ?,"
               " freserve = ?, fshift = ?, fallotno = ?, fallotdate = now(), fallotuser = ?,"
               " fallotterm = ?, fstotseats = ?, fsallotseats = ?, fspendseats = ?"
               " where fregcode = ? and ifnull(fcanceldate,'') = '' and ifnull(fallotdate,'') = ''",
               {r.program, r.college, r.category, r.reserve, r.shift, number, r.station.user, r.station.terminal,
                cell(seat, 0, 0).toInt(), cell(seat, 0, 1).toInt(), cell(seat, 0, 2).toInt(),
                cell(who, 0, 6).toLongLong()});
    // The "fpendseats > 0" condition keeps the pending count from going below zero.
    db.execute("update seatmatrix set fpendseats = fpendseats - 1, fallotseats = fallotseats + 1" + seatRow +
                   " and fpendseats > 0",
               {r.station.course, r.program, r.college, "GEN", r.category, r.reserve, r.shift});
    // The student gets the college only if registered, verified, neither suspended nor held, and
    // without a college yet.
    db.execute("update student set fcollcode = ? where app_no = ? and fexamregno = ?"
               " and fregister = 'T' and fverify = 'T' and ifnull(fcollcode,'') = ''"
               " and ifnull(fsuspend,'') <> 'T' and ifnull(fhold,'') <> 'T'",
               {r.college, r.key.appNo, r.key.examRegNo});
}

// AllotStress::run receives this factory, so each call opens a separate connection with the
// built-in connection string.
std::unique_ptr<DbConnection> connect()
{
    auto db = std::make_unique<DbConnection>();
    db->open(BuiltInConnectionString());
    return db;
}

// This prepares 100,000 candidates over 100 colleges with 1000 seats per row, then times each of
// the three ways once per run.
int step(int runs)
{
    AllotStress::Config config;
    config.candidates = 100000;
    config.colleges = 100;
    config.seatsPerRow = 1000;
    AllotStress::prepare(Db(), config);
    CApiClient capi;
    std::vector<qint64> inTransaction, bare, bareCapi;
    int allotted = 0;
    // The three ways in turn over neighbouring candidates (every tenth holds an earlier seat).
    for (int i = 1; i <= 3 * runs; i += 3) {
        QElapsedTimer t;
        t.start();
        // The bool adds 1 only for an Allotted outcome, so refusals are timed but not counted.
        allotted += AllotSeat(Db(), request(i)).kind == AllotOutcome::Kind::Allotted;
        // Times are stored in microseconds; the medians are divided by 1000 below to print
        // milliseconds.
        inTransaction.push_back(t.nsecsElapsed() / 1000);
        t.restart();
        bareStep(Db(), request(i + 1));
        bare.push_back(t.nsecsElapsed() / 1000);
        t.restart();
        bareStep(capi, request(i + 2));
        bareCapi.push_back(t.nsecsElapsed() / 1000);
    }
    // The ratio a / c says how many times the C API's bare statements the full step takes.
    const double a = Median(inTransaction) / 1000.0, b = Median(bare) / 1000.0, c = Median(bareCapi) / 1000.0;
    std::printf("%d allotments of %d; median of %d: allotment step %.2f ms, bare statements through the data layer"
                " %.2f ms, bare statements through the C API %.2f ms; ratio step / C API %.2f\n",
                allotted, runs, runs, a, b, c, a / c);
    return 0;
}

int stress(int candidates, int counters)
{
    AllotStress::Config config;
    config.candidates = candidates;
    config.counters = counters;
    config.colleges = 100;
    // There are 80% as many seats as candidates, spread over 200 rows (100 colleges, two
    // reserves), with at least 1 per row. For example 5000 gives 4000/5/... that is, 20 per row
    // and 4000 seats; 100 candidates give 0, which is raised to 1.
    config.seatsPerRow = std::max(1, candidates * 4 / 5 / 200);
    AllotStress::prepare(Db(), config);
    // The factory lets every counter allot over its own connection.
    const AllotStress::Result r = AllotStress::run(connect, config);
    // The invariants are checked on the main connection after all counters finish; any violation
    // makes the exit status 1.
    const QStringList broken = AllotStress::violations(Db(), config, r);
    // The rate divides by at least 1 ms, so a run shorter than a millisecond does not divide by
    // zero.
    std::printf("%d counters, %d candidates, %d seats (+ casual-round returns): %d allotted, %d refused,"
                " %d deadlock reruns, %d errors, %lld ms (%.1f allotments/s)\n",
                counters, candidates, config.colleges * 2 * config.seatsPerRow, r.allotted, r.refused, r.reruns,
                r.errors, (long long)r.ms, r.allotted * 1000.0 / std::max<qint64>(r.ms, 1));
    std::printf("invariants: %s\n", broken.isEmpty() ? "all hold" : qPrintable(broken.join("; ")));
    return broken.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The default connection is opened before either mode uses Db().
    EstablishDbConnection();
    // Any first argument other than "stress" runs step, with 200 runs by default; stress defaults
    // to 5000 candidates and 8 counters.
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("step");
    if (mode == "stress")
        return stress(argc > 2 ? atoi(argv[2]) : 5000, argc > 3 ? atoi(argv[3]) : 8);
    return step(argc > 2 ? atoi(argv[2]) : 200);
}
