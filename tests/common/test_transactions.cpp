// The transaction guard and the rerun rules against the real server: isolation,
// deadlocks, a lost link at COMMIT, running numbers drawn by two counters, and a
// connection replaced while a step is paused.
#include "common/ControlRow.h"
#include "common/PauseService.h"
#include "common/ReconnectRetry.h"
#include "common/RetiredConnections.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QDialog>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <barrier>
#include <mutex>
#include <thread>

namespace {

// Kills `db`'s session from another one; its next statement meets a lost link.
void cutFromOutside(DbConnection &db)
{
    const qint64 id = db.query("select connection_id()").text(0).toLongLong();
    TestDb::openExtra()->execute("kill connection " + QString::number(id));
}

// A second counter that takes the two probe rows in the opposite order, heavier than
// the run's step so that the server chooses the step as the deadlock victim.
class OppositeCounter {
public:
    // Starts its transaction and returns once it holds row 2 and waits for row 1.
    void start()
    {
        m_thread = std::thread([this] {
            auto db = TestDb::openExtra();
            Transaction tx(*db);
            db->execute("insert into t_weight (n) select seq from seq_1_to_200");
            db->execute("update t_lock set v = v + 1 where id = 2");
            m_holding.release();
            db->execute("update t_lock set v = v + 1 where id = 1");
            tx.commit();
        });
        m_holding.acquire();
        QThread::msleep(300);   // let it queue for row 1
    }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    ~OppositeCounter() { join(); }

private:
    std::thread m_thread;
    QSemaphore m_holding;
};

} // namespace

class TestTransactions : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> msgs;

