// Every board after a lost link: its connection killed from another session, or the
// server stopped under it and started again. One box per outage; the board keeps
// running and shows what changed meanwhile as soon as it reads again; the
// college-wise board's live panel closes it, as it does on any error.
#include "BoardFixture.h"
#include "boards/FrmDisplay.h"
#include "boards/FrmDisplay2.h"
#include "boards/FrmDisplay4.h"
#include "boards/FrmDisplay5.h"
#include "common/RetiredConnections.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/PrivateServer.h"
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

using namespace BoardFixture;

namespace {

// Another counter's change, on a connection of its own: the run's connection is the
// board's to reopen, never the test's.
void meanwhile(const QString &sql) { TestDb::openExtra()->execute(sql); }

// Rank 7 joins the waiting list behind the head, who stays the same.
void rankSevenWaits()
{
    meanwhile("insert into student (app_no, fexamregno, frank, fname, fsubcode, fregister)"
              " values ('A7', 'D7', 7, 'RAVI', 'BTECH', 'T')");
    meanwhile("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace)"
              " values ('A7', 'D7', 7, 'BTECH', 'R1', now(), 'BENGALURU')");
}

// The head's name is corrected, rank 7 joins behind him and a seat is taken.
void queueAndSeatsChange()
{
    meanwhile("update student set fname = 'USHA' where fexamregno = 'D5'");
    rankSevenWaits();
    meanwhile("update seatmatrix set fpendseats = 3");
}

QString nextLine(SeatBoardWindow &b) { return b.c.txtallot[6]->text(); }

std::unique_ptr<ProgramBoard> programBoard(const QString &kind)
{
    if (kind == "Display-1")
        return std::make_unique<FrmDisplay4>();
    if (kind == "Display-2")
        return std::make_unique<FrmDisplay1>();
    return std::make_unique<FrmDisplay>();
}

// Rows 2 to 6 of a counter column, non-empty cells only.
QStringList ranksOf(const FlexGrid *g, int col)
{
    QStringList out;
    for (int r = 2; r < 7 && r < g->rows(); ++r)
        if (!g->textMatrix(r, col).isEmpty())
            out << g->textMatrix(r, col);
    return out;
}

} // namespace

class TestBoardLostLink : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;
    int m_cuts = 0;   // cuts that fired in this case

    // Takes the link away: killed at the board's next read ("kill"), a planned cut that
    // fails the test in cleanup() should it never fire, or the server stopped ("restart").
    void takeAway(const QString &outage)
    {
        if (outage == "kill") {
            TestDb::cutLinkBefore("select");
            return;
        }
        QString why;
        QVERIFY2(PrivateServer::stop(&why), qPrintable(why));
    }

    void bringBack(const QString &outage)
    {
        // A killed link was killed: the server dropped the board's session.
        if (outage == "kill") {
            QCOMPARE(TestDb::cutsFired(), ++m_cuts);
            return;
        }
        QString why;
        QVERIFY2(PrivateServer::start(&why), qPrintable(why));
    }

    // Every box so far was the lost link itself (or the board's own message), never
    // the driver's "Connection not open".
    void checkBoxes(int expected, const QString &ownMessage = QString())
    {
        QCOMPARE(m_rec->boxes.size(), expected);
        static const QRegularExpression lostLink(QStringLiteral(" (2006|2013)$"));
        for (const Msg::Request &box : m_rec->boxes) {
            QVERIFY2(box.text == ownMessage || lostLink.match(box.text).hasMatch(), qPrintable(box.text));
            QCOMPARE(box.icon, Msg::Icon::Warning);
        }
    }

