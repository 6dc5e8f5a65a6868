// Two counters taking fees at the same moment: receipt numbers are never issued twice,
// and one candidate's fee is taken once.
#include "FeeFixture.h"
#include "fees/FeeWrites.h"
#include "common/RunValues.h"
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

using namespace FeeFixture;

namespace {

// Gives application number 10000 + i, exam number 20000 + i and rank 10 + i. For example,
// numbered(3) gives 10003, 20003 and rank 13.
Candidate numbered(int i)
{
    Candidate c;
    c.appNo = QString::number(10000 + i);
    c.examRegNo = QString::number(20000 + i);
    c.rank = 10 + i;
    return c;
}

// Pays exactly 1000 with one instrument. Requests built here differ only in the candidate and the
// instrument number.
FeeRequest requestFor(const Candidate &c, const QString &number)
{
    FeeRequest r;
    r.key = {c.appNo, c.examRegNo};
    r.total = 1000;
    Instrument in;
    in.row = 1;
    in.type = "D";
    in.number = number;
    in.date = "2025-05-01";
    in.bank = "SBI";
    in.amount = 1000;
    r.instruments.rows = {in};
    return r;
}

// Holds each counter at its receipt-number check until the other arrives there too
// (or a while has passed): counters that both drew a number before either wrote it
// would meet here with the same number. How many arrived says whether the race was
// staged at all.
class MeetAtTheCheck {
public:
    void arrive()
    {
        // The count is kept under the mutex. notify_all wakes a counter already waiting, and the
        // 1500 ms limit releases a lone counter whose peer never reaches the check.
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::milliseconds(1500), [this] { return m_arrived >= 2; });
    }
    int arrived()
    {
        // Read after both threads are joined, so the count is final.
        std::lock_guard lock(m_mutex);
        return m_arrived;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
};

struct Round {
    // The outcome for the first and the second counter.
    FeeOutcome a, b;
    // DbError exceptions from either thread, counted under errorsMutex.
    int errors = 0;
    int atTheCheck = 0;   // counters that reached the receipt-number check
};

Round twoCounters(const FeeRequest &first, const FeeRequest &second, bool meet)
{
    // Each counter gets its own connection, so the two submissions run as separate sessions.
    auto dbA = TestDb::openExtra();
    auto dbB = TestDb::openExtra();
    MeetAtTheCheck check;
    if (meet) {
        // The hook is set on DbConnection itself rather than on one connection, so it sees both
        // counters' statements and stops each at the receipt-number select.
        DbConnection::setStatementHook([&check](const QString &sql) {
            if (sql.startsWith("Select distinct frecno from seatallot"))
                check.arrive();
        });
    }
    Round round;
    std::mutex errorsMutex;
    // A latch of 2 releases both threads into SubmitFee together.
    std::latch start(2);
    auto counter = [&](DbConnection &db, const FeeRequest &req, FeeOutcome &out) {
        start.arrive_and_wait();
        try {
            SubmitFee(db, req, out);
        } catch (const DbError &e) {
            qWarning("%s", qPrintable(e.description()));
            std::lock_guard lock(errorsMutex);
            ++round.errors;
        }
    };
    // std::ref and std::cref pass references, since std::thread would otherwise copy its
    // arguments.
    std::thread ta(counter, std::ref(*dbA), std::cref(first), std::ref(round.a));
    std::thread tb(counter, std::ref(*dbB), std::cref(second), std::ref(round.b));
    ta.join();
    tb.join();
    // The hook is cleared only after both threads have joined, so neither can run into it half
    // removed.
    DbConnection::setStatementHook({});
    round.atTheCheck = check.arrived();
    return round;
}

} // namespace

class TestFeeRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        // The login user stored with each receipt.
        Run().LoginUser = "COUNSEL1";
        Db().execute("update college set ffee = 1000");
        // The receipt counter starts at 41, so the first number issued is 00042.
        setReceiptCounter(41);
    }
    // Clears the hook after every test function, so none runs with a hook still set.
    void cleanup() { DbConnection::setStatementHook({}); }

    void twoCandidatesGetTwoNumbers_data()
    {
        QTest::addColumn<bool>("meet");
        QTest::newRow("both at the check together") << true;
        QTest::newRow("as they come") << false;
    }
    void twoCandidatesGetTwoNumbers()
    {
        QFETCH(bool, meet);
        // Two staged rounds or six unstaged ones. Each round pays two fresh candidates, so 2 *
        // rounds candidates are added.
        const int rounds = meet ? 2 : 6;
        for (int i = 0; i < 2 * rounds; ++i)
            addAllotted(numbered(i));
        QStringList numbers;
        for (int round = 0; round < rounds; ++round) {
            const Round r = twoCounters(requestFor(numbered(2 * round), "111111"),
                                        requestFor(numbered(2 * round + 1), "222222"), meet);
            QCOMPARE(r.errors, 0);
            // With meet set, both counters must have reached the check, or the race was never
            // staged.
            if (meet)
                QCOMPARE(r.atTheCheck, 2);
            QCOMPARE(int(r.a.kind), int(FeeOutcome::Kind::Paid));
            QCOMPARE(int(r.b.kind), int(FeeOutcome::Kind::Paid));
            numbers << r.a.receiptNumber << r.b.receiptNumber;
        }
        numbers.sort();
        QStringList expected;
        // Five-digit, zero-padded numbers from 00042 on. Two rounds expect 00042 to 00045.
        for (int n = 42; n < 42 + 2 * rounds; ++n)
            expected << QString("%1").arg(n, 5, 10, QChar('0'));
        QCOMPARE(numbers, expected);
        // No receipt number repeats in seatallot.
        QCOMPARE(count("select count(distinct frecno) from seatallot"), 2 * rounds);
        // The counter in control advanced once per receipt: 41 + 4 = 45 for two rounds.
        QCOMPARE(value("select frecno from control").toInt(), 41 + 2 * rounds);
        QCOMPARE(count("select count(*) from student where ffeepaid = 'T'"), 2 * rounds);
    }

    void oneCandidateIsPaidOnce()
    {
        const Candidate c = numbered(0);
        const qint64 row = addAllotted(c);
        // The same candidate with different instrument numbers, so the stored fddno shows which
        // counter won.
        const Round r = twoCounters(requestFor(c, "111111"), requestFor(c, "222222"), true);
        QCOMPARE(r.errors, 0);
        QVERIFY(r.atTheCheck >= 1);   // the one who pays gets there
        const bool aPaid = r.a.kind == FeeOutcome::Kind::Paid;
        const FeeOutcome &paid = aPaid ? r.a : r.b;
        const FeeOutcome &refused = aPaid ? r.b : r.a;
        QCOMPARE(int(paid.kind), int(FeeOutcome::Kind::Paid));
        QCOMPARE(int(refused.kind), int(FeeOutcome::Kind::AlreadyPaid));
        // The one payment took 00042, and the refused counter used up no number, so control stays
        // at 42.
        QCOMPARE(rowValue(row, "frecno"), QString("00042"));
        QCOMPARE(value("select frecno from control").toInt(), 42);
        QCOMPARE(value("select fddno from studfee").toString(), aPaid ? QString("111111") : QString("222222"));
    }
};

QTEST_MAIN(TestFeeRace)
#include "test_fee_race.moc"
