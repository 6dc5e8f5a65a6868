// Every read of the display boards on the reference schema, on the same tables
// without any secondary index (an installation's own database) and with each of them
// missing alone: the same rows. Where a queue index is missing, another walks. On a
// casual round's front the boards pass over a better-ranked candidate registered only
// in the earlier round, as they do the held, the suspended, the rank-less and one whose
// row is closed, and show the candidate who keeps a college on his student row while
// his row of this round waits.
#include "BoardFixture.h"
#include "boards/BoardQueries.h"
#include "common/RunValues.h"
#include "support/SchemaIndexes.h"
#include "support/StatementRecorder.h"
#include <QtTest>

using namespace BoardFixture;

namespace {

QStringList lines(const QString &read, const ResultSet &rs)
{
    QStringList out{read + QStringLiteral(": %1 rows").arg(rs.rowCount())};
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columns().size(); ++c)
            cells << rs.columns().at(c) + '=' + rs.textAt(r, c);
        out << cells.join('|');
    }
    return out;
}

void setUp()
{
    for (const char *table : {"student", "seatallot", "seatmatrix", "college", "subject", "control"})
        Db().execute(QStringLiteral("delete from ") + QLatin1String(table));
    setControl("Welcome", 5, "Sit here", 5, 5);
    addCollege("E001", "RV College", "Bengaluru");
    addCollege("E002", "PES College", "Mandya");
    addProgram("BTCSE", "Computer Science");
    addSeat("BTCSE", "E001", "GM", "G", 3);
    addSeat("BTCSE", "E002", "SC", "G", QVariant());
    // Two allotted; the second gave back a seat of the earlier round.
    addCandidate(allotted(1, "00001"));
    Candidate second = allotted(2, "00002");
    addCandidate(second);
    Candidate gaveBack = allotted(2, "00009");
    gaveBack.counsellingType = "R0";
    gaveBack.fcollcode = "E002";
    gaveBack.fcanceldate = "2025-06-05 11:30:00";
    addRegistration(gaveBack);
    // The blocked front: ranks 3 to 8.
    Candidate earlier = candidate(3), held = candidate(4), suspended = candidate(5), closed = candidate(6),
              rankless = candidate(7), paidEarlier = candidate(8);
    earlier.counsellingType = "R0";
    held.fhold = "T";
    suspended.fsuspend = "T";
    closed.fcanceldate = "2025-06-05 12:00:00";
    rankless.rank = QVariant();
    paidEarlier = allotted(8, "00008");
    paidEarlier.counsellingType = "R0";
    for (const Candidate &c : {earlier, held, suspended, closed, rankless, paidEarlier})
        addCandidate(c);
    // Rank 9 keeps the college of his earlier seat while his row of this round waits.
    Candidate kept = candidate(9);
    kept.fcollcode = "E002";
    addCandidate(kept);
    Db().execute("update seatallot set fcollcode = null where fappno = 'A9'");
    for (int n = 10; n <= 40; ++n) {
        Candidate c = candidate(n);
        c.centre = n % 3 == 0 ? "MYSURU" : "BENGALURU";
        addCandidate(c);
    }
}

QStringList everyRead()
{
    using namespace BoardQueries;
    QStringList out;
    out += lines("pass settings", ReadPassSettings(Db()));
    out += lines("programs", ReadProgramShifts(Db()));
    out += lines("program seats", ReadProgramSeats(Db(), "BTCSE", "1st Shift"));
    out += lines("colleges", ReadColleges(Db()));
    out += lines("college seats", ReadCollegeSeats(Db(), "E001"));
    out += lines("last allotment", ReadLastAllotment(Db()));
    out += lines("surrendered", ReadSurrenderedSeats(Db(), "D2"));
    out += lines("next", ReadWaiting(Db(), 1));
    out += lines("ranks", ReadWaiting(Db(), 16));
    out += lines("counter settings", ReadCounterSettings(Db()));
    for (const QString &centre : {"BENGALURU", "MYSURU", "KALABURAGI"}) {
        Run().CentreName = centre;
        out += lines("counters " + centre, ReadCounterRanks(Db()));
    }
    Run().CentreName = "BENGALURU";
    return out;
}

