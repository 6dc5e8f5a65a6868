// Counters allotting at the same moment, each on a connection of its own: the last
// seat goes to one of them, the next number to one of them, and a short stress run of
// eight counters and 500 candidates keeps every count and number sound.
#include "AllotFixture.h"
#include "AllotStress.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "seats/SeatMovements.h"
#include <QtTest>
#include <latch>
#include <thread>

using namespace AllotFixture;

namespace {

// Runs `work` on two fresh connections at once; each result as the work returns it.
template <typename Work>
std::pair<AllotOutcome, AllotOutcome> together(Work work)
{
    // Each thread gets its own connection. The latch of two holds both threads until both have
    // arrived, so the two calls of `work` start as close together as possible.
    auto a = TestDb::openExtra(), b = TestDb::openExtra();
    std::latch start(2);
    AllotOutcome outA, outB;
    // A DbError thrown by `work` becomes the outcome's message. A refusal that throws then reads
    // like any other refusal, and no exception leaves the thread, where it would call
    // std::terminate.
    auto one = [&](DbConnection &db, int which, AllotOutcome &out) {
        start.arrive_and_wait();
        try {
            out = work(db, which);
        } catch (const DbError &e) {
            out.message = e.description();
        }
    };
    std::thread ta(one, std::ref(*a), 0, std::ref(outA));
    std::thread tb(one, std::ref(*b), 1, std::ref(outB));
    // Both threads are joined before returning because they write through references to outA,
    // outB, the connections and the latch, which all live in this frame.
    ta.join();
    tb.join();
    return {outA, outB};
}

} // namespace

class TestAllotRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    // Every slot starts from the fixture's data, and the multi-round slots also reset again at the
    // top of each round.
    void init() { resetData(); }

    void twoCountersForTheLastSeat()
    {
        const int rounds = 6;
        // A race may not show on a single try, so the same two-counter contest runs six times,
        // each from fresh data.
        for (int round = 0; round < rounds; ++round) {
            resetData();
            const Candidate a = numbered(1), b = numbered(2);
            addCandidate(a);
            addCandidate(b);
            addSeat("CSE", "E001", "GM", "G", 1);
            const auto [outA, outB] = together([&](DbConnection &db, int which) {
                return AllotSeat(db, requestFor(which ? b : a, "E001"));
            });
            // Each comparison adds 0 or 1, so a sum of exactly 1 means one winner, never both and
            // never neither.
            const int won = (outA.kind == AllotOutcome::Kind::Allotted) + (outB.kind == AllotOutcome::Kind::Allotted);
            QCOMPARE(won, 1);
            const AllotOutcome &lost = outA.kind == AllotOutcome::Kind::Allotted ? outB : outA;
            QCOMPARE(int(lost.kind), int(AllotOutcome::Kind::NoSeat));
            // 0/3 is the end state twoTakesOfTheLastSeat reaches from 1/2 with a single take: the
            // pending seat is spent once, not twice.
            QCOMPARE(value("select concat(fpendseats, '/', fallotseats) from seatmatrix").toString(), QString("0/3"));
            QCOMPARE(count("select count(*) from seatallot where fallotno is not null"), 1);
            QCOMPARE(count("select count(*) from student where fcollcode is not null"), 1);
            // control's number moved only once, so the losing counter issued no allotment number.
            QCOMPARE(value("select fallotno from control"), QVariant(1));
        }
    }

    void twoCountersForTheNextNumber()
    {
        const int rounds = 6;
        for (int round = 0; round < rounds; ++round) {
            resetData();
            const Candidate a = numbered(1), b = numbered(2);
            addCandidate(a);
            addCandidate(b);
            addSeat("CSE", "E001", "GM", "G", 5);
            addSeat("CSE", "E002", "GM", "G", 5);
            const auto [outA, outB] = together([&](DbConnection &db, int which) {
                // Each candidate asks for a different college with five seats, so neither counter
                // lacks a seat. They contend only for control's next allotment number.
                return AllotSeat(db, requestFor(which ? b : a, which ? "E002" : "E001"));
            });
            QCOMPARE(int(outA.kind), int(AllotOutcome::Kind::Allotted));
            QCOMPARE(int(outB.kind), int(AllotOutcome::Kind::Allotted));
            // Two different numbers together with control at 2 show that no number was repeated or
            // skipped.
            QVERIFY(outA.number != outB.number);
            QCOMPARE(count("select count(distinct fallotno) from seatallot where fallotno is not null"), 2);
            QCOMPARE(value("select fallotno from control"), QVariant(2));
        }
    }

    void twoCountersForOneCandidate()
    {
        for (int round = 0; round < 4; ++round) {
            resetData();
            const Candidate a = numbered(1);
            addCandidate(a);
            addSeat("CSE", "E001", "GM", "G", 5);
            addSeat("CSE", "E002", "GM", "G", 5);
            const auto [outA, outB] = together([&](DbConnection &db, int which) {
                // The same candidate is asked for at two colleges. Only one allotment may stand,
                // and the other counter must be refused with the already-allotted message.
                return AllotSeat(db, requestFor(a, which ? "E002" : "E001"));
            });
            QCOMPARE((outA.kind == AllotOutcome::Kind::Allotted) + (outB.kind == AllotOutcome::Kind::Allotted), 1);
            const AllotOutcome &lost = outA.kind == AllotOutcome::Kind::Allotted ? outB : outA;
            QCOMPARE(lost.message, QString("Seat allottment is already done for this candidate!!"));
            QCOMPARE(count("select sum(fallotseats) from seatmatrix"), 5);
            QCOMPARE(value("select fallotno from control"), QVariant(1));
        }
    }

    // The seat movement on its own guards the last seat: of two takes, one changes it.
    void twoTakesOfTheLastSeat()
    {
        addSeat("CSE", "E001", "GM", "G", 1);
        const SeatKey seat{"BTECH", "CSE", "E001", "GM", "G", "1st Shift"};
        for (int round = 0; round < 4; ++round) {
            // Only the seat row matters here, so each round puts back one pending seat instead of
            // resetting all data. take returns 1 or 0, so a sum of 1 means exactly one take
            // changed the row.
            Db().execute("update seatmatrix set fpendseats = 1, fallotseats = 2");
            const auto [a, b] = together([&](DbConnection &db, int) {
                Transaction tx(db);
                AllotOutcome out;
                out.number = QString::number(SeatMovements::take(db, seat));
                tx.commit();
                return out;
            });
            QCOMPARE(a.number.toInt() + b.number.toInt(), 1);
            QCOMPARE(value("select concat(fpendseats, '/', fallotseats) from seatmatrix").toString(), QString("0/3"));
        }
        // With no pending count at all, take changes nothing and reports 0.
        Db().execute("update seatmatrix set fpendseats = null");
        QCOMPARE(SeatMovements::take(Db(), seat), 0);
    }

    void stressRun()
    {
        AllotStress::Config config;   // 8 counters, 500 candidates, 400 seats + released ones
        AllotStress::prepare(Db(), config);
        const AllotStress::Result result = AllotStress::run([] { return TestDb::openExtra(); }, config);
        qInfo("stress: %d allotted, %d refused, %d deadlock reruns, %lld ms", result.allotted, result.refused,
              result.reruns, result.ms);
        const QStringList broken = AllotStress::violations(Db(), config, result);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
        // Each candidate ends either allotted or refused, so no attempt is lost, even after
        // deadlock reruns.
        QCOMPARE(result.allotted + result.refused, config.candidates);
        // 400 seats, and one more for each casual-round candidate served before they ran out.
        QVERIFY(result.allotted > 400 && result.allotted <= 450);
        // The run only ends with every pending seat in the matrix used up.
        QCOMPARE(count("select sum(fpendseats) from seatmatrix"), 0);
    }
};

QTEST_MAIN(TestAllotRace)
#include "test_allot_race.moc"
