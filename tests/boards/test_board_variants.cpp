// What sets the three programwise boards apart: their widths, the ranks list the
// unopened board lacks, which live-panel errors each one shows, and the seat
// statement of the unopened board's pass.
#include "BoardFixture.h"
#include "boards/FrmDisplay.h"
#include "boards/FrmDisplay1.h"
#include "boards/FrmDisplay4.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include "support/StatementRecorder.h"
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace BoardFixture;

namespace {

// Any kind that is not one of the two names falls back to FrmDisplay, the unopened board.
std::unique_ptr<ProgramBoard> makeBoard(const QString &kind)
{
    if (kind == QLatin1String("frmdisplay4"))
        return std::make_unique<FrmDisplay4>();
    if (kind == QLatin1String("frmdisplay1"))
        return std::make_unique<FrmDisplay1>();
    return std::make_unique<FrmDisplay>();
}

// Candidate 2 holds the newest allotment; his photo is `photoPath`.
void addLastAllotted(const QVariant &photoPath)
{
    Candidate c = allotted(2, QStringLiteral("00001"));
    c.photoPath = photoPath;
    addCandidate(c);
}

} // namespace

class TestBoardVariants : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;
    // Holds the Photos folder that init points the photo base folder at.
    QTemporaryDir m_dir;
    // Counts the Pause calls a board makes; the installed Pause only counts and does not wait.
    int m_pauses = 0;