private slots:
    void initTestCase()
    {
        TestDb::connect();
        Db().execute("drop table if exists t_probe");
        Db().execute("create table t_probe (id int auto_increment primary key, name varchar(40)) engine=InnoDB");
        Db().execute("drop table if exists t_lock");
        Db().execute("create table t_lock (id int primary key, v int) engine=InnoDB");
        Db().execute("drop table if exists t_weight");
        Db().execute("create table t_weight (n int) engine=InnoDB");
        Db().execute("drop table if exists t_draws");
        Db().execute("create table t_draws (n int not null) engine=InnoDB");
    }

    void init()
    {
        msgs = MessageRecorder::install();
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
        TestDb::connect();
        Db().execute("delete from t_probe");
        Db().execute("delete from t_lock");
        Db().execute("insert into t_lock values (1, 0), (2, 0)");
        Db().execute("delete from t_weight");
        Db().execute("delete from t_draws");
    }

    void cleanup()
    {
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
        Pause::install({});
    }

    void everyTransactionRunsAtReadCommitted()
    {
        const QString level = "select trx_isolation_level from information_schema.innodb_trx"
                              " where trx_mysql_thread_id = connection_id()";
        for (int i = 0; i < 2; ++i) {   // each one, not only the first
            Transaction tx(Db());
            Db().query("select * from t_lock where id = 1 for update");
            QCOMPARE(Db().query(level).text(0), QString("READ COMMITTED"));
            tx.commit();
        }
    }

    void deadlockRerunsTheStepOnce_data()
    {
        QTest::addColumn<int>("deadlocks");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("once: rerun lands") << 1 << true << 2 << QStringList{};
        QTest::newRow("twice: reported") << 2 << false << 2 << QStringList{"1213"};
    }
    void deadlockRerunsTheStepOnce()
    {
        QFETCH(int, deadlocks);
        QFETCH(bool, ok);
        QFETCH(int, runs);
        QFETCH(QStringList, boxes);
        int ran = 0, resets = 0;
        std::vector<std::unique_ptr<OppositeCounter>> others;
        const bool done = ReconnectRetry([&] {
            ++ran;
            Transaction tx(Db());
            Db().execute("update t_lock set v = v + 1 where id = 1");
            if (ran <= deadlocks) {
                others.push_back(std::make_unique<OppositeCounter>());
                others.back()->start();
            }
            Db().execute("update t_lock set v = v + 1 where id = 2");
            Db().execute("insert into t_probe (name) values ('step')");
            tx.commit();
        }, [&] { ++resets; });
        for (auto &o : others)
            o->join();
        QCOMPARE(done, ok);
        QCOMPARE(ran, runs);
        QCOMPARE(resets, ok ? 0 : 1);
        QStringList numbers;
        for (const QString &t : msgs->texts())
            numbers << t.section(' ', -1);
        QCOMPARE(numbers, boxes);
        // The other counter's work and the step's own, each once.
        QCOMPARE(TestDb::count("select count(*) from t_probe"), ok ? 1 : 0);
        QCOMPARE(TestDb::count("select v from t_lock where id = 1"), deadlocks + (ok ? 1 : 0));
    }

    void lostLinkAtCommitLooksBeforeRunningAgain_data()
    {
        QTest::addColumn<bool>("committed");   // the server committed before the link went
        QTest::newRow("after the server committed") << true;
        QTest::newRow("before the commit arrived") << false;
    }
    void lostLinkAtCommitLooksBeforeRunningAgain()
    {
        QFETCH(bool, committed);
        if (committed) {
            // Once: the commit is confirmed, then the link goes before the step hears it.
            DbConnection::setAfterCommitHook([](DbConnection &db) {
                DbConnection::setAfterCommitHook({});
                cutFromOutside(db);
                db.query("select 1");
            });
        } else {
            // The link goes just before the COMMIT statement: nothing landed.
            DbConnection::setStatementHook([](const QString &sql) {
                if (sql != QLatin1String("commit"))
                    return;
                DbConnection::setStatementHook({});
                cutFromOutside(Db());
            });
        }
        int ran = 0, looked = 0;
        const bool ok = ReconnectRetry(
            [&] {
                ++ran;
                Transaction tx(Db());
                Db().execute("insert into t_probe (name) values ('mine')");
                tx.commit();
            },
            {},
            [&] {
                ++looked;
                return Db().query("select count(*) from t_probe where name = 'mine'").text(0).toInt() > 0;
            });
        QVERIFY(ok);
        QCOMPARE(looked, 1);
        QCOMPARE(ran, committed ? 1 : 2);
        QVERIFY(msgs->boxes.isEmpty());
        QCOMPARE(TestDb::count("select count(*) from t_probe where name = 'mine'"), 1);
    }

    void aDrawOutsideATransactionRaises()
    {
        Db().execute("delete from control");
        Db().execute("insert into control (fsubcode, fcountype, fallotno, frecno) values ('BTECH', 'R1', 4, 9)");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ControlRow::nextNumber(Db(), "fallotno"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ControlRow::nextNumber(Db(), "frecno"));
        Transaction tx(Db());
        QCOMPARE(ControlRow::nextNumber(Db(), "fallotno"), QString("00005"));
    }

    void twoCountersNeverDrawTheSameNumber()
    {
        Db().execute("delete from control");
        Db().execute("insert into control (fsubcode, fcountype, fallotno, frecno) values ('BTECH', 'R1', 0, 0)");
        const int rounds = 150;
        std::barrier sync(2);
        QStringList errors;
        std::mutex errorsLock;
        auto counter = [&] {
            try {
                auto db = TestDb::openExtra();
                for (int i = 0; i < rounds; ++i) {
                    sync.arrive_and_wait();
                    Transaction tx(*db);
                    const QString n = ControlRow::nextNumber(*db, "fallotno");
                    db->execute("insert into t_draws (n) values (?)", {n.toInt()});
                    ControlRow::storeNumber(*db, "fallotno", n);
                    tx.commit();
                }
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> hold(errorsLock);
                errors << QString::fromUtf8(e.what());
                sync.arrive_and_drop();
            }
        };
        std::thread a(counter), b(counter);
        a.join();
        b.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join("; ")));
        QCOMPARE(TestDb::count("select count(distinct n) from t_draws"), 2 * rounds);
        QCOMPARE(TestDb::count("select max(n) from t_draws"), 2 * rounds);
        QCOMPARE(TestDb::count("select fallotno from control"), 2 * rounds);
    }

    // A step holds the run's connection while it waits (a wait that processes events, or
    // a modal box); meanwhile another window replaces it: by Re-Connect, or, after the
    // link was cut, by its next read, which finds the connection lost and opens a new
    // one. The step then carries on with the connection it holds: an answer, or the
    // lost-link error it can report; it is freed only once the main loop is idle.
    void aReplacedConnectionOutlivesTheStepHoldingIt_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("cut");
        for (const bool modal : {false, true})
            for (const bool cut : {false, true})
                QTest::addRow("%s, %s", modal ? "waiting on a modal box" : "paused in a wait",
                              cut ? "link cut, replaced by the next read" : "replaced by Re-Connect")
                    << modal << cut;
    }
    void aReplacedConnectionOutlivesTheStepHoldingIt()
    {
        QFETCH(bool, modal);
        QFETCH(bool, cut);
        auto first = std::make_shared<DbConnection>();
        first->open(BuiltInConnectionString());
        std::weak_ptr<DbConnection> watch = first;
        SetDb(std::move(first));
        DbConnection &held = Db();   // what the step goes on with afterwards
        bool keptMeanwhile = false;
        bool cutFired = false;
        QString otherWindowMet;
        // Meanwhile another window reconnects, or meets the cut link and reads again.
        auto otherWindow = [&] {
            if (cut) {
                cutFired = TestDb::cutLinkNow();
                try {
                    Db().query("select 1");
                } catch (const DbError &e) {
                    otherWindowMet = e.description();
                }
                Db().query("select 1");   // finds it lost: opens a new one
            } else {
                Reconnect_Db();
            }
            QCoreApplication::processEvents();
            keptMeanwhile = !watch.expired();
        };
        if (modal) {
            QDialog box;
            box.setModal(true);
            box.show();
            otherWindow();
            QTest::qWait(300);   // longer than a release retry
            keptMeanwhile = keptMeanwhile && !watch.expired();
        } else {
            Pause::install([&](int) { otherWindow(); });
            Wait_One_Second();
            Pause::install({});
        }
        if (cut) {
            QVERIFY(cutFired);
            QVERIFY2(!otherWindowMet.isEmpty(), "the other window's read met no lost link");
        }
        QVERIFY(&held != &Db());
        // The step carries on. Had the replaced connection been freed, this would touch
        // freed memory: the sanitizer build stops here with heap-use-after-free; a plain
        // build may crash or read a stale object, and fails on `keptMeanwhile` below.
        QString stepGot;
        try {
            stepGot = held.query("select 1 + 1").text(0);
        } catch (const DbError &e) {
            QVERIFY2(e.isLostLink(), qPrintable(e.description()));
            stepGot = "lost link";
        }
        QCOMPARE(stepGot, cut ? QString("lost link") : QString("2"));
        QVERIFY(keptMeanwhile);
        QVERIFY(!watch.expired());
        // Back in the event loop with nothing paused and no box open, it goes.
        QTRY_VERIFY(watch.expired());
        QCOMPARE(RetiredConnections::count(), 0);
    }
};

QTEST_MAIN(TestTransactions)
#include "test_transactions.moc"