// The reference schema's rows, read once.
const QStringList &referenceRows()
{
    static const QStringList rows = [] {
        setUp();
        return everyRead();
    }();
    return rows;
}

} // namespace

class TestBoardSchemas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    void cleanupTestCase() { TestDb::resetSchema(); }

    void everyReadGivesTheSameRowsOnBothSchemas()
    {
        const SchemaIndexes::BothRuns runs = SchemaIndexes::OnBothSchemas(setUp, everyRead);
        QCOMPARE(runs.without, runs.withIndexes);
        const QStringList &got = runs.withIndexes;
        const int next = got.indexOf("next: 1 rows");
        QVERIFY(next >= 0);
        QVERIFY2(got.at(next + 1).startsWith("fexamregno=D9|"), qPrintable(got.at(next + 1)));
        const int ranks = got.indexOf("ranks: 16 rows");
        QVERIFY(ranks >= 0);
        QStringList shown;
        for (int r = ranks + 1; r <= ranks + 16; ++r)
            shown << got.at(r).section('|', 0, 0);
        QCOMPARE(shown.mid(0, 3), (QStringList{"fexamregno=D9", "fexamregno=D10", "fexamregno=D11"}));
        // Rank 9 waits at BENGALURU and shows on its counter 4; MYSURU's ranks are its own.
        const int counters = got.indexOf("counters BENGALURU: 1 rows");
        QVERIFY(counters >= 0);
        QCOMPARE(got.at(counters + 1), QString("frank1=11,16,26,31|frank2=17,22,32,37|frank3=13,23,28,38"
                                               "|frank4=9,14,19,29,34|frank5=10,20,25,35,40"));
    }

    void everyReadGivesTheSameRowsWithAnyOneIndexMissing_data()
    {
        QTest::addColumn<QString>("index");
        for (const QString &index : SchemaIndexes::ProgramIndexesOf({"student", "seatallot"}))
            QTest::newRow(qPrintable(index)) << index;
    }
    void everyReadGivesTheSameRowsWithAnyOneIndexMissing()
    {
        QFETCH(QString, index);
        const QStringList reference = referenceRows();
        QCOMPARE(SchemaIndexes::WithoutIndex(index, setUp, everyRead), reference);
    }

    // The queue reads take another index where one is missing, never the plain
    // statement's scans, and still give their rows.
    void aMissingIndexIsWalkedAround_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QStringList>("named");   // each in a statement sent
        QTest::newRow("centres' queue: the counters walk the queue of every centre")
            << "seatallot_centre_queue" << QStringList{"force index (seatallot_queue)"};
        QTest::newRow("queue: the waiting walk each centre's queue")
            << "seatallot_queue" << QStringList{"min(a.fregplace) from seatallot a force index (seatallot_centre_queue)"};
        QTest::newRow("candidates by rank: rows by their rank")
            << "student_rank" << QStringList{"force index (seatallot_rank) straight_join student s"};
        QTest::newRow("rows by DAVRO Id.: the seats given back by the queue's entries")
            << "seatallot_examregno" << QStringList{"from seatallot a force index (seatallot_queue), college c"};
        QTest::newRow("rows by key: by DAVRO Id.")
            << "seatallot_key" << QStringList{"force index (student_rank) straight_join seatallot a on"};
    }
    void aMissingIndexIsWalkedAround()
    {
        QFETCH(QString, index);
        QFETCH(QStringList, named);
        const QStringList reference = referenceRows();
        QStringList sent;
        const QStringList got = SchemaIndexes::WithoutIndex(index, setUp, [&] {
            StatementRecorder::recordStatements();
            const QStringList rows = everyRead();
            sent = StatementRecorder::recorded();
            DbConnection::setStatementHook({});
            return rows;
        });
        QCOMPARE(got, reference);
        for (const QString &fragment : named)
            QVERIFY2(sent.filter(fragment).size() > 0, qPrintable(fragment + " in none of\n" + sent.join('\n')));
        QCOMPARE(sent.filter("join seatallot a ignore index ("), QStringList());   // no plain statement
    }
};

QTEST_MAIN(TestBoardSchemas)
#include "test_board_schemas.moc"
