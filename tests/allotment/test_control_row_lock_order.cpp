// A step that waits on one candidate's rows holds up no other counter: the allotment
// and the fee take the control row (the state-wide counters) only after the
// candidate's and the seat's rows.
#include "AllotFixture.h"
#include "fees/FeeWrites.h"
#include "common/RunValues.h"
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>
#include <optional>
#include <thread>

using namespace AllotFixture;

namespace {

FeeRequest feeFor(const Candidate &c, const QString &number)
{
    FeeRequest r;
    r.key = c.key();
    r.total = 1000;
    Instrument in;
    in.row = 1;
    in.type = QStringLiteral("D");
    in.number = number;
    in.date = QStringLiteral("2025-05-01");
    in.bank = QStringLiteral("SBI");
    in.amount = 1000;
    r.instruments.rows = {in};
    return r;
}

// The session's statement has been running a while: it waits for a row that another
// session holds (each of these statements alone takes milliseconds).
bool waitsOnLock(qint64 session)
{
    return count("select count(*) from information_schema.processlist"
                 " where id = ? and command <> 'Sleep' and info is not null and time_ms > 500",
                 {session})
           > 0;
}

bool soon(const std::function<bool()> &condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > 10000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString number(const QString &column, const Candidate &c)
{
    return value("select " + column + " from seatallot where fappno = ?", {c.appNo}).toString();
}

} // namespace

class TestControlRowLockOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        Db().execute("update college set ffee = 1000");
        addSeat("CSE", "E001", "GM", "G", 10);
    }

    void othersGoOnWhileOneCandidateIsHeld_data()
    {
        QTest::addColumn<bool>("heldOnePays");   // else: he is being allotted
        QTest::addColumn<QStringList>("held");   // what another session holds of his
        const QStringList both{"student", "seatallot"};
        QTest::newRow("his fee waits on his rows") << true << both;
        QTest::newRow("his fee waits on his registration row") << true << QStringList{"seatallot"};
        QTest::newRow("his allotment waits on his rows") << false << both;
        QTest::newRow("his allotment waits on his registration row") << false << QStringList{"seatallot"};
        QTest::newRow("his allotment waits on the seat") << false << QStringList{"seatmatrix"};
    }
    void othersGoOnWhileOneCandidateIsHeld()
    {
        QFETCH(bool, heldOnePays);
        QFETCH(QStringList, held);
        addSeat("CSE", "E002", "GM", "G", 10);
        const Candidate one = numbered(1), payer = numbered(2), newcomer = numbered(3);
        for (const Candidate &c : {one, payer, newcomer})
            addCandidate(c);
        QCOMPARE(int(AllotSeat(Db(), requestFor(payer, "E001")).kind), int(AllotOutcome::Kind::Allotted));
        if (heldOnePays)
            QCOMPARE(int(AllotSeat(Db(), requestFor(one, "E002")).kind), int(AllotOutcome::Kind::Allotted));

        // A session of its own holds his rows (or his seat), as a slow step would.
        auto holder = TestDb::openExtra();
        std::optional<Transaction> hold(std::in_place, *holder);
        if (held.contains("student"))
            holder->query("select app_no from student where app_no = ? for update", {one.appNo});
        if (held.contains("seatallot"))
            holder->query("select fregcode from seatallot where fappno = ? for update", {one.appNo});
        if (held.contains("seatmatrix"))
            holder->query("select fcollcode from seatmatrix where fmainsub = 'BTECH' and fcollcode = 'E002' for update");

        // His own step starts at another counter and waits on them.
        auto waiterDb = TestDb::openExtra();
        const qint64 waiterSession = waiterDb->query("select connection_id()").text(0).toLongLong();
        std::atomic<bool> waiterDone = false;
        int waiterKind = -1;
        QString waiterError;
        std::thread waiter([&] {
            try {
                if (heldOnePays) {
                    FeeOutcome out;
                    SubmitFee(*waiterDb, feeFor(one, "111111"), out);
                    waiterKind = int(out.kind);
                } else {
                    waiterKind = int(AllotSeat(*waiterDb, requestFor(one, "E002")).kind);
                }
            } catch (const DbError &e) {
                waiterError = e.description();
            }
            waiterDone = true;
        });
        auto release = qScopeGuard([&] {
            hold.reset();
            waiter.join();
        });
        QVERIFY2(soon([&] { return waitsOnLock(waiterSession); }), "his step never waited");

        // Meanwhile another counter allots a seat and takes a fee. Were the control row
        // held by the waiting step, these would wait for it and give up.
        auto other = TestDb::openExtra();
        other->execute("set session innodb_lock_wait_timeout = 3");
        try {
            QCOMPARE(int(AllotSeat(*other, requestFor(newcomer, "E001")).kind), int(AllotOutcome::Kind::Allotted));
            FeeOutcome paid;
            SubmitFee(*other, feeFor(payer, "222222"), paid);
            QCOMPARE(int(paid.kind), int(FeeOutcome::Kind::Paid));
        } catch (const DbError &e) {
            QFAIL(qPrintable("another counter was held up: " + e.description()));
        }
        QVERIFY(!waiterDone);
        QVERIFY(waitsOnLock(waiterSession));

        // Let go, his step completes, with the next number after the others'.
        release.dismiss();
        hold.reset();
        waiter.join();
        QCOMPARE(waiterError, QString());
        if (heldOnePays) {
            QCOMPARE(waiterKind, int(FeeOutcome::Kind::Paid));
            QCOMPARE(number("frecno", payer), QString("00001"));
            QCOMPARE(number("frecno", one), QString("00002"));
        } else {
            QCOMPARE(waiterKind, int(AllotOutcome::Kind::Allotted));
            QCOMPARE(number("fallotno", newcomer), QString("00002"));
            QCOMPARE(number("fallotno", one), QString("00003"));
        }
    }
};

QTEST_MAIN(TestControlRowLockOrder)
#include "test_control_row_lock_order.moc"
