// The merit-queue head on a counselling day's mixes: few or nearly all registered,
// most of them served, held, suspended and rank-less candidates right behind the last
// one served, a tie, a blank college, a candidate keeping an earlier seat. The fast
// read must name the candidate the plain statement names.
#include "allotment/AllotQueries.h"
#include "support/DeskRun.h"
#include "support/QueueMixRows.h"
#include "support/SchemaIndexes.h"
#include "support/TestDb.h"
#include "common/RunValues.h"
#include <QtTest>

class TestAllotQueueMix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OpenDeskRun(QStringLiteral("COUNSEL1")); }

    void headAgreesWithThePlainStatement_data()
    {
        QTest::addColumn<QueueMix::Mix>("mix");
        QTest::addColumn<int>("headNumber");   // the candidate the mix puts at the head, behind the specials' start
        for (int percent : {5, 50, 90, 100}) {
            // S+6 and S+7 tie, S+7 registered first.
            QTest::addRow("%d%% registered, tie at the head", percent) << QueueMix::Small(percent) << 7;
            // S+8, with a blank ('') college, holds the best waiting rank.
            QTest::addRow("%d%% registered, blank college at the head", percent) << QueueMix::Small(percent, true) << 8;
        }
        // In a casual round the earlier round's candidates never head this one.
        for (const auto &[name, mix] : QueueMix::DayMixes())
            QTest::newRow(name) << mix << 7;
    }
    void headAgreesWithThePlainStatement()
    {
        QFETCH(QueueMix::Mix, mix);
        QFETCH(int, headNumber);
        for (const QString &sql : QueueMix::SetUp(mix))
            Db().execute(sql);

        const QueueMix::Statement ref = QueueMix::ReferenceHead();
        const ResultSet expected = Db().query(ref.sql, ref.params);
        QCOMPARE(expected.rowCount(), 1);
        const std::optional<QueueHead> head = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
        QVERIFY(head.has_value());
        QCOMPARE(head->key.appNo, expected.text("app_no"));
        QCOMPARE(head->key.examRegNo, expected.text("fexamregno"));
        QCOMPARE(head->rank, expected.text("frank"));
        // The mix keeps its promise: the head is the candidate it placed there.
        QCOMPARE(head->key.examRegNo, QStringLiteral("DV25%1").arg(mix.specialsAfter() + headNumber, 7, 10, QLatin1Char('0')));
    }

    // Every held mix, on the reference schema and on the tables without a secondary
    // index: the head, read twice (the second read passes the held candidates the
    // first one reached as a set), is the plain statement's.
    void heldMixesGiveThePlainHeadOnBothSchemas_data()
    {
        QTest::addColumn<QueueMix::Mix>("mix");
        for (const auto &[name, mix] : QueueMix::HeldMixes())
            QTest::newRow(name) << mix;
    }
    void heldMixesGiveThePlainHeadOnBothSchemas()
    {
        QFETCH(QueueMix::Mix, mix);
        const auto setUp = [&] {
            for (const QString &sql : QueueMix::SetUp(mix))
                Db().execute(sql);
        };
        setUp();
        const QueueMix::Statement ref = QueueMix::ReferenceHead();
        const ResultSet plain = Db().query(ref.sql, ref.params);
        QCOMPARE(plain.rowCount(), 1);
        const QString expected = plain.text("app_no") + '|' + plain.text("fexamregno") + '|' + plain.text("frank");
        const SchemaIndexes::BothRuns runs = SchemaIndexes::OnBothSchemas(setUp, [] {
            QStringList heads;
            for (int read = 0; read < 2; ++read) {
                const std::optional<QueueHead> head = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
                heads << (head ? head->key.appNo + '|' + head->key.examRegNo + '|' + head->rank : QStringLiteral("none"));
            }
            return heads;
        });
        QCOMPARE(runs.withIndexes, QStringList({expected, expected}));
        QCOMPARE(runs.without, QStringList({expected, expected}));
    }

    // A held candidate ahead let go between two polls heads the queue at the next one;
    // held again, he leaves it at the one after.
    void holdsChangedBetweenTwoPollsShowAtTheNext()
    {
        const QueueMix::Mix mix = QueueMix::Small(50, false, 0, 100);
        for (const QString &sql : QueueMix::SetUp(mix))
            Db().execute(sql);
        const auto head = [] {
            const std::optional<QueueHead> h = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
            return h ? h->key.examRegNo : QStringLiteral("none");
        };
        const QueueMix::Statement ref = QueueMix::ReferenceHead();
        const QString first = head();
        QCOMPARE(head(), first);
        QCOMPARE(first, Db().query(ref.sql, ref.params).text("fexamregno"));
        const QString letGo = QStringLiteral("DV25%1").arg(mix.served() + 50, 7, 10, QLatin1Char('0'));
        QVERIFY(first != letGo);
        QCOMPARE(Db().execute("update student set fhold = null where fexamregno = ?", {letGo}), 1);
        QCOMPARE(head(), letGo);
        QCOMPARE(Db().execute("update student set fhold = 'T' where fexamregno = ?", {letGo}), 1);
        QCOMPARE(head(), first);
    }

    void aHeadServedBetweenTheWalkAndHisRowGivesTheNextOne()
    {
        for (const QString &sql : QueueMix::SetUp(QueueMix::Small(50)))
            Db().execute(sql);
        const QueueMix::Statement ref = QueueMix::ReferenceHead();
        const QString first = Db().query(ref.sql, ref.params).text("app_no");
        // Another counter allots him just after this one's walk found his rank.
        bool served = false;
        DbConnection::setStatementHook([&](const QString &sql) {
            if (served || !sql.startsWith(QueueHeadColumns()))
                return;
            served = true;
            auto other = TestDb::openExtra();
            other->execute("update student set fcollcode = 'E001' where app_no = ?", {first});
            other->execute("update seatallot set fcollcode = 'E001' where fappno = ?", {first});
        });
        const std::optional<QueueHead> head = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
        DbConnection::setStatementHook({});
        QVERIFY(served);
        QVERIFY(head.has_value());
        QVERIFY(head->key.appNo != first);
        QCOMPARE(head->key.appNo, Db().query(ref.sql, ref.params).text("app_no"));
    }

    // The head holds his rank alone (the mix's blank-college candidate B+8 on rank B+5,
    // whose own holder's row is closed). Should he leave the queue just after the walk
    // found that rank, the read of his row finds nobody: the queue is walked again for
    // the next one, the tie B+7 before B+6, not read whole by the plain statement.
    void aHeadAloneOnHisRankLeavingBetweenTheWalkAndHisRowGivesTheNextOne_data()
    {
        QTest::addColumn<QStringList>("leaves");
        QTest::newRow("allotted") << QStringList{"update student set fcollcode = 'E001' where app_no = ?",
                                                 "update seatallot set fcollcode = 'E001' where fappno = ?"};
        QTest::newRow("held") << QStringList{"update student set fhold = 'T' where app_no = ?"};
        QTest::newRow("registration closed") << QStringList{"update seatallot set fcanceldate = now() where fappno = ?"};
    }
    void aHeadAloneOnHisRankLeavingBetweenTheWalkAndHisRowGivesTheNextOne()
    {
        QFETCH(QStringList, leaves);
        const QueueMix::Mix mix = QueueMix::Small(50, true);
        for (const QString &sql : QueueMix::SetUp(mix))
            Db().execute(sql);
        const int b = mix.specialsAfter();
        const auto davroId = [](int n) { return QStringLiteral("DV25%1").arg(n, 7, 10, QLatin1Char('0')); };
        const QueueMix::Statement ref = QueueMix::ReferenceHead();
        const ResultSet before = Db().query(ref.sql, ref.params);
        QCOMPARE(before.text("fexamregno"), davroId(b + 8));
        QCOMPARE(before.text("frank"), QString::number(b + 5));
        const QString head = before.text("app_no");

        // Another counter takes him out of the queue right before his row is read by
        // rank, the first time only.
        int rowReads = 0, plainReads = 0;
        qint64 changed = -1;
        DbConnection::setStatementHook([&](const QString &sql) {
            if (!sql.startsWith(QueueHeadColumns()))
                return;
            if (sql.contains("order by s.frank")) {
                ++plainReads;
                return;
            }
            if (rowReads++ > 0)
                return;
            auto other = TestDb::openExtra();
            changed = 0;
            for (const QString &change : leaves)
                changed += other->execute(change, {head});
        });
        const std::optional<QueueHead> got = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
        DbConnection::setStatementHook({});

        // He did leave between the walk and the read, and nobody else held his rank.
        QCOMPARE(changed, qint64(leaves.size()));
        const ResultSet after = Db().query(ref.sql, ref.params);
        QCOMPARE(after.text("fexamregno"), davroId(b + 7));
        QCOMPARE(after.text("frank"), QString::number(b + 6));

        QVERIFY(got.has_value());
        QCOMPARE(got->key.appNo, after.text("app_no"));
        QCOMPARE(got->key.examRegNo, davroId(b + 7));
        QCOMPARE(got->rank, QString::number(b + 6));
        QCOMPARE(rowReads, 2);
        QCOMPARE(plainReads, 0);
    }

    void nobodyWaitingGivesNoHead()
    {
        QueueMix::Mix mix;
        mix.candidates = 100;
        mix.registeredPercent = 50;
        for (const QString &sql : QueueMix::SetUp(mix))
            Db().execute(sql);
        Db().execute("update student set fhold = 'T' where fcollcode is null or fcollcode = ''");
        QVERIFY(!ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType).has_value());
    }
};

QTEST_MAIN(TestAllotQueueMix)
#include "test_allot_queue_mix.moc"
