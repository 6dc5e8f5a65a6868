// Two counters registering at the same moment: one candidate is registered once, and
// two different candidates are both registered.
#include "fixtures/RegisterDeskFixture.h"
#include "registration/FrmRegisterWrites.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "support/TestDb.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <latch>
#include <thread>

using namespace RegisterDeskFixture;

namespace {

// Builds what the other counter submits for candidate c: a rank window of 1 to 500, wide enough
// for the ranks numbered() gives, and one instrument row of type "D" for 1000 with the given
// number. The number shows in studfee which counter's instruments were stored.
RegisterRequest requestFor(const Candidate &c, const QString &number)
{
    RegisterRequest r;
    r.key = {c.appNo, c.examRegNo};
    r.fromRank = "1";
    r.toRank = "500";
    Instrument in;
    in.row = 1;
    in.type = "D";
    in.number = number;
    in.date = "2025-05-01";
    in.bank = "CANARA BANK";
    in.amount = 1000;
    r.instruments = {in};
    return r;
}

// Gives each index its own keys and rank: i = 3 yields appNo "300003", examRegNo "DV30000003" (the
// index padded with zeros to seven digits) and rank 13.
Candidate numbered(int i)
{
    Candidate c;
    c.appNo = QString::number(300000 + i);
    c.examRegNo = QString("DV3%1").arg(i, 7, 10, QChar('0'));
    c.rank = 10 + i;
    return c;
}

// The candidate looked up at the desk with one complete instrument typed.
void findWithOneInstrument(Desk &d, const Candidate &c)
{
    d.find(c.appNo);
    // Grid columns 1 to 5 of row 1 take type, number, date, bank and amount in that order, with
    // the date typed as dd/mm/yyyy.
    const QStringList cells{"D", "111111", "01/05/2025", "CANARA BANK", "1000"};
    for (int col = 1; col <= cells.size(); ++col)
        d.w->spread->setText(col, 1, cells[col - 1]);
}

} // namespace

class TestRegisterRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initRun(); }
    void init() { resetData(); }
    // The statement hook is set through a static call, so it is emptied after each test so that it
    // cannot fire during the next one.
    void cleanup() { DbConnection::setStatementHook({}); }

    void secondCounterRegistersBetweenTheReReadAndTheWrite()
    {
        Candidate c;
        addCandidate(c);
        Desk d;
        findWithOneInstrument(d, c);

        // The other counter registers him just before this counter's guarded update.
        auto other = TestDb::openExtra();
        RegisterOutcome otherOutcome;
        bool fired = false;
        // Runs before each SQL statement. On the first statement that starts the desk's update of
        // fregister, it registers the same candidate over a second connection with instrument
        // "999999". fired is set before that nested call, so a matching statement from the other
        // counter that passes through the hook does not start a second registration.
        DbConnection::setStatementHook([&](const QString &sql) {
            if (fired || !sql.startsWith("update student set fregister = 'T'"))
                return;
            fired = true;
            otherOutcome = RegisterCandidate(*other, requestFor(c, "999999"));
        });
        d.msgs->clear();
        d.w->cmd[0]->click();

        // The other counter wins. The desk refuses and empties its id box, and one seatallot row
        // exists. studfee holds only "999999", under the queue number the other counter received,
        // and none of the desk's "111111".
        QCOMPARE(int(otherOutcome.kind), int(RegisterOutcome::Kind::Registered));
        QCOMPARE(d.msgs->texts(), QStringList{"Registration already done for this candidate!!"});
        QCOMPARE(d.w->text[0]->text(), QString());
        QCOMPARE(count("select count(*) from seatallot"), 1);
        QCOMPARE(value("select group_concat(fddno) from studfee").toString(), QString("999999"));
        QCOMPARE(value("select fregcode from studfee").toString(),
                 QString::number(otherOutcome.queueNumber));
    }

    // Suspended from another counter after the re-read, before the guarded update:
    // refused as suspended, nothing registered.
    void suspendedBetweenTheReReadAndTheWrite()
    {
        Candidate c;
        addCandidate(c);
        Desk d;
        findWithOneInstrument(d, c);
        auto other = TestDb::openExtra();
        bool fired = false;
        DbConnection::setStatementHook([&](const QString &sql) {
            if (fired || !sql.startsWith("update student set fregister = 'T'"))
                return;
            fired = true;
            other->execute("update student set fsuspend = 'T'");
        });
        d.msgs->clear();
        d.w->cmd[0]->click();
        // Proves the suspension was written during the click, after the desk's re-read, rather
        // than before it.
        QVERIFY(fired);
        QCOMPARE(d.msgs->texts(), QStringList{"Seat selection is suspended for the candidate!!"});
        QCOMPARE(value("select ifnull(fregister,'') from student").toString(), QString());
        QCOMPARE(count("select count(*) from seatallot"), 0);
        QCOMPARE(count("select count(*) from studfee"), 0);
    }

    void twoCountersAtOnce_data()
    {
        QTest::addColumn<bool>("sameCandidate");
        QTest::newRow("one candidate") << true;
        QTest::newRow("two candidates") << false;
    }
    void twoCountersAtOnce()
    {
        QFETCH(bool, sameCandidate);
        // Sixteen candidates are added up front. Round r uses candidates 2r and 2r+1, or candidate
        // 2r on both counters when sameCandidate is set.
        const int rounds = 8;
        for (int i = 0; i < 2 * rounds; ++i)
            addCandidate(numbered(i));
        int registered = 0, refused = 0, failed = 0;
        for (int round = 0; round < rounds; ++round) {
            const Candidate a = numbered(2 * round);
            const Candidate b = sameCandidate ? a : numbered(2 * round + 1);
            auto first = TestDb::openExtra();
            auto second = TestDb::openExtra();
            // Both threads block in arrive_and_wait until the second one arrives, so the two
            // registrations start together on separate connections.
            std::latch start(2);
            RegisterOutcome outA, outB;
            // A DbError is caught inside the thread, because an exception leaving a std::thread
            // function calls std::terminate. Each thread counts into its own errors variable, so
            // no counter is shared between threads.
            auto counter = [&start](DbConnection &db, RegisterRequest req, RegisterOutcome &out, int &errors) {
                start.arrive_and_wait();
                try {
                    out = RegisterCandidate(db, req);
                } catch (const DbError &e) {
                    qWarning("%s", qPrintable(e.description()));
                    ++errors;
                }
            };
            int errorsA = 0, errorsB = 0;
            std::thread ta(counter, std::ref(*first), requestFor(a, "111111"), std::ref(outA), std::ref(errorsA));
            std::thread tb(counter, std::ref(*second), requestFor(b, "222222"), std::ref(outB), std::ref(errorsB));
            ta.join();
            tb.join();
            failed += errorsA + errorsB;
            for (const RegisterOutcome &o : {outA, outB}) {
                registered += o.kind == RegisterOutcome::Kind::Registered;
                refused += o.kind == RegisterOutcome::Kind::Refused;
            }
        }
        QCOMPARE(failed, 0);
        // Same candidate: in each round one counter registers and the other is refused, giving 8
        // and 8. Different candidates: all 16 register and none is refused. Each registration must
        // leave exactly one seatallot row, one studfee row and one fregister flag.
        QCOMPARE(registered, sameCandidate ? rounds : 2 * rounds);
        QCOMPARE(refused, sameCandidate ? rounds : 0);
        QCOMPARE(count("select count(*) from seatallot"), registered);
        QCOMPARE(count("select count(*) from studfee"), registered);
        QCOMPARE(count("select count(*) from student where fregister = 'T'"), registered);
    }
};

QTEST_MAIN(TestRegisterRace)
#include "test_register_race.moc"
