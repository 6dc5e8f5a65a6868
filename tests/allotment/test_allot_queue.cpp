// The merit queue across centres: the wait screen of this counter polls while other
// counters, on connections of their own and at other centres, verify, hold, suspend
// and allot the candidates ahead; ties go one at a time; Exit clears the desk.
#include "AllotFixture.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/FrmWait.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/PrivateServer.h"
#include <QComboBox>
#include <algorithm>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AllotFixture;

namespace {

const QString QueueRead = QueueHeadColumns();

QString waitTag(const Candidate &c)
{
    return c.rank.toString() + "*BTECH*" + c.examRegNo + "*" + c.appNo;
}

QString status(const QString &doing, const QString &where)
{
    return "Please wait...\r\n" + doing + "\r\nat " + where;
}

// Another counter allots `c` the first GM seat of CSE at E001.
AllotOutcome allotElsewhere(DbConnection &db, const Candidate &c, const QString &centre)
{
    AllotRequest r;
    r.key = c.key();
    r.program = "CSE";
    r.college = "E001";
    r.category = "GM";
    r.reserve = "G";
    r.shift = "1st Shift";
    r.station = station(centre);
    return AllotSeat(db, r);
}

} // namespace

class TestAllotQueue : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    Candidate m_mine = numbered(20);      // rank 120, at this centre

