// Two counters verify two different candidates at the same moment, each for the first
// time: both delete and write a checklist of their own candidate. Neither may meet a
// deadlock or a lock-wait timeout, round after round.
#include "VerifyFixture.h"
#include "common/RunValues.h"
#include "verification/VerificationWrite.h"
#include <QThread>
#include <QtTest>
#include <barrier>
#include <mutex>
#include <thread>

using namespace VerifyFixture;

class TestVerifyTwoCounters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }

    void twoFirstTimeVerificationsSideBySide()
    {
        // Registered candidates lie between the two (their rows part the registration
        // index); no checklist row does, as where both are the newest to be verified.
        QList<Candidate> everyone;
        for (int i = 1; i <= 6; ++i) {
            Candidate c;
            c.appNo = QString::number(10000 + i);
            c.examRegNo = QString::number(20000 + i);
            c.rank = 10 + i;
            everyone << c;
            addCandidate(c);
        }
        const QList<Candidate> people{everyone.first(), everyone.last()};
        // Both counters have cleared their checklists before either writes its new one.
        DbConnection::setStatementHook([](const QString &sql) {
            if (sql.startsWith("insert into studdoc"))
                QThread::msleep(15);
        });
        const QList<ChecklistEntry> checklist{{"C01", "O", ""}, {"C02", "X", "copy"}, {"C03", "O", ""}};
        const int rounds = 60;
        std::barrier sync(2);
        std::mutex lock;
        QStringList failures;
        auto counter = [&](const Candidate &c) {
            auto db = TestDb::openExtra();
            VerificationRequest request;
            request.key = {c.appNo, c.examRegNo};
            VerificationCorrections &fix = request.corrections;
            fix.name = c.name;
            fix.gender = "Female";
            fix.father = c.father;
            fix.dob = "2006-03-15";
            fix.category = "GM";
            fix.scholarship = fix.staff = "No";
            request.verified = true;
            request.checklist = checklist;
            for (int round = 0; round < rounds; ++round) {
                sync.arrive_and_wait();   // the other counter has put its candidate back
                QString failure;
                try {
                    if (SubmitVerification(*db, request).kind != VerificationOutcome::Kind::Saved)
                        failure = "not saved";
                } catch (const DbError &e) {
                    failure = QString("%1 %2").arg(e.number()).arg(e.description());
                }
                if (!failure.isEmpty()) {
                    std::lock_guard<std::mutex> hold(lock);
                    failures << QString("%1 round %2: %3").arg(c.appNo).arg(round).arg(failure);
                }
                sync.arrive_and_wait();
                if (round + 1 == rounds)
                    break;
                // Unverified again, with no checklist: the next round is a first time too.
                db->execute("delete from studdoc where fappno = ?", {c.appNo});
                db->execute("update student set fverify = null where app_no = ?", {c.appNo});
                db->execute("update seatallot set fverifydate = null, fverifyuser = null, fverifyterm = null"
                            " where fappno = ?", {c.appNo});
            }
        };
        std::thread a(counter, people[0]), b(counter, people[1]);
        a.join();
        b.join();
        DbConnection::setStatementHook({});
        QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 of %2 steps failed, first: %3")
                                                    .arg(failures.size()).arg(2 * rounds).arg(failures.value(0))));
        for (const Candidate &c : people) {
            QCOMPARE(count("select count(*) from studdoc where fappno = ?", {c.appNo}), 3);
            QCOMPARE(value("select fverify from student where app_no = ?", {c.appNo}).toString(), QString("T"));
            QCOMPARE(count("select count(*) from seatallot where fappno = ? and fverifydate is not null", {c.appNo}), 1);
        }
    }
};

QTEST_MAIN(TestVerifyTwoCounters)
#include "test_verify_two_counters.moc"
