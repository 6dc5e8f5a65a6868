// The fee desk's instrument grid: its columns, the running Total and Refund, and the
// rows that Submit would store.
#include "FeeFixture.h"
#include "fees/FeeInstrumentGrid.h"
#include "fees/FeeText.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "support/NarrowColumn.h"
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QtTest>

using namespace FeeFixture;

class TestFeeInstrumentGrid : public QObject {
    Q_OBJECT

    // The desk on a candidate without instruments who pays 1000.
    void openOnCandidate(Desk &d)
    {
        // The payable of this candidate follows the fee of college C001, so setting that fee to
        // 1000 before the candidate is added is what makes text[9] read 1000 after find.
        Db().execute("update college set ffee = 1000 where fcollcode = 'C001'");
        Candidate c;
        addAllotted(c);
        d.find(c.appNo, c.examRegNo);
        QCOMPARE(d.w->text[9]->text(), QString("1000"));
        // The check requires find to end with focus on the grid, so each test using this helper
        // starts from the grid.
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
        // Drops whatever find recorded, so later checks on msgs see only the boxes the test itself
        // causes.
        d.msgs->clear();
    }

private slots:
    // One database serves the whole class. QtTest runs init before every test function, and
    // resetData there keeps rows added by one test out of the next.
    void initTestCase() { openFreshDatabase(); }
    void init() { resetData(); }

