// The boards' page loops observed page by page through a sped-up pause service: what
// each held second shows, how long pages and announcements stay, the pass restart
// of the college-wise board after a lost link, and errors shown once.
#include "BoardFixture.h"
#include "boards/FrmDisplay1.h"
#include "boards/FrmDisplay4.h"
#include "boards/FrmDisplay5.h"
#include "boards/Marquee.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/StatementRecorder.h"
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

using namespace BoardFixture;

namespace {

// What a board shows during one held second.
QString snapshot(SeatBoardWindow &b)
{
    if (b.c.txtflash->isVisibleTo(&b))
        return QStringLiteral("announcement: ") + b.c.txtflash->toPlainText().simplified().left(24);
    int rows = 0;
    for (int r = 1; r < b.c.MSF->rows(); ++r)
        rows += b.c.MSF->textMatrix(r, 0).isEmpty() ? 0 : 1;
    return b.c.lblheader->text().simplified() + QStringLiteral(" | ") + b.c.MSF->textMatrix(1, 0) +
           QStringLiteral(" | rows ") + QString::number(rows);
}

// Runs `loop` with every second recorded; the board is closed after `seconds`.
// Consecutive equal seconds are counted together: "what xN".
QStringList observe(SeatBoardWindow &b, int seconds, const std::function<void()> &loop,
                    const std::function<QString(SeatBoardWindow &)> &shot = snapshot)
{
    QStringList seen;
    QString last;
    int count = 0, total = 0;
    auto flush = [&] {
        if (count)
            seen << last + QStringLiteral(" x") + QString::number(count);
    };
    Pause::install([&](int ms) {
        QCOMPARE(ms, 1000);
        const QString now = shot(b);
        if (now == last) {
            ++count;
        } else {
            flush();
            last = now;
            count = 1;
        }
        if (++total >= seconds)
            b.clock.close();
    });
    // A loop that never waits is stopped all the same (the test then fails, not hangs).
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [&b] { b.clock.close(); });
    stop.start(3000);
    loop();
    flush();
    Pause::install([](int) {});
    return seen;
}

} // namespace

class TestBoardPaging : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;

    static void programwiseSeats()
    {
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addProgram("BTME", "MECHANICAL");
        for (int i = 1; i <= 17; ++i) {
            const QString code = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
            addCollege(code, "COLLEGE " + code, "TOWN");
            addSeat("BTCSE", code, "GM", "G", i);
        }
        addSeat("BTME", "E001", "GM", "G", 1);
        addSeat("BTME", "E001", "GM", "H", 2);
    }

