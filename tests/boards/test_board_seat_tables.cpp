// Seat pages built from the boards' seat queries: counts under their own category
// headings, the row texts, and the page split; the live panel's and ranks list's texts.
#include "BoardFixture.h"
#include "boards/BoardQueries.h"
#include "boards/Marquee.h"
#include "boards/PanelText.h"
#include "boards/SeatTable.h"
#include "common/RunValues.h"
#include <QtTest>

using namespace BoardFixture;

namespace {

// Builds a one-row result set for the panel-text helpers; an invalid QVariant becomes an empty
// cell, which stands for a NULL column, and any other value is stored as its string form.
ResultSet row(const QStringList &columns, const QList<QVariant> &values)
{
    std::vector<ResultSet::Cell> cells;
    for (const QVariant &v : values)
        cells.push_back(v.isValid() ? ResultSet::Cell(v.toString()) : std::nullopt);
    return ResultSet(columns, {cells});
}

} // namespace

class TestBoardSeatTables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }

    void init()
    {
        // Empties the seat, college and program tables before each test, so every test starts with
        // the one program and the two colleges added below and no seats.
        for (const char *t : {"seatmatrix", "college", "subject"})
            Db().execute(QStringLiteral("delete from ") + QLatin1String(t));
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "GOVT COLLEGE", "BENGALURU");
        addCollege("E002", "SRI COLLEGE", "MYSURU");
    }

    // A college's HK row lacks categories its RK row has: every count stays under its
    // own heading, a missing category leaves its cell empty, NULL seats read 0, and a
    // category without an order comes last.
    void programwiseCountsFollowTheirHeadings()
    {
        addSeat("BTCSE", "E001", "GM", "G", 4);
        addSeat("BTCSE", "E001", "SC", "G", 2);
        addSeat("BTCSE", "E001", "SS", "G", 0);
        addSeat("BTCSE", "E001", "SS", "H", 3);          // no GM or SC under H
        addSeat("BTCSE", "E002", "ST", "G", 1);          // a category without order
        addSeat("BTCSE", "E002", "GM", "G", QVariant()); // NULL seats
        addSeat("BTCSE", "E002", "GM", "K", 1);
        // Only the first shift is read here. The expected lines are E001's G row, E001's H row,
        // E002's G row and E002's K row, in that order. E002's G row reads "0" under GM for the
        // NULL seats and "1" under ST.
        const SeatTable t = ProgramSeatTable(BoardQueries::ReadProgramSeats(Db(), "BTCSE", "1st Shift"));

        // ST has no order, so it comes after the ordered categories even though it is added after
        // them.
        QCOMPARE(t.headings, QStringList({"GM", "SC", "SS", "ST"}));
        QCOMPARE(t.lines.size(), 4);
        // E001's G row has GM 4, SC 2 and SS 0; the 0 stays "0" here, and the cell under ST is
        // empty because E001 has no ST seat.
        QCOMPARE(t.lines[0].counts, QStringList({"4", "2", "0", ""}));
        QCOMPARE(t.lines[1].counts, QStringList({"", "", "3", ""}));
        QCOMPARE(t.lines[2].counts, QStringList({"0", "", "", "1"}));
        QCOMPARE(t.lines[3].counts, QStringList({"1", "", "", ""}));
        QCOMPARE(t.lines[0].code, QString("E001"));
        QCOMPARE(t.lines[0].name, QString("GOVT COLLEGE, BENGALURU"));
        // The G, H and K reservation codes read as "RK", "HK" and "K" on the board.
        QCOMPARE(ReservationText(t.lines[0].reserve), QString("RK"));
        QCOMPARE(ReservationText(t.lines[1].reserve), QString("HK"));
        QCOMPARE(ReservationText(t.lines[3].reserve), QString("K"));
    }

    // The other shift is a page set of its own; another quota's seats join the cell.
    void programwiseShiftAndQuota()
    {
        addSeat("BTCSE", "E001", "GM", "G", 4);
        // The MGT quota's 2 seats are added to the default quota's 4 in the same cell, which gives
        // the "6" checked below.
        addSeat("BTCSE", "E001", "GM", "G", 2, "1st Shift", "MGT");
        addSeat("BTCSE", "E001", "GM", "G", 9, "2nd Shift");
        // One row per program and shift: the first-shift and second-shift seats of BTCSE give two
        // rows, and the first shift comes first.
        ResultSet shifts = BoardQueries::ReadProgramShifts(Db());
        QCOMPARE(shifts.rowCount(), 2);
        QCOMPARE(shifts.text("fshift"), QString("1st Shift"));
        QCOMPARE(shifts.text("fsubname"), QString("COMPUTER SCIENCE"));
        const SeatTable first = ProgramSeatTable(BoardQueries::ReadProgramSeats(Db(), "BTCSE", "1st Shift"));
        QCOMPARE(first.lines.size(), 1);
        QCOMPARE(first.lines[0].counts, QStringList({"6"}));
        // The second shift's 9 seats stay out of the first shift's table and appear only here.
        const SeatTable second = ProgramSeatTable(BoardQueries::ReadProgramSeats(Db(), "BTCSE", "2nd Shift"));
        QCOMPARE(second.lines[0].counts, QStringList({"9"}));
    }

    // College-wise: one line per program, reservation and shift under the category
    // descriptions; no seat left shows "-", and NULL seats read 0.
    void collegewiseLines()
    {
        addProgram("BTME", "MECHANICAL");
        addSeat("BTCSE", "E001", "GM", "G", 0);
        addSeat("BTCSE", "E001", "SC", "G", 12);
        addSeat("BTCSE", "E001", "GM", "H", 2);
        // XX has no category description, so its heading falls back to the code itself.
        addSeat("BTME", "E001", "XX", "G", 1);   // a category with no master row
        addSeat("BTME", "E001", "GM", "G", QVariant());   // NULL seats
        // E002's seat is left out of the E001 table below, which holds only the three E001 program
        // and reservation lines.
        addSeat("BTME", "E002", "GM", "G", 7);   // another college
        // Both colleges added in init are listed, including E002, whose only seat belongs to
        // another program.
        ResultSet colleges = BoardQueries::ReadColleges(Db());
        QCOMPARE(colleges.rowCount(), 2);
        const SeatTable t = CollegeSeatTable(BoardQueries::ReadCollegeSeats(Db(), "E001"));
        // The headings use category descriptions rather than codes, except for XX, which has no
        // description.
        QCOMPARE(t.headings, QStringList({"GENERAL MERIT", "SCHOLARSHIP", "XX"}));
        QCOMPARE(t.lines.size(), 3);
        QCOMPARE(t.lines[0].code, QString("BTCSE"));
        QCOMPARE(t.lines[0].name, QString("COMPUTER SCIENCE"));
        // The table keeps "0" for a zero count; the "-" comes only from CollegewiseCount when a
        // cell is displayed.
        QCOMPARE(t.lines[0].counts, QStringList({"0", "12", ""}));
        QCOMPARE(t.lines[1].counts, QStringList({"2", "", ""}));
        // BTME's NULL GM seats read "0", and its XX seat sits in the third column.
        QCOMPARE(t.lines[2].counts, QStringList({"0", "", "1"}));
        // Only a zero becomes "-"; other counts and an empty cell pass through unchanged.
        QCOMPARE(CollegewiseCount("0"), QString("-"));
        QCOMPARE(CollegewiseCount("12"), QString("12"));
        QCOMPARE(CollegewiseCount(""), QString(""));
    }

    void pages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("three") << 3 << QList<int>{3};
        QTest::newRow("exactly sixteen") << 16 << QList<int>{16};
        QTest::newRow("seventeen") << 17 << QList<int>{16, 1};
        QTest::newRow("thirty-three") << 33 << QList<int>{16, 16, 1};
    }
    void pages()
    {
        QFETCH(int, lines);
        QFETCH(QList<int>, sizes);
        QList<int> got;
        int next = 0;
        // Each page must start where the previous one ended, so the loop checks that the pages
        // follow one another with no gap and no overlap.
        for (const PageRange &p : Pages(lines)) {
            QCOMPARE(p.first, next);
            next += p.count;
            got << p.count;
        }
        QCOMPARE(got, sizes);
    }

    void rankRows_data()
    {
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Yellow marks the highlighted centre and green marks every other centre.
        const QColor yellow(255, 255, 192), green(192, 255, 192);
        // The rank is padded to four digits and the centre is written in title case, padded with
        // spaces to fill the 17 characters: "0007 - " is 7 characters and "Zorururur " is 10.
        QTest::newRow("highlighted centre") << "7" << "ZORURURUR" << "0007 - Zorururur " << yellow;
        QTest::newRow("other centre") << "7" << "Vuzadez" << "0007 - Vuzadez   " << green;
        // The colour test matches the centre case-sensitively, so the same name in title case gets
        // green.
        QTest::newRow("same name, other case") << "7" << "Zorururur" << "0007 - Zorururur " << green;
        // A five-digit rank is not cut. The centre then fills only the 9 characters that are left,
        // so no padding follows.
        QTest::newRow("five digits") << "12345" << "ZORURURUR" << "12345 - Zorururur" << yellow;
        // The centre is cut to keep the row at 17 characters, so "KALABURAGI NORTH" shows only
        // "Kalaburagi".
        QTest::newRow("long centre cut") << "42" << "KALABURAGI NORTH" << "0042 - Kalaburagi" << green;
    }
    void rankRows()
    {
        QFETCH(QString, rank);
        QFETCH(QString, centre);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(PanelText::RankRow(rank, centre), text);
        QCOMPARE(PanelText::RankRow(rank, centre).size(), 17);
        QCOMPARE(PanelText::RankRowColour(centre), colour);
    }

    // A NULL part of the name leaves the others shown; the status follows the stamps.
    void nextCandidateLines()
    {
        const QStringList cols{"fexamregno", "fname", "fmotname", "ffatname", "frank", "fregplace", "fcatcode",
                               "fverifydate", "fallotdate", "app_no"};
        const ResultSet notVerified =
            row(cols, {"D7", "ASHA", QVariant(), "RAMESH", "7", "ZORURURUR", "2A", QVariant(), QVariant(), "A7"});
        // Display1 gives three lines: the centre in title case, the rank and ids with the
        // application number, and the name and category with the status.
        QStringList lines = PanelText::NextCandidateLines(notVerified, PanelText::Style::Display1);
        QCOMPARE(lines[0], QString("Next Selection is at Zorururur"));
        QCOMPARE(lines[1], QString("Rank : 7     DAVRO Id. : D7     App. No. : A7"));
        // The NULL mother's name is skipped with no double space. No verification stamp gives
        // "Verification Pending".
        QCOMPARE(lines[2], QString("Name : ASHA RAMESH     Category : 2A     Verification Pending"));
        lines = PanelText::NextCandidateLines(notVerified, PanelText::Style::Display2);
        // Display2 leaves out the application number and the status.
        QCOMPARE(lines[1], QString("Rank : 7     DAVRO Id. : D7"));
        QCOMPARE(lines[2], QString("Name : ASHA RAMESH     Category : 2A"));

        const ResultSet verified = row(cols, {"D8", "RAVI", "SUMA", "MOHAN", "8", "Vuzadez", "GM",
                                              "2025-06-05 10:00:00", QVariant(), "A8"});
        // With a verification stamp but no allotment stamp, the status reads "Allotment Pending".
        QCOMPARE(PanelText::NextStatus(verified), QString("Allotment Pending"));
        // With all three name parts present, they are joined in the order first name, mother's
        // name, father's name.
        QCOMPARE(PanelText::FullName(verified), QString("RAVI SUMA MOHAN"));
    }

    void lastAllotmentLines()
    {
        const QStringList cols{"fexamregno", "fname", "fmotname", "ffatname", "frank", "fregplace", "fcatcode",
                               "freserve", "fshift", "fcollname", "ftown", "fsubname"};
        const ResultSet last = row(cols, {"D3", "KIRAN", "USHA", QVariant(), "3", "KALABURAGI", "GM", "G",
                                          "1st Shift", "GOVT COLLEGE", "BENGALURU", "COMPUTER SCIENCE"});
        QStringList lines = PanelText::LastAllotmentLines(last, PanelText::Style::Display1);
        // Display1 puts the category, reservation and shift together after "Cat.", and the NULL
        // father's name is skipped.
        QCOMPARE(lines[0], QString("Rank : 3     DAVRO Id. : D3     Name : KIRAN USHA     Cat. : GM / G / 1st Shift"));
        QCOMPARE(lines[1], QString("College : GOVT COLLEGE, BENGALURU"));
        // The registration place is written in title case.
        QCOMPARE(lines[2], QString("Seat Allotted at Kalaburagi"));
        lines = PanelText::LastAllotmentLines(last, PanelText::Style::Collegewise);
        // The college-wise style shows only the first name and the category, and adds the course
        // to the college line.
        QCOMPARE(lines[0], QString("Rank : 3     DAVRO Id. : D3     Name : KIRAN     Cat. : GM"));
        QCOMPARE(lines[1], QString("College : GOVT COLLEGE, BENGALURU, Course : COMPUTER SCIENCE"));
    }

    // A message wider than the strip restarts from the right only once its last
    // character has left the strip on the left.
    void marqueeScrollsTheWholeText()
    {
        Marquee strip;
        strip.resize(100, 30);
        strip.setText(QString(80, QLatin1Char('W')));
        // The test counts 15 twips per pixel, so the label's width in pixels times 15 gives the
        // text's length in twips.
        const int textTwips = strip.label()->width() * 15;
        QVERIFY(textTwips > 100 * 15);
        // The first argument is the 50-twip move made on each step.
        strip.setStep(50, 10);
        int steps = 0;
        // The loop runs until the left edge turns positive, that is, until the text has been moved
        // back to the right. The cap of 100000 steps keeps a marquee that never restarts from
        // looping forever.
        while (strip.leftTwips() <= 0 && steps < 100000) {
            strip.step();
            ++steps;
        }
        // The restart puts the left edge at the strip's right side: 100 pixels, or 1500 twips.
        QCOMPARE(strip.leftTwips(), 100 * 15);
        // For example, a 2000-twip label restarts on step 2000 / 50 + 1 = 41. The step that
        // restarts it is the one after the last character has left the strip.
        QCOMPARE(steps, textTwips / 50 + 1);
    }

    void marqueeText()
    {
        // Both an empty text and a text of spaces only fall back to the default welcome line.
        QCOMPARE(PanelText::MarqueeText(QString()), QString("Welcome to DAVRO - 2025"));
        QCOMPARE(PanelText::MarqueeText("   "), QString("Welcome to DAVRO - 2025"));
        // A text with content is kept as it is, leading spaces included.
        QCOMPARE(PanelText::MarqueeText("  Seats open"), QString("  Seats open"));
    }
};

QTEST_MAIN(TestBoardSeatTables)
#include "test_board_seat_tables.moc"
