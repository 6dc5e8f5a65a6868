// The boards' queue reads on a counselling day's mixes: the next candidate, the ranks
// list and every centre's counters name what the plain statements name, and equal
// ranks go in DAVRO Id. order whatever order they registered in and whatever their
// application numbers.
#include "BoardFixture.h"
#include "boards/BoardQueries.h"
#include "boards/CounterGrid.h"
#include "common/RunValues.h"
#include "support/QueueMixRows.h"
#include "support/SchemaIndexes.h"
#include <QtTest>

using namespace BoardFixture;

namespace {

// Every queue read of the boards: the next candidate, the ranks list, each centre's
// counters.
QStringList queueReads()
{
    QStringList out;
    for (int limit : {1, 16})
        out << QStringLiteral("waiting %1: ").arg(limit) + WaitingRows(BoardQueries::ReadWaiting(Db(), limit)).join(' ');
    for (const QString &centre : QueueMix::Centres) {
        Run().CentreName = centre;
        out << centre + ": " + ShownRanks(BoardQueries::ReadCounterRanks(Db())).join(' ');
    }
    Run().CentreName = QueueMix::Centres.front();
    return out;
}

// What the plain statements name for the same reads.
QStringList plainReads()
{
    QStringList out;
    for (int limit : {1, 16}) {
        const QueueMix::Statement ref = QueueMix::ReferenceWaiting(limit);
        out << QStringLiteral("waiting %1: ").arg(limit) + WaitingRows(Db().query(ref.sql, ref.params)).join(' ');
    }
    for (const QString &centre : QueueMix::Centres) {
        const QueueMix::Statement ref = QueueMix::ReferenceCounterRanks(centre);
        out << centre + ": " + ShownRanks(Db().query(ref.sql, ref.params)).join(' ');
    }
    return out;
}

void setUpMix(const QueueMix::Mix &mix)
{
    for (const QString &sql : QueueMix::SetUp(mix))
        Db().execute(sql);
}

} // namespace