private slots:
    void init()
    {
        m_rec = openFreshDatabase();
        m_cuts = 0;
        setControl("m", 1, "SITTING ARRANGEMENT", 5, 5);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "GOVT COLLEGE", "BENGALURU");
        addSeat("BTCSE", "E001", "GM", "G", 4);
        addCandidate(candidate(5));
        addCandidate(candidate(6));
    }
    void cleanup()
    {
        PrivateServer::ensureUp();
        TestDb::clearCuts();
    }

    // The programwise boards: whichever part reads first after the link went shows the
    // one box; the other part and the next reads reconnect and show fresh data.
    void programwiseBoards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outage");
        QTest::addColumn<QString>("first");
        for (const char *kind : {"Display-1", "Display-2", "unopened"})
            for (const char *outage : {"kill", "restart"})
                for (const char *first : {"panel", "pass"})
                    QTest::addRow("%s, %s, %s first", kind, outage, first) << kind << outage << first;
    }
    void programwiseBoards()
    {
        QFETCH(QString, kind);
        QFETCH(QString, outage);
        QFETCH(QString, first);
        auto board = programBoard(kind);
        auto panel = [&] { board->Timer2_Timer(); };
        auto pass = [&] { board->Display_Seats(); };
        auto firstRead = first == "panel" ? std::function<void()>(panel) : std::function<void()>(pass);
        auto otherRead = first == "panel" ? std::function<void()>(pass) : std::function<void()>(panel);
        panel();
        pass();
        QVERIFY(nextLine(*board).contains("ASHA"));
        QCOMPARE(board->c.MSF->textMatrix(1, 3), QString("4"));
        checkBoxes(0);

        PrivateServer::UpAgain upAgain;
        const int kept = RetiredConnections::count();
        if (outage == "kill")
            queueAndSeatsChange();
        takeAway(outage);
        firstRead();
        checkBoxes(1);
        if (outage == "restart") {
            // Down: every read fails, the same outage, no further box.
            for (int i = 0; i < 3; ++i) {
                otherRead();
                firstRead();
            }
            checkBoxes(1);
            QVERIFY(nextLine(*board).contains("ASHA"));
            // The failed reopens are not kept: only the lost connection may still be held.
            QVERIFY(RetiredConnections::count() <= kept + 1);
        }
        bringBack(outage);
        if (outage == "restart")
            queueAndSeatsChange();
        // The first refresh of each part that reaches the server shows what changed,
        // the ranks list included although the same candidate heads the queue.
        otherRead();
        firstRead();
        QVERIFY2(nextLine(*board).contains("USHA"), qPrintable(nextLine(*board)));
        QCOMPARE(board->c.MSF->textMatrix(1, 3), QString("3"));
        if (kind != "unopened")
            QCOMPARE(board->c.MSF1->textMatrix(3, 0), QString("0007 - Bengaluru "));
        QVERIFY(!board->clock.closed());
        checkBoxes(1);
    }

    // Two outages with good reads between them: each is an outage of its own, with its
    // one box, and after each the first good refresh shows the head as he is now and
    // draws the ranks list again, although the same candidate heads the queue. The
    // panel meets the first outage, the pass the second.
    void twoOutagesOneAfterTheOther_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outage");
        for (const char *kind : {"Display-1", "Display-2", "unopened"})
            for (const char *outage : {"kill", "restart"})
                QTest::addRow("%s, %s", kind, outage) << kind << outage;
    }
    void twoOutagesOneAfterTheOther()
    {
        QFETCH(QString, kind);
        QFETCH(QString, outage);
        auto board = programBoard(kind);
        board->Timer2_Timer();
        board->Display_Seats();
        QVERIFY(nextLine(*board).contains("ASHA"));
        PrivateServer::UpAgain upAgain;
        const QStringList names{"USHA", "MEENA"};
        for (int round = 1; round <= 2; ++round) {
            const QString name = names[round - 1];
            const QString rank = QString::number(6 + round);   // joins behind the head
            takeAway(outage);
            if (round == 1)
                board->Timer2_Timer();
            else
                board->Display_Seats();
            checkBoxes(round);
            bringBack(outage);
            meanwhile("update student set fname = '" + name + "' where fexamregno = 'D5'");
            meanwhile("insert into student (app_no, fexamregno, frank, fname, fsubcode, fregister) values ('A" + rank +
                      "', 'D" + rank + "', " + rank + ", 'RAVI', 'BTECH', 'T')");
            meanwhile("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace)"
                      " values ('A" + rank + "', 'D" + rank + "', " + rank + ", 'BTECH', 'R1', now(), 'BENGALURU')");
            board->Display_Seats();
            board->Timer2_Timer();
            QVERIFY2(nextLine(*board).contains(name), qPrintable(QString("outage %1: %2").arg(round).arg(nextLine(*board))));
            if (kind != "unopened")
                QCOMPARE(board->c.MSF1->textMatrix(2 + round, 0), QString("000" + rank + " - Bengaluru "));
            checkBoxes(round);
            QVERIFY(!board->clock.closed());
        }
    }

    // The college-wise board: its pass reconnects and starts again, a second loss in a
    // pass is "Check for Network Connection!!"; its live panel closes it on a lost link
    // (one box for the outage). A board opened afterwards fills.
    void collegewiseBoard_data()
    {
        QTest::addColumn<QString>("outage");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("closes");
        QTest::newRow("kill, panel first") << "kill" << "panel" << 1 << true;
        QTest::newRow("kill, pass first") << "kill" << "pass" << 0 << false;
        QTest::newRow("restart, panel first") << "restart" << "panel" << 1 << true;
        QTest::newRow("restart, pass first") << "restart" << "pass" << 1 << true;
    }
    void collegewiseBoard()
    {
        QFETCH(QString, outage);
        QFETCH(QString, first);
        QFETCH(int, boxes);
        QFETCH(bool, closes);
        const QString network = QStringLiteral("Check for Network Connection!!");
        {
            FrmDisplay5 board;
            board.Timer2_Timer();
            QVERIFY(board.Display_Seats());
            QCOMPARE(board.c.MSF->textMatrix(1, 2), QString("4"));

            PrivateServer::UpAgain upAgain;
            if (outage == "kill")
                queueAndSeatsChange();
            takeAway(outage);
            if (first == "pass")
                board.Display_Seats();
            board.Timer2_Timer();
            checkBoxes(boxes, network);
            QCOMPARE(board.clock.closed(), closes);
            if (!closes) {
                // Reconnected within the pass: the pages and the panel are fresh.
                QCOMPARE(board.c.MSF->textMatrix(1, 2), QString("3"));
                QVERIFY(nextLine(board).contains("USHA"));
            }
            bringBack(outage);
            if (outage == "restart")
                queueAndSeatsChange();
        }
        // Boards chosen afterwards read at once: this one, and the counter board.
        FrmDisplay5 again;
        again.Timer2_Timer();
        QVERIFY(again.Display_Seats());
        QVERIFY(nextLine(again).contains("USHA"));
        QCOMPARE(again.c.MSF->textMatrix(1, 2), QString("3"));
        FrmDisplay2 counters;
        QCOMPARE(counters.lblheader->text(), QString("SITTING ARRANGEMENT"));
        counters.Timer1_Timer();
        QCOMPARE(ranksOf(counters.MSF, 1), QStringList({"7"}));
        checkBoxes(boxes, network);
    }

    // The counter board, opened before the link went or while it is gone: one box, then
    // its header and a drawing of the waiting list as it is now, although the head of
    // the queue is the same.
    void counterBoard_data()
    {
        QTest::addColumn<QString>("outage");
        QTest::addColumn<bool>("openedBefore");
        for (const char *outage : {"kill", "restart"}) {
            QTest::addRow("%s, opened before", outage) << outage << true;
            QTest::addRow("%s, opened after", outage) << outage << false;
        }
    }
    void counterBoard()
    {
        QFETCH(QString, outage);
        QFETCH(bool, openedBefore);
        std::unique_ptr<FrmDisplay2> board;
        if (openedBefore) {
            board = std::make_unique<FrmDisplay2>();
            board->Timer1_Timer();
            QCOMPARE(ranksOf(board->MSF, 4), QStringList({"5"}));
        }
        PrivateServer::UpAgain upAgain;
        if (outage == "kill")
            rankSevenWaits();
        takeAway(outage);
        if (!openedBefore) {
            board = std::make_unique<FrmDisplay2>();
            QCOMPARE(board->lblheader->text(), QString());
        }
        // Stopped, every check fails until the server is back; killed, the board opened
        // before meets the cut at its next check (the one opened after met it at load).
        const int failing = outage == "restart" ? 3 : (openedBefore ? 1 : 0);
        for (int i = 0; i < failing; ++i)
            board->Timer1_Timer();
        checkBoxes(1);
        bringBack(outage);
        if (outage == "restart")
            rankSevenWaits();
        board->Timer1_Timer();
        QCOMPARE(board->lblheader->text(), QString("SITTING ARRANGEMENT"));
        QCOMPARE(ranksOf(board->MSF, 1), QStringList({"7"}));
        QCOMPARE(ranksOf(board->MSF, 4), QStringList({"5"}));
        QCOMPARE(board->LastNextId, QString("D5"));
        checkBoxes(1);
    }
};

QTEST_MAIN(TestBoardLostLink)
#include "test_board_lost_link.moc"