private slots:
    void initTestCase()
    {
        QDir(m_dir.path()).mkpath("Photos");
        // good.jpg is a real picture, while junk.jpg has a .jpg name but holds plain text, so it
        // cannot be read as a picture. panelErrors uses both.
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(m_dir.path() + "/Photos/good.jpg", "JPG"));
        QFile junk(m_dir.path() + "/Photos/junk.jpg");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
    }

    void init()
    {
        // Each test gets a fresh database and a new recorder for message boxes.
        m_rec = openFreshDatabase();
        Run().PhotoBaseFolder = m_dir.path();
        m_pauses = 0;
        // Replaces the real pause so a board's pauses are counted instead of waited out.
        Pause::install([this](int) { ++m_pauses; });
        setControl("m", 1);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "GOVT COLLEGE", "BENGALURU");
    }

    // Installs a no-op pause so the counting lambda, which captures this test object, is not
    // called after the test.
    void cleanup() { Pause::install([](int) {}); }

    // Ten categories: the name column is what the 700-twip columns leave of the
    // board's base, and header and rows span the grid's width.
    void layoutWidths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("nameWidth");
        QTest::addColumn<bool>("ranks");
        QTest::newRow("Display-1") << "frmdisplay4" << 15000 << 6000 << true;
        QTest::newRow("Display-2") << "frmdisplay1" << 17000 << 8000 << true;
        QTest::newRow("unopened") << "frmdisplay" << 20000 << 11000 << false;
    }
    void layoutWidths()
    {
        QFETCH(QString, kind);
        QFETCH(int, gridWidth);
        QFETCH(int, nameWidth);
        QFETCH(bool, ranks);
        // Adds categories C01 to C10, where category k has k seats, so the tenth category's cell
        // reads "10".
        for (int k = 1; k <= 10; ++k)
            addSeat("BTCSE", "E001", QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0')), "G", k);
        auto board = makeBoard(kind);
        QVERIFY(board->Display_Seats());

        // The header and the grid both take the grid width, converted from twips to pixels.
        QCOMPARE(board->c.lblheader->width(), FlexGrid::twipsToPixels(gridWidth));
        QCOMPARE(board->c.MSF->width(), FlexGrid::twipsToPixels(gridWidth));
        // Thirteen columns: the ten categories plus three other columns, one of which, column 1,
        // holds the name.
        QCOMPARE(board->c.MSF->columnCount(), 13);
        // In each row of the data, the name width is the grid width less 9000 twips. The
        // comparison is made in whole pixels, so rounding to pixels does not matter.
        QCOMPARE(board->c.MSF->colWidthTwips(1) / 15, nameWidth / 15);
        int span = 0;
        for (int col = 0; col < 13; ++col)
            span += board->c.MSF->colWidthTwips(col);
        // Each of the 13 columns may lose up to one pixel, 15 twips, to rounding, so the total
        // width only has to come within 13 pixels of the grid width.
        QVERIFY2(qAbs(span - gridWidth) < 15 * 13, qPrintable(QString::number(span)));
        // Row 1 is the first data row, and column 12 holds the tenth category's 10 seats.
        QCOMPARE(board->c.MSF->textMatrix(1, 12), QString("10"));
        // Only the boards with a ranks list show the list and its header.
        QCOMPARE(board->c.MSF1->isVisibleTo(board.get()), ranks);
        QCOMPARE(board->c.lblheader1->isVisibleTo(board.get()), ranks);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // A new head of the queue: the boards with a ranks list redraw it and pause two
    // seconds; the unopened board only writes the next-candidate lines.
    void ranksListRedraw_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ranksRows");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<QString>("lastNextId");
        QTest::newRow("Display-2") << "frmdisplay1" << 4 << 2 << "D5";
        QTest::newRow("unopened") << "frmdisplay" << 2 << 0 << "";
    }
    void ranksListRedraw()
    {
        QFETCH(QString, kind);
        QFETCH(int, ranksRows);
        QFETCH(int, pauses);
        QFETCH(QString, lastNextId);
        // Candidates with ranks 7, 5 and 6 are queued; after the ticks, the next-candidate line
        // shows rank 5.
        for (int n : {7, 5, 6})
            addCandidate(candidate(n));
        auto board = makeBoard(kind);
        // Two ticks are run so the head of the queue is seen first as new, and the second tick can
        // be checked to add no more.
        board->Timer2_Timer();
        board->Timer2_Timer();
        QCOMPARE(board->c.txtallot[5]->text(), QString("Rank : 5     DAVRO Id. : D5"));
        QCOMPARE(board->c.MSF1->rows(), ranksRows);
        QCOMPARE(m_pauses, pauses);
        // The unopened board never records the id of the head of the queue, so it stays empty.
        QCOMPARE(board->panel->lastNextId, lastNextId);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // An unreadable photo is skipped on the Display-2 board; on the unopened board it
    // ends the refresh with the error box, as a database error does on both. A fault
    // that lasts shows one box, however many ticks meet it.
    void panelErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("nextLine");
        QTest::newRow("Display-2, last photo unreadable")
            << "frmdisplay1" << "last photo" << "" << "Rank : 5     DAVRO Id. : D5";
        QTest::newRow("Display-2, next photo unreadable")
            << "frmdisplay1" << "next photo" << "" << "Rank : 5     DAVRO Id. : D5";
        QTest::newRow("Display-2, table gone") << "frmdisplay1" << "table" << "doesn't exist" << "";
        QTest::newRow("unopened, last photo unreadable")
            << "frmdisplay" << "last photo" << "Invalid picture 481" << "";
        QTest::newRow("unopened, next photo unreadable")
            << "frmdisplay" << "next photo" << "Invalid picture 481" << "Rank : 5     DAVRO Id. : D5";
        QTest::newRow("unopened, table gone") << "frmdisplay" << "table" << "doesn't exist" << "";
        QTest::newRow("unopened, no photo file")
            << "frmdisplay" << "missing photo" << "" << "Rank : 5     DAVRO Id. : D5";
    }
    void panelErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        QFETCH(QString, box);
        QFETCH(QString, nextLine);
        addLastAllotted(fault == "last photo" ? "Photos/junk.jpg" : "Photos/good.jpg");
        Candidate five = candidate(5);
        // Only candidate 5's photo carries the "next photo" and "missing photo" faults, while the
        // last allotted candidate's photo carries the "last photo" fault.
        five.photoPath = fault == "next photo" ? "Photos/junk.jpg" : fault == "missing photo" ? "Photos/none.jpg"
                                                                                               : "Photos/good.jpg";
        addCandidate(five);
        // Renaming the allotment table makes every read of it fail, the same way a database error
        // would.
        if (fault == "table")
            Db().execute("rename table seatallot to seatallot_gone");
        auto board = makeBoard(kind);
        // Three ticks meet the same fault, and a fault that lasts must still give only one box.
        for (int i = 0; i < 3; ++i)
            board->Timer2_Timer();
        if (fault == "table")
            Db().execute("rename table seatallot_gone to seatallot");

        if (box.isEmpty()) {
            QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join(" / ")));
        } else {
            QCOMPARE(m_rec->boxes.size(), 1);
            QVERIFY2(m_rec->boxes[0].text.contains(box), qPrintable(m_rec->boxes[0].text));
            QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        }
        // An empty expected line means the refresh ended before the next-candidate lines were
        // written.
        QCOMPARE(board->c.txtallot[5]->text(), nextLine);
        if (fault == "missing photo")
            QVERIFY(!board->c.imgstphnext->hasPicture());
    }

    // The unopened board's pass reads each program's seats with no college fee.
    void unopenedSeatStatement()
    {
        addSeat("BTCSE", "E001", "GM", "G", 3);
        addSeat("BTCSE", "E001", "GM", "G", 4, "2nd Shift");
        FrmDisplay board;
        // From here on, every statement run against the database is recorded.
        StatementRecorder::recordStatements();
        QVERIFY(board.Display_Seats());
        // Two seat reads, one for each of the program's two shifts.
        QCOMPARE(StatementRecorder::countContaining("from seatmatrix s left join mascategory"), 2);
        QCOMPARE(StatementRecorder::countContaining("ffee"), 0);
        // The pass only reads; it runs no statement that writes.
        QVERIFY(!StatementRecorder::wroteAnything());
        // The header shows the shift read last. simplified() removes the label's extra spacing.
        QCOMPARE(board.c.lblheader->text().simplified(), QString("Program : BTCSE - COMPUTER SCIENCE Shift : 2nd Shift"));
        // Column 3 holds GM's 4 seats in the second shift's first row.
        QCOMPARE(board.c.MSF->textMatrix(1, 3), QString("4"));
        QVERIFY(m_rec->boxes.isEmpty());
    }
};

QTEST_MAIN(TestBoardVariants)
#include "test_board_variants.moc"