private slots:
    void init()
    {
        m_rec = openFreshDatabase();
    }

    // fdelay 3: each page 3 seconds, each announcement 6; 17 colleges give a page of
    // 16 and a page of 1; a college with RK and HK rows shows its code once.
    void display1PagesAndAnnouncements()
    {
        setControl("Seats are filling", 3);
        programwiseSeats();
        FrmDisplay4 board;
        const QStringList seen = observe(board, 3 * 3 + 12 + 3, [&] { board.runPageLoop(); });
        QCOMPARE(seen, QStringList({
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E001 | rows 16 x3",
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E017 | rows 1 x3",
                           "Program : BTME - MECHANICAL Shift : 1st Shift | E001 | rows 2 x3",
                           "announcement: Write down the college n x6",
                           "announcement: Any candidates can selec x6",
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E001 | rows 16 x3",
                       }));
        QCOMPARE(board.c.marquee->text(), QString("Seats are filling"));
        QCOMPARE(board.BoardDelay, 3);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // fdelay NULL: pages 5 seconds, the announcements pass at once.
    void display1WithoutDelay()
    {
        setControl(QVariant(), QVariant());
        programwiseSeats();
        FrmDisplay4 board;
        const QStringList seen = observe(board, 16, [&] { board.runPageLoop(); });
        QCOMPARE(seen, QStringList({
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E001 | rows 16 x5",
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E017 | rows 1 x5",
                           "Program : BTME - MECHANICAL Shift : 1st Shift | E001 | rows 2 x5",
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E001 | rows 16 x1",
                       }));
        QCOMPARE(board.BoardDelay, 0);
        QCOMPARE(board.c.marquee->text(), QString("Welcome to DAVRO - 2025"));
    }

    // Nothing to show and no delay: still one second between two passes.
    void noBusyLoop()
    {
        setControl("x", 0);
        FrmDisplay4 display1;
        StatementRecorder::recordStatements();
        observe(display1, 5, [&] { display1.runPageLoop(); });
        QCOMPARE(StatementRecorder::countContaining("from control"), 5);

        FrmDisplay5 collegewise;
        StatementRecorder::recordStatements();
        observe(collegewise, 5, [&] { collegewise.runBoardLoop(); });
        QCOMPARE(StatementRecorder::countContaining("from control"), 5);
    }

    // The page shown is merged in the code and name columns before it is held.
    void display2PassKeepsLastPage()
    {
        setControl("m", 2);
        programwiseSeats();
        FrmDisplay1 board;
        const QStringList seen = observe(board, 100, [&] { board.Timer1_Timer(); });
        QCOMPARE(seen, QStringList({
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E001 | rows 16 x2",
                           "Program : BTCSE - COMPUTER SCIENCE Shift : 1st Shift | E017 | rows 1 x2",
                           "Program : BTME - MECHANICAL Shift : 1st Shift | E001 | rows 2 x2",
                       }));
        QVERIFY(board.Timer1.isActive());
        QCOMPARE(board.c.MSF->mergedRows(1, 0), 2);
        QCOMPARE(board.c.MSF->mergedRows(1, 1), 2);
        QCOMPARE(board.c.MSF->textMatrix(1, 2), QString("RK"));
        QCOMPARE(board.c.MSF->textMatrix(2, 2), QString("HK"));
        QCOMPARE(board.c.MSF->textMatrix(0, 3), QString("GM"));
        QCOMPARE(board.c.MSF->colWidthTwips(1) / 15, (15000 - 700) / 15);
    }

    // A failing pass shows its error once until a pass succeeds again.
    void failingPassShowsOneError()
    {
        setControl("m", 1);
        programwiseSeats();
        FrmDisplay1 board;
        Db().execute("rename table subject to subject_gone");
        board.Display_Seats();
        board.Display_Seats();
        QCOMPARE(m_rec->boxes.size(), 1);
        Db().execute("rename table subject_gone to subject");
        board.Display_Seats();
        Db().execute("rename table subject to subject_gone");
        board.Display_Seats();
        Db().execute("rename table subject_gone to subject");
        QCOMPARE(m_rec->boxes.size(), 2);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
    }

    // College pages: "-" for no seat, header colours by college, magenta after the
    // announcement for a college that sets none.
    void collegewisePagesAndHeaderColours()
    {
        setControl("m", 1);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addProgram("BTME", "MECHANICAL");
        for (const char *code : {"1001", "5001", "5002", "E001"}) {
            addCollege(code, QStringLiteral("COLLEGE %1").arg(code), "TOWN");
            addSeat("BTCSE", code, "GM", "G", 0);
            addSeat("BTME", code, "SC", "G", 3);
        }
        FrmDisplay5 board;
        auto shot = [](SeatBoardWindow &b) {
            return snapshot(b) + QStringLiteral(" | ") + b.c.lblheader->palette().color(QPalette::Window).name();
        };
        const QStringList seen = observe(board, 8, [&] { board.runBoardLoop(); }, shot);
        QCOMPARE(seen, QStringList({
                           "COLLEGE 1001 | BTCSE | rows 2 | #e0e0e0 x1",
                           "COLLEGE 5001 | BTCSE | rows 2 | #ffff00 x1",
                           "COLLEGE 5002 | BTCSE | rows 2 | #00ff00 x1",
                           "COLLEGE E001 | BTCSE | rows 2 | #00ff00 x1",
                           "announcement: Write down the Program n | #ff00ff x2",
                           "COLLEGE 1001 | BTCSE | rows 2 | #ff00ff x1",
                           "COLLEGE 5001 | BTCSE | rows 2 | #ffff00 x1",
                       }));
        QCOMPARE(board.c.MSF->textMatrix(0, 2), QString("GENERAL MERIT"));
        QCOMPARE(board.c.MSF->textMatrix(1, 2), QString("-"));
        QCOMPARE(board.c.MSF->textMatrix(2, 3), QString("3"));
    }

    // A lost link during a pass: the connection is rebuilt and the pass starts again
    // from the control row; a second loss in the same pass shows one network box.
    void collegewiseLostLinkRestartsThePass()
    {
        setControl("m", 1);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "FIRST", "TOWN");
        addCollege("E002", "SECOND", "TOWN");
        addSeat("BTCSE", "E001", "GM", "G", 1);
        addSeat("BTCSE", "E002", "GM", "G", 1);
        FrmDisplay5 board;
        QStringList pages;
        Pause::install([&](int) { pages << board.c.lblheader->text(); });

        TestDb::cutLinkBefore("left join subject", 1);
        QVERIFY(board.Display_Seats());
        QCOMPARE(pages, QStringList({"FIRST", "SECOND"}));
        QVERIFY(m_rec->boxes.isEmpty());

        pages.clear();
        TestDb::cutLinkBefore("left join subject", 2);
        QVERIFY(board.Display_Seats());
        QVERIFY(pages.isEmpty());
        QCOMPARE(m_rec->texts(), QStringList({"Check for Network Connection!!"}));
        TestDb::clearCuts();
        Pause::install([](int) {});
    }
};

QTEST_MAIN(TestBoardPaging)
#include "test_board_paging.moc"