    void columns()
    {
        Desk d;
        SpreadGrid *g = d.w->spread;
        // Exactly five columns, addressed from 1 as the loop below uses them.
        QCOMPARE(g->maxCols(), 5);
        const QStringList headers{"Instr. Type", "Instr. No.", "Instr. Date", "Bank Name", "Amount"};
        // These are the designed widths in the grid's own unit. Columns 1 and 4 are left out of
        // the exact check because one gains what the other gives up.
        const QList<double> widths{5.37, 13.5, 14.87, 51.75, 14.37};
        double designed = 0, shown = 0;
        for (int c = 1; c <= 5; ++c) {
            QCOMPARE(g->columnHeader(c), headers[c - 1]);
            designed += widths[c - 1];
            shown += g->colWidth(c);
            // Only the number, date and amount columns must keep their designed width exactly.
            if (c != 1 && c != 4)
                QCOMPARE(g->colWidth(c), widths[c - 1]);
        }
        // Every heading is read whole on its section ("Instr. Type", not "str. Ty"): the
        // type column is widened to it, the bank column giving up as much.
        const QHeaderView *header = g->horizontalHeader();
        // A heading fits when its text advance is no wider than its section less the header margin
        // on both sides. Sections are 0-based, so column c is section c - 1.
        const QFontMetricsF fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 1; c <= 5; ++c)
            QVERIFY2(fm.horizontalAdvance(headers[c - 1]) <= header->sectionSize(c - 1) - 2 * margin,
                     qPrintable(headers[c - 1]));
        // The type column has grown past its designed 5.37.
        QVERIFY(g->colWidth(1) > widths[0]);
        // The total width is compared in hundredths. The designed sum is 5.37 + 13.5 + 14.87 +
        // 51.75 + 14.37 = 99.86, so what column 1 gained must equal what column 4 lost.
        QCOMPARE(qRound(shown * 100), qRound(designed * 100));
        QCOMPARE(qRound(g->rowHeight(0)), 27);   // the grid keeps whole points
        // A fresh desk starts with a single grid row.
        QCOMPARE(g->maxRows(), 1);
    }

    // Each row string holds type|number|date|bank|amount and is split into grid columns 1 to 5.
    void totalAndRefundAsCellsAreLeft_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("refund");
        // 1000 + 500 = 1500 paid against the payable of 1000 leaves a Refund of 500.
        QTest::newRow("two instruments") << QStringList{"D|111111|01/05/2025|SBI|1000", "Q|222222|02/05/2025|SBI|500"}
                                         << "1500" << "500";
        // 800 paid against 1000 shows Refund 0, not -200.
        QTest::newRow("below the payable") << QStringList{"D|111111|01/05/2025|SBI|800"} << "800" << "0";
        QTest::newRow("exact") << QStringList{"D|111111|01/05/2025|SBI|600", "U|333333|01/05/2025|UPI 12|400"}
                               << "1000" << "0";
        // The sum stops before the first row without a type.
        QTest::newRow("a row without type") << QStringList{"D|111111|01/05/2025|SBI|1000", "||||700",
                                                           "Q|222222|02/05/2025|SBI|500"}
                                            << "1000" << "0";
        // With no rows, both fields read 0.
        QTest::newRow("nothing") << QStringList{} << "0" << "0";
    }
    void totalAndRefundAsCellsAreLeft()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, refund);
        Desk d;
        openOnCandidate(d);
        // The cells are placed with setText. The test then relies on the key press below, not on
        // setText, to bring Total and Refund up to date.
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split('|');
            for (int c = 0; c < cells.size(); ++c)
                d.w->spread->setText(c + 1, r + 1, cells[c]);
        }
        // Leaving any cell computes them: here the date cell of row 1, moving right.
        d.w->spread->setActiveCell(3, 1);
        // The key click only reaches the grid when it has focus.
        d.w->spread->setFocus();
        QTest::keyClick(d.w->spread, Qt::Key_Right);
        // text[10] holds the Total and text[12] the Refund.
        QCOMPARE(d.w->text[10]->text(), total);
        QCOMPARE(d.w->text[12]->text(), refund);
    }

    void typedAmountsAddUp()
    {
        Desk d;
        openOnCandidate(d);
        d.typeCell(1, 1, "d");
        d.typeCell(2, 1, "111111");
        // The date is typed as eight digits, day then month then year. Row 2 later shows it back
        // as 01/05/2025.
        d.typeCell(3, 1, "01052025");
        d.typeCell(4, 1, "SBI");
        // Leaving the bank cell replaces the code SBI with the bank's full name.
        QCOMPARE(d.w->spread->text(4, 1), QString("STATE BANK OF INDIA"));
        d.typeCell(5, 1, "700");
        // After the first amount the Total is already 700.
        QCOMPARE(d.w->text[10]->text(), QString("700"));
        d.typeCell(1, 2, "q");
        d.typeCell(2, 2, "222222");
        // Date and bank come from the row above.
        QCOMPARE(d.w->spread->text(3, 2), QString("01/05/2025"));
        QCOMPARE(d.w->spread->text(4, 2), QString("STATE BANK OF INDIA"));
        d.w->spread->setActiveCell(5, 2);
        d.typeCell(5, 2, "600");
        // 700 + 600 = 1300 against the payable of 1000 gives a Refund of 300.
        QCOMPARE(d.w->text[10]->text(), QString("1300"));
        QCOMPARE(d.w->text[12]->text(), QString("300"));
        // Moving up checks no cell but still adds up.
        d.w->spread->setText(5, 2, "300");
        d.w->spread->setActiveCell(5, 2);
        QTest::keyClick(d.w->spread, Qt::Key_Up);
        // With the amount set to 300 without typing, 700 + 300 = 1000 equals the payable, so the
        // Refund is 0.
        QCOMPARE(d.w->text[10]->text(), QString("1000"));
        QCOMPARE(d.w->text[12]->text(), QString("0"));
        // None of the cells typed above raised a message box.
        QVERIFY(d.msgs->boxes.isEmpty());
        // An empty type ends the entry: on to Submit.
        d.typeCell(1, 3, " ", Qt::Key_Tab);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->cmd[0]));
    }

    void aRefusedCellLeavesTheTotal()
    {
        Desk d;
        openOnCandidate(d);
        // fill stores both rows, and the Total comes to 1000 + 900 = 1900.
        d.fill({"D|111111|01/05/2025|SBI|1000", "D|222222|01/05/2025|SBI|900"});
        QCOMPARE(d.w->text[10]->text(), QString("1900"));
        // Row 2's type made invalid: refused, and the Total is not worked out again.
        d.w->spread->setText(5, 1, "100");
        d.typeCell(1, 2, "x");
        QCOMPARE(d.msgs->texts(), QStringList{InstrumentGrid::TypeMessage});
        // The cursor is held on the refused type cell.
        QCOMPARE(d.w->spread->activeCol(), 1);
        QCOMPARE(d.w->text[10]->text(), QString("1900"));
        // A number that another row holds: refused likewise.
        d.msgs->clear();
        // Row 2's type is made valid again, so the next refusal can only come from its number
        // repeating row 1's 111111.
        d.w->spread->setText(1, 2, "D");
        d.typeCell(2, 2, "111111");
        QCOMPARE(d.msgs->texts(), QStringList{InstrumentGrid::DuplicateMessage});
        // The Total is still 1900, although row 1's amount now reads 100.
        QCOMPARE(d.w->text[10]->text(), QString("1900"));
    }

    void copiedOnlyIntoEmptyCells()
    {
        Desk d;
        openOnCandidate(d);
        // Row 2 has its own date but no number and no bank.
        d.fill({"D|111111|01/05/2025|SBI|500", "D||03/05/2025||500"});
        // Typing the number is what copies date and bank from the row above, as in
        // typedAmountsAddUp. Only the empty bank takes the copy.
        d.typeCell(2, 2, "222222");
        QCOMPARE(d.w->spread->text(3, 2), QString("03/05/2025"));   // corrected date kept
        QCOMPARE(d.w->spread->text(4, 2), QString("SBI"));          // empty bank filled
    }

    void typedDateCheckedAsTheCellIsLeft_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        const QString invalid = InstrumentGrid::InvalidDateMessage;
        // 31 February does not exist, so the empty cell stays empty.
        QTest::newRow("no such day") << "" << "31022026" << "" << invalid;
        // A refused date puts back the cell's previous text, not the typed digits.
        QTest::newRow("no such day over a date") << "01/05/2025" << "31022026" << "01/05/2025" << invalid;
        // 31/12/1989 is refused because it falls before 1990.
        QTest::newRow("before 1990") << "" << "31121989" << "" << invalid;
        // An accepted date is shown in dd/MM/yyyy form.
        QTest::newRow("a real day") << "" << "28022026" << "28/02/2026" << "";
    }
    void typedDateCheckedAsTheCellIsLeft()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, message);
        Desk d;
        openOnCandidate(d);
        d.w->spread->setText(3, 1, before);
        d.typeCell(3, 1, typed);
        // An empty message column means no box at all.
        QCOMPARE(d.msgs->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(d.w->spread->text(3, 1), after);
        // Refused: the cursor stays on the date.
        QCOMPARE(d.w->spread->activeCol(), message.isEmpty() ? 4 : 3);
        QCOMPARE(d.w->spread->activeRow(), 1);
    }

    // An installation's columns may be narrower than the reference schema's: typing
    // stops at what the instrument's column (and, for a bank added as code-name, the
    // bank list's name) holds there.
    void typingStopsAtTheColumnWidth_data()
    {
        QTest::addColumn<QString>("column");   // table.column
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Of the six digits typed, only four are kept.
        QTest::newRow("instrument number") << "studfee.fddno" << 4 << 2 << "123456" << "1234";
        // With the bank column narrowed to 40, 45 characters are typed and 40 kept.
        QTest::newRow("bank") << "studfee.fddbank" << 40 << 4 << QString(45, 'B') << QString(40, 'B');
        // With the bank list's name narrowed to 30, the cell still keeps 34 of the 45 typed
        // characters.
        QTest::newRow("bank list name") << "masbank.fbankname" << 30 << 4 << QString(45, 'B') << QString(34, 'B');
    }
    void typingStopsAtTheColumnWidth()
    {
        QFETCH(QString, column);
        QFETCH(int, width);
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The column string is split at the dot, so studfee.fddno gives table studfee and column
        // fddno. The narrowing is in place before the desk is created.
        const NarrowColumn narrow(column.section('.', 0, 0), column.section('.', 1), width);
        Desk d;
        openOnCandidate(d);
        // Tab leaves the cell, so its text is final before it is read.
        d.typeCell(cell, 1, typed, Qt::Key_Tab);
        QCOMPARE(d.w->spread->text(cell, 1), kept);
    }

    void rowsToStore_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("message");
        // The 1-based grid row that the problem names, or 0 when there is none.
        QTest::addColumn<int>("row");
        QTest::newRow("two sound rows") << QStringList{"D|111111|01/05/2025|SBI|600", "U|222222|02/05/2025|UPI 9|400"}
                                        << 2 << "" << 0;
        // Row 2 is wholly empty while row 3 holds an instrument, so the problem is reported on row
        // 2.
        QTest::newRow("an instrument below a row without type")
            << QStringList{"D|111111|01/05/2025|SBI|600", "", "Q|222222|02/05/2025|SBI|400"} << 0
            << FeeText::RowBelowEmptyType(2) << 2;
        // Row 2 carries only an amount.
        QTest::newRow("an amount without a type")
            << QStringList{"D|111111|01/05/2025|SBI|600", "||||400"} << 0 << InstrumentGrid::IncompleteRowMessage(2) << 2;
        // The date is missing on the only row, reported as a mandatory field on row 1.
        QTest::newRow("no date") << QStringList{"D|111111||SBI|600"} << 0 << InstrumentGrid::MandatoryMessage << 1;
        QTest::newRow("negative amount") << QStringList{"D|111111|01/05/2025|SBI|-600"} << 0
                                         << InstrumentGrid::AmountMessage << 1;
        QTest::newRow("number twice") << QStringList{"D|111111|01/05/2025|SBI|600", "D|111111|01/05/2025|SBI|400"}
                                      << 0 << InstrumentGrid::DuplicateMessage << 2;
        // Even a grid with nothing in it reports row 1 as lacking mandatory data.
        QTest::newRow("empty grid") << QStringList{} << 0 << InstrumentGrid::MandatoryMessage << 1;
    }
    void rowsToStore()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, stored);
        QFETCH(QString, message);
        QFETCH(int, row);
        Desk d;
        openOnCandidate(d);
        d.fill(rows);
        // read() gives either the rows Submit would store or one problem carrying a message and a
        // row.
        const InstrumentRead read = d.w->instruments->read();
        // When there is a problem, the stored count is taken as 0 whatever rows holds.
        QCOMPARE(read.problem ? 0 : int(read.rows.size()), stored);
        QCOMPARE(read.problem ? read.problem->message : QString(), message);
        QCOMPARE(read.problem ? read.problem->row : 0, row);
        if (stored) {
            // Dates come back as yyyy-MM-dd, so 01/05/2025 becomes 2025-05-01.
            QCOMPARE(read.rows[0].date, QString("2025-05-01"));
            double sum = 0;
            for (const Instrument &in : read.rows)
                sum += in.amount;
            // The stored amounts must add up to total(). For the one passing case that is 600 +
            // 400 = 1000.
            QCOMPARE(sum, d.w->instruments->total());
        }
    }
};

QTEST_MAIN(TestFeeInstrumentGrid)
#include "test_fee_instrument_grid.moc"