class TestBoardQueueMix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    void cleanup() { Run().CentreName = QStringLiteral("BENGALURU"); }

    void queueReadsAgreeWithThePlainStatements_data()
    {
        QTest::addColumn<QueueMix::Mix>("mix");
        for (int percent : {5, 50, 90, 100}) {
            QTest::addRow("%d%% registered", percent) << QueueMix::Small(percent);
            QTest::addRow("%d%% registered, blank college ahead", percent) << QueueMix::Small(percent, true);
        }
        for (const auto &[name, mix] : QueueMix::DayMixes())
            QTest::newRow(name) << mix;
    }
    void queueReadsAgreeWithThePlainStatements()
    {
        QFETCH(QueueMix::Mix, mix);
        for (const QString &sql : QueueMix::SetUp(mix))
            Db().execute(sql);

        for (int limit : {1, 16}) {
            const QueueMix::Statement ref = QueueMix::ReferenceWaiting(limit);
            const QStringList expected = WaitingRows(Db().query(ref.sql, ref.params));
            QCOMPARE(expected.size(), limit);
            QCOMPARE(WaitingRows(BoardQueries::ReadWaiting(Db(), limit)), expected);
        }
        for (const QString &centre : QueueMix::Centres) {
            Run().CentreName = centre;
            const QueueMix::Statement ref = QueueMix::ReferenceCounterRanks(centre);
            const QStringList expected = ShownRanks(Db().query(ref.sql, ref.params));
            QVERIFY2(!expected.join("").isEmpty(), qPrintable(centre));
            QCOMPARE(ShownRanks(BoardQueries::ReadCounterRanks(Db())), expected);
        }
    }

    // Every held mix, on the reference schema and on the tables without a secondary
    // index: each read, and the same read again (which passes the held candidates the
    // first one reached as a set read once), names the plain statements' rows.
    void heldMixesGiveThePlainRowsOnBothSchemas_data()
    {
        QTest::addColumn<QueueMix::Mix>("mix");
        for (const auto &[name, mix] : QueueMix::HeldMixes())
            QTest::newRow(name) << mix;
    }
    void heldMixesGiveThePlainRowsOnBothSchemas()
    {
        QFETCH(QueueMix::Mix, mix);
        setUpMix(mix);
        const QStringList plain = plainReads();
        const SchemaIndexes::BothRuns runs =
            SchemaIndexes::OnBothSchemas([&] { setUpMix(mix); }, [] { return queueReads() + queueReads(); });
        QCOMPARE(runs.withIndexes, plain + plain);
        QCOMPARE(runs.without, plain + plain);
    }

    // Between two refreshes a held candidate ahead is let go and one who waited is
    // held: the next reads show the first at his place and leave the second out,
    // whatever the reads before learnt about the held ahead.
    void holdsChangedBetweenTwoRefreshesShowAtTheNext()
    {
        const QueueMix::Mix mix = QueueMix::Small(50, false, 0, 100);
        setUpMix(mix);
        queueReads();
        const QStringList before = queueReads();
        QCOMPARE(before, plainReads());
        // Let go: one held in the middle of those ahead. Held: the third who waits.
        const QString letGo = QStringLiteral("DV25%1").arg(mix.served() + 50, 7, 10, QLatin1Char('0'));
        const QueueMix::Statement ref = QueueMix::ReferenceWaiting(16);
        const QString third = Db().query(ref.sql, ref.params).textAt(2, 0);
        QVERIFY(!before.join(' ').contains(letGo));
        QVERIFY(before.at(1).contains(third + '|'));
        QCOMPARE(Db().execute("update student set fhold = null where fexamregno = ?", {letGo}), 1);
        QCOMPARE(Db().execute("update student set fhold = 'T' where fexamregno = ?", {third}), 1);

        const QStringList after = queueReads();
        QCOMPARE(after, plainReads());
        QVERIFY2(after.at(0).startsWith(QStringLiteral("waiting 1: ") + letGo + '|'), qPrintable(after.at(0)));
        QVERIFY(after.at(1).startsWith(QStringLiteral("waiting 16: ") + letGo + '|'));
        QVERIFY(!after.at(1).contains(third + '|'));
    }

    void aCandidateServedBetweenTheWalkAndTheRowsIsNotLeftOut()
    {
        for (const QString &sql : QueueMix::SetUp(QueueMix::Small(50)))
            Db().execute(sql);
        const QueueMix::Statement ref = QueueMix::ReferenceWaiting(16);
        const QString third = Db().query(ref.sql, ref.params).textAt(2, 3);   // app_no
        // Another counter allots the third one just after the walk found the ranks:
        // the list still holds sixteen, the seventeenth moving up.
        bool served = false;
        DbConnection::setStatementHook([&](const QString &sql) {
            if (served || !sql.startsWith("select s.fexamregno, s.fname"))
                return;
            served = true;
            auto other = TestDb::openExtra();
            other->execute("update student set fcollcode = 'E001' where app_no = ?", {third});
            other->execute("update seatallot set fcollcode = 'E001' where fappno = ?", {third});
        });
        const QStringList got = WaitingRows(BoardQueries::ReadWaiting(Db(), 16));
        DbConnection::setStatementHook({});
        QVERIFY(served);
        QCOMPARE(got, WaitingRows(Db().query(ref.sql, ref.params)));
        QCOMPARE(got.size(), 16);
    }

    void equalRanksAtTheCutGoInDavroIdOrder_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("next candidate") << 1;
        QTest::newRow("ranks list") << 16;
    }
    void equalRanksAtTheCutGoInDavroIdOrder()
    {
        QFETCH(int, limit);
        Db().execute("delete from student");
        Db().execute("delete from seatallot");
        for (int n = 1; n < limit; ++n)
            addCandidate(candidate(n));
        // D91 registers before D90 with the same rank: D90 comes first on the boards.
        Candidate later = candidate(91), earlier = candidate(90);
        later.rank = earlier.rank = limit;
        addCandidate(later);
        addCandidate(earlier);
        const ResultSet rs = BoardQueries::ReadWaiting(Db(), limit);
        QCOMPARE(rs.rowCount(), limit);
        QCOMPARE(rs.textAt(limit - 1, rs.columns().indexOf("fexamregno")), QString("D90"));
    }

    // Equal ranks go in DAVRO Id. order, neither in application-number order nor in
    // registration order (all three differ here), at the head, at the cut and in the
    // whole list; on the walk's read of the rows and on the plain statement of a
    // database without the queue's indexes. Last here: the indexes come back by script.
    void equalRanksGoInDavroIdOrderOnBothReads()
    {
        const auto setUp = [] {
            Db().execute("delete from student");
            Db().execute("delete from seatallot");
            // Rank 1 three times: A1 < A2 < A3 hold D3, D2, D1 and registered as D2, D3, D1.
            for (const auto &[appNo, examRegNo] : {std::pair{"A2", "D2"}, {"A1", "D3"}, {"A3", "D1"}}) {
                Candidate tied = candidate(1);
                tied.appNo = appNo;
                tied.examRegNo = examRegNo;
                addCandidate(tied);
            }
            for (int n = 4; n <= 6; ++n)
                addCandidate(candidate(n));
        };
        const auto reads = [] {
            QStringList out;
            bool walked = false, plain = false;
            DbConnection::setStatementHook([&](const QString &sql) {
                if (sql.startsWith("select s.fexamregno, s.fname"))
                    (sql.contains("s.frank in (") ? walked : plain) = true;
            });
            for (int limit : {1, 2, 16}) {
                const ResultSet rs = BoardQueries::ReadWaiting(Db(), limit);
                QStringList ids;
                for (int r = 0; r < rs.rowCount(); ++r)
                    ids << rs.textAt(r, rs.columns().indexOf("fexamregno"));
                out << QStringLiteral("%1: %2").arg(limit).arg(ids.join(','));
            }
            DbConnection::setStatementHook({});
            out << QStringLiteral("rows read by the walk: %1, plainly: %2").arg(int(walked)).arg(int(plain));
            return out;
        };
        const SchemaIndexes::BothRuns runs = SchemaIndexes::OnBothSchemas(setUp, reads);
        const QStringList ordered{"1: D1", "2: D1,D2", "16: D1,D2,D3,D4,D5,D6"};
        QCOMPARE(runs.withIndexes, ordered + QStringList{"rows read by the walk: 1, plainly: 0"});
        QCOMPARE(runs.without, ordered + QStringList{"rows read by the walk: 0, plainly: 1"});
    }
};

QTEST_MAIN(TestBoardQueueMix)
#include "test_board_queue_mix.moc"