private:
    // A candidate of another centre ranked ahead of this one, and the wait screen's
    // first poll for this one.
    Candidate waitBehindAnotherCentre(FrmWait &wait)
    {
        Candidate ahead = numbered(10);
        ahead.centre = "MYSURU";
        addCandidate(ahead);
        SetTag(&wait, waitTag(m_mine));
        wait.poll();
        return ahead;
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        FrmWait::setTickMs(5);
        addSeat("CSE", "E001", "GM", "G", 10);
        addFees();
        addCandidate(m_mine);
    }
    void cleanup()
    {
        DbConnection::setStatementHook({});
        PrivateServer::ensureUp();
    }

    void betterRankedCandidateAtVerificationThenSelectionThenAllotted()
    {
        Candidate ahead = numbered(10);
        ahead.centre = "NORTH CAMPUS";
        ahead.fverify = QVariant();
        ahead.fverifydate = QVariant();
        addCandidate(ahead);
        auto northCounter = TestDb::openExtra();

        FrmWait wait(nullptr);
        SetTag(&wait, waitTag(m_mine));
        wait.poll();
        QVERIFY(!wait.released());
        QCOMPARE(wait.lbstatus->text(), status("Verification is in progress", "North Campus"));
        QCOMPARE(wait.txtrank->text(), QString("Rank : 110"));
        QCOMPARE(wait.windowTitle(), QString("00:00:00"));

        // Verified at his own centre.
        northCounter->execute("update student set fverify = 'T' where app_no = ?", {ahead.appNo});
        northCounter->execute("update seatallot set fverifydate = now() where fappno = ?", {ahead.appNo});
        wait.poll();
        QVERIFY(!wait.released());
        QCOMPARE(wait.lbstatus->text(), status("Seat selection is in progress", "North Campus"));

        // Allotted there: this candidate heads the queue now.
        QCOMPARE(int(allotElsewhere(*northCounter, ahead, "NORTH CAMPUS").kind), int(AllotOutcome::Kind::Allotted));
        wait.poll();
        QVERIFY(wait.released());
        QVERIFY(m_rec->boxes.isEmpty());
    }

    void headLeavesTheQueue_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("held") << "update student set fhold = 'T' where app_no = ?";
        QTest::newRow("suspended") << "update student set fsuspend = 'T' where app_no = ?";
        QTest::newRow("registration closed") << "update seatallot set fcanceldate = now() where fappno = ?";
        QTest::newRow("given a college") << "update student set fcollcode = 'E002' where app_no = ?";
        // Never served without a rank: he must not hold up everyone behind him.
        QTest::newRow("rank cleared") << "update student set frank = null where app_no = ?";
    }
    void headLeavesTheQueue()
    {
        QFETCH(QString, change);
        FrmWait wait(nullptr);
        const Candidate ahead = waitBehindAnotherCentre(wait);
        QVERIFY(!wait.released());
        TestDb::openExtra()->execute(change, {ahead.appNo});
        wait.poll();
        QVERIFY(wait.released());
    }

    // The link goes while the screen waits: killed, the next poll reconnects quietly;
    // the server stopped under it, one box until it is back. Either way, within two
    // polls of its reading again the screen releases him once the one ahead has left.
    void aLostLinkIsMendedByTheNextPoll_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("boxes");
        QTest::newRow("connection killed") << false << 0;
        QTest::newRow("server restarted") << true << 1;
    }
    void aLostLinkIsMendedByTheNextPoll()
    {
        QFETCH(bool, restart);
        QFETCH(int, boxes);
        FrmWait wait(nullptr);
        const Candidate ahead = waitBehindAnotherCentre(wait);
        QVERIFY(!wait.released());

        PrivateServer::UpAgain upAgain;
        QString why;
        if (restart) {
            QVERIFY2(PrivateServer::stop(&why), qPrintable(why));
            for (int i = 0; i < 3; ++i)
                wait.poll();
            QVERIFY(!wait.released());
            QVERIFY2(PrivateServer::start(&why), qPrintable(why));
        } else {
            QVERIFY(TestDb::cutLinkNow());
        }
        TestDb::openExtra()->execute("update student set fhold = 'T' where app_no = ?", {ahead.appNo});
        for (int i = 0; i < 2 && !wait.released(); ++i)
            wait.poll();
        QVERIFY(wait.released());
        QCOMPARE(m_rec->boxes.size(), boxes);
        for (const Msg::Request &box : m_rec->boxes)
            QVERIFY2(!box.text.contains("Connection not open"), qPrintable(box.text));
    }

    void equalRanksAreReleasedOneAtATimeInRegistrationOrder()
    {
        Candidate first = numbered(10), second = numbered(11);
        second.rank = first.rank;
        second.centre = "MYSURU";
        addCandidate(first);
        addCandidate(second);
        FrmWait waitFirst(nullptr), waitSecond(nullptr);
        SetTag(&waitFirst, waitTag(first));
        SetTag(&waitSecond, waitTag(second));
        waitSecond.poll();
        QVERIFY(!waitSecond.released());
        QCOMPARE(waitSecond.txtrank->text(), QString("Rank : 110"));
        waitFirst.poll();
        QVERIFY(waitFirst.released());
        waitSecond.poll();
        QVERIFY(!waitSecond.released());

        auto other = TestDb::openExtra();
        QCOMPARE(int(allotElsewhere(*other, first, "BENGALURU").kind), int(AllotOutcome::Kind::Allotted));
        waitSecond.poll();
        QVERIFY(waitSecond.released());
    }

    // The rank box blinks once a second, blue while another heads the queue and green
    // at the release: the Exit button under the operator's pointer and the texts keep
    // their places through every blink.
    void theRankBoxBlinksInPlace()
    {
        FrmWait wait(nullptr);
        wait.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wait));
        struct Places {
            bool rankShown;
            QRect exit, status, rank;
        };
        QList<Places> seen;
        const auto place = [&wait](const QWidget *w) { return QRect(w->mapTo(&wait, QPoint()), w->size()); };
        const auto look = [&] {
            QCoreApplication::sendPostedEvents();   // the layout's answer to a shown or hidden box
            seen.append({wait.txtrank->isVisible(), place(wait.cmd0), place(wait.lbstatus), place(wait.txtrank)});
        };
        Pause::install([&](int) { look(); });
        const Candidate ahead = waitBehindAnotherCentre(wait);
        look();
        TestDb::openExtra()->execute("update student set fhold = 'T' where app_no = ?", {ahead.appNo});
        wait.poll();
        look();
        MessageRecorder::install();
        QVERIFY(wait.released());

        // The box was seen hidden and shown.
        const auto shown = std::find_if(seen.begin(), seen.end(), [](const Places &p) { return p.rankShown; });
        QVERIFY(shown != seen.end());
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](const Places &p) { return !p.rankShown; }));
        for (const Places &p : seen) {
            QCOMPARE(p.exit, shown->exit);
            QCOMPARE(p.status, shown->status);
            if (p.rankShown)
                QCOMPARE(p.rank, shown->rank);
        }
    }

    void emptyQueueIsReportedOncePerSpell()
    {
        FrmWait wait(nullptr);
        SetTag(&wait, waitTag(m_mine));
        Db().execute("update student set fhold = 'T' where app_no = ?", {m_mine.appNo});
        for (int i = 0; i < 3; ++i)
            wait.poll();
        QCOMPARE(m_rec->texts(), QStringList{"Error in seat allotment"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Critical);
        Db().execute("update student set fhold = null where app_no = ?", {m_mine.appNo});
        wait.poll();
        QVERIFY(wait.released());
    }

    void aPollNeverRunsInsideAnotherAndNoneAfterClosing()
    {
        Candidate ahead = numbered(10);
        addCandidate(ahead);
        FrmWait wait(nullptr);
        SetTag(&wait, waitTag(m_mine));
        // Waits that let the fast timer tick meanwhile, and a tick that arrives inside one.
        int depth = 0, readsInsideAWait = 0, reads = 0;
        Pause::install([&](int) {
            ++depth;
            wait.poll();
            QTest::qWait(30);
            --depth;
        });
        DbConnection::setStatementHook([&](const QString &sql) {
            if (!sql.contains(QueueRead))
                return;
            ++reads;
            readsInsideAWait += depth > 0;
        });
        QTimer::singleShot(200, &wait, [&] { wait.cmd0->click(); });
        wait.exec();
        QVERIFY(!wait.released());
        QVERIFY(reads >= 2);
        QCOMPARE(readsInsideAWait, 0);
        // Closed but not yet unloaded: no tick reads the queue any more.
        const int readsAtClose = reads;
        QTest::qWait(50);
        QCOMPARE(reads, readsAtClose);
        MessageRecorder::install();
    }

    void releaseBuildsTheGridAndUsesTheHandOff()
    {
        auto desk = openDesk();
        SetTag(desk.get(), m_mine.examRegNo + "," + m_mine.appNo);
        desk->activated();
        pickProgram(*desk, "CSE");
        waitAndExitAfter(*desk, -1);
        QCOMPARE(Tag(desk.get()), QString());
        QCOMPARE(desk->released().key, m_mine.key());
        QCOMPARE(desk->MSF->rows(), 2);
        QCOMPARE(desk->MSF->cols(), 3);
        QCOMPARE(desk->MSF->textMatrix(1, 2), QString("10"));
        QCOMPARE(QApplication::focusWidget(), desk->MSF);
    }

    void exitClearsTheDesk()
    {
        addCandidate(numbered(10));
        auto desk = openDesk();
        SetTag(desk.get(), m_mine.examRegNo + "," + m_mine.appNo);
        desk->activated();
        pickProgram(*desk, "CSE");
        waitAndExitAfter(*desk, 30);
        QCOMPARE(Tag(desk.get()), QString());
        QCOMPARE(desk->text[0]->text(), QString());
        QCOMPARE(desk->text[2]->text(), QString());
        QCOMPARE(desk->cmb[0]->currentIndex(), -1);
        QCOMPARE(desk->MSF->cols(), 0);
        QVERIFY(desk->released().key.appNo.isEmpty());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        // The hand-off was used up: a later activation looks nobody up.
        desk->activated();
        QCOMPARE(desk->text[2]->text(), QString());
        QVERIFY(m_rec->boxes.isEmpty());
    }

    void waitScreenAtRealSpeed()
    {
        Pause::install({});
        FrmWait::setTickMs(1000);
        auto desk = openDesk();
        callUp(*desk, m_mine);
        QElapsedTimer t;
        t.start();
        desk->startWait();
        const qint64 ms = t.elapsed();
        MessageRecorder::install();
        // One tick, then three seconds of "Select your seat".
        QVERIFY2(ms >= 3900 && ms < 6500, qPrintable(QString::number(ms)));
        QCOMPARE(desk->MSF->textMatrix(1, 2), QString("10"));
    }
};

QTEST_MAIN(TestAllotQueue)
#include "test_allot_queue.moc"
