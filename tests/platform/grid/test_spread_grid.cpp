// The spreadsheet grid: typed cells, the cell-leaving event, buttons, keys, rows.
#include "GridFixture.h"
#include <QHeaderView>
#include <QSignalSpy>

// Holds one LeaveCell event as the handler saw it, including the grid's active cell at that
// moment, so the tests can check the event comes before the move.
struct Leave {
    int col, row, newCol, newRow;
    QString text;            // the left cell's text when the event came
    // The active cell while the event runs. It equals col and row as long as the grid has not
    // moved yet.
    int activeCol, activeRow;
};

class TestSpreadGrid : public QObject {
    Q_OBJECT

private slots:
    // Each row types keys into row 2 of one column and gives the text stored after Enter. In the
    // fixture, column 1 takes one upper-case character, column 2 up to six digits, column 3 a date
    // from 1990 to 2100, column 4 up to 100 characters, and column 5 an integer from -999999 to
    // 999999.
    void typedCellsKeepToTheirLimits_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("type in capitals") << 1 << "d" << "D";
        QTest::newRow("type takes one character") << 1 << "qx" << "Q";
        QTest::newRow("number: digits only") << 2 << "12a3-b4" << "1234";
        QTest::newRow("number: six at most") << 2 << "12345678" << "123456";
        QTest::newRow("date in range") << 3 << "05062025" << "05/06/2025";
        QTest::newRow("first date of range") << 3 << "01011990" << "01/01/1990";
        // Refused dates leave the cell empty here only because it held nothing before.
        // refusedTypingKeepsWhatTheCellHeld covers a cell that already has text.
        QTest::newRow("date before range refused") << 3 << "31121989" << "";
        QTest::newRow("date after range refused") << 3 << "01012101" << "";
        QTest::newRow("no such date refused") << 3 << "31042025" << "";
        QTest::newRow("half a date refused") << 3 << "0506" << "";
        QTest::newRow("bank as typed") << 4 << "State Bank-1" << "State Bank-1";
        QTest::newRow("amount") << 5 << "25000" << "25000";
        QTest::newRow("lowest amount") << 5 << "-999999" << "-999999";
        // The seventh digit is not taken, leaving 123456.
        QTest::newRow("amount beyond six digits") << 5 << "1234567" << "123456";
        QTest::newRow("amount: digits only") << 5 << "12x5" << "125";
    }
    void typedCellsKeepToTheirLimits()
    {
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        GridWindow w;
        w.type(col, 2, keys);
        w.key(Qt::Key_Return);
        QCOMPARE(w.grid->text(col, 2), stored);
        // Enter both commits the edit and moves one column right, so the active column must be col
        // + 1.
        QCOMPARE(w.grid->activeCol(), col + 1);
    }

    void refusedTypingKeepsWhatTheCellHeld()
    {
        GridWindow w;
        w.grid->setText(3, 1, "10/10/2020");
        w.type(3, 1, "01011800");
        w.key(Qt::Key_Return);
        // A date before 1990 is refused, and the cell keeps its old value 10/10/2020 instead of
        // being emptied.
        QCOMPARE(w.grid->text(3, 1), QString("10/10/2020"));
    }

    void lockedColumnTakesNoTyping()
    {
        GridWindow w;
        w.grid->setText(6, 1, "DOC1");
        // Column 6 is locked in the fixture, so the first key opens no editor and the remaining
        // keys go to the grid itself.
        w.type(6, 1, "xyz");
        QCOMPARE(w.grid->text(6, 1), QString("DOC1"));
        QCOMPARE(QApplication::focusWidget(), w.grid);   // no cell editor opened
        QCOMPARE(w.grid->activeCol(), 6);   // it can still be the active cell
    }

    // Text set by the program skips the column's limits: ten characters go into the six-digit
    // column, and lower case goes into the capitals column.
    void programTextIsStoredAsGivenInsideTheGrid()
    {
        GridWindow w;
        w.grid->setText(2, 1, "AB12345678");
        w.grid->setText(1, 1, "dd");
        QCOMPARE(w.grid->text(2, 1), QString("AB12345678"));
        QCOMPARE(w.grid->text(1, 1), QString("dd"));
        w.grid->setText(2, 6, "999999");     // beyond the last row: nothing happens
        // Column 8 lies beyond maxCols 7 and is ignored too.
        w.grid->setText(8, 1, "x");
        QCOMPARE(w.grid->text(2, 6), QString());
        QCOMPARE(w.grid->maxRows(), 5);
        // Only row 1 holds text, so dataRowCnt is 1.
        QCOMPARE(w.grid->dataRowCnt(), 1);
    }

    // Each row names how the operator leaves a cell in row 2, the column left and the cell
    // expected next. For example, Enter from column 7, the last column, wraps to column 1 of row
    // 3.
    void leaveCellComesBeforeTheMoveWithTheTypedText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fromCol");
        QTest::addColumn<int>("newCol");
        QTest::addColumn<int>("newRow");
        QTest::newRow("Enter moves right") << "enter" << 2 << 3 << 2;
        QTest::newRow("Tab moves right") << "tab" << 2 << 3 << 2;
        QTest::newRow("Shift+Tab moves left") << "backtab" << 2 << 1 << 2;
        QTest::newRow("Enter in the last column wraps") << "enter" << 7 << 1 << 3;
        QTest::newRow("down arrow while typing") << "down" << 2 << 2 << 3;
        QTest::newRow("up arrow while typing") << "up" << 2 << 2 << 1;
        // For a click, the expected cell (4,4) is also where the click lands.
        QTest::newRow("click on another cell") << "click" << 2 << 4 << 4;
    }
    void leaveCellComesBeforeTheMoveWithTheTypedText()
    {
        QFETCH(QString, how);
        QFETCH(int, fromCol);
        QFETCH(int, newCol);
        QFETCH(int, newRow);
        GridWindow w;
        QList<Leave> seen;
        // The handler reads the grid while the event is raised, which captures the cell text and
        // the active cell before the move.
        connect(w.grid, &SpreadGrid::LeaveCell, this, [&](int c, int r, int nc, int nr, bool &) {
            seen.append({c, r, nc, nr, w.grid->text(c, r), w.grid->activeCol(), w.grid->activeRow()});
        });
        // From column 2 a cell editor is left open holding 4711. From column 7, the button column,
        // only the active cell is set, with no typing.
        if (fromCol == 2)
            w.type(2, 2, "4711");
        else
            w.grid->setActiveCell(fromCol, 2), w.grid->setFocus();
        if (how == "enter")
            w.key(Qt::Key_Return);
        else if (how == "tab")
            w.key(Qt::Key_Tab);
        else if (how == "backtab")
            w.key(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == "down")
            w.key(Qt::Key_Down);
        else if (how == "up")
            w.key(Qt::Key_Up);
        else
            w.click(newCol, newRow);

        // One operator move must raise exactly one LeaveCell.
        QCOMPARE(seen.size(), 1);
        const Leave &l = seen.first();
        QCOMPARE(l.col, fromCol);
        QCOMPARE(l.row, 2);
        QCOMPARE(l.newCol, newCol);
        QCOMPARE(l.newRow, newRow);
        QCOMPARE(l.activeCol, fromCol);      // not moved yet
        QCOMPARE(l.activeRow, 2);
        if (fromCol == 2)
            QCOMPARE(l.text, QString("4711")); // already in the cell
        QCOMPARE(w.grid->activeCol(), newCol);
        QCOMPARE(w.grid->activeRow(), newRow);
    }

    // A handler that sets cancel keeps the cell active for both Enter and a mouse click. The typed
    // text is still committed, upper-cased as column 1 requires.
    void cancelKeepsTheActiveCell()
    {
        GridWindow w;
        connect(w.grid, &SpreadGrid::LeaveCell, this,
                [](int, int, int, int, bool &cancel) { cancel = true; });
        w.type(1, 1, "x");
        w.key(Qt::Key_Return);
        QCOMPARE(w.grid->activeCol(), 1);
        QCOMPARE(w.grid->activeRow(), 1);
        QCOMPARE(w.grid->text(1, 1), QString("X"));
        w.click(3, 3);
        QCOMPARE(w.grid->activeCol(), 1);
        QCOMPARE(w.grid->activeRow(), 1);
    }

    // A handler that moves the active cell itself overrides the key's move: Down from (2,3) ends
    // at (1,3) instead of (2,4).
    void handlerPuttingTheCursorBackReplacesTheMove()
    {
        GridWindow w;
        int events = 0;
        connect(w.grid, &SpreadGrid::LeaveCell, this, [&](int c, int r, int, int, bool &) {
            ++events;
            w.grid->setFocus();
            w.grid->setActiveCell(1, r);   // back to the type cell of that row
        });
        w.type(2, 3, "12");
        w.key(Qt::Key_Down);
        QCOMPARE(events, 1);                  // the program's own move raised none
        QCOMPARE(w.grid->activeCol(), 1);
        QCOMPARE(w.grid->activeRow(), 3);
        // The typed 12 was committed before the handler moved away.
        QCOMPARE(w.grid->text(2, 3), QString("12"));
    }

    // setActiveCell called from code raises no LeaveCell; only operator moves raise it.
    void programMovesRaiseNoLeaveCell()
    {
        GridWindow w;
        int events = 0;
        connect(w.grid, &SpreadGrid::LeaveCell, this, [&](int, int, int, int, bool &) { ++events; });
        w.grid->setActiveCell(2, 2);
        w.grid->setActiveCell(5, 4);
        QCOMPARE(events, 0);
        QCOMPARE(w.grid->activeCol(), 5);
        QCOMPARE(w.grid->activeRow(), 4);
    }

    // ButtonClicked carries the column, the row and a third value, which is 0 here. A press comes
    // from a mouse click or from Space on an active button cell.
    void buttonCellsCarryCaptionsAndReportPresses()
    {
        GridWindow w;
        QSignalSpy pressed(w.grid, &SpreadGrid::ButtonClicked);
        w.grid->setButtonText(7, 2, "Reset");
        w.grid->setButtonColor(7, 2, QColor(255, 0, 0));
        // Growing from the fixture's 5 rows to 8 adds rows, and they get the column's caption
        // Register.
        w.grid->setMaxRows(8);
        QCOMPARE(w.grid->buttonText(7, 1), QString("Register"));
        QCOMPARE(w.grid->buttonText(7, 2), QString("Reset"));
        QCOMPARE(w.grid->buttonColor(7, 2), QColor(255, 0, 0));
        QCOMPARE(w.grid->buttonText(7, 8), QString("Register"));   // rows added later too

        w.click(7, 3);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first(), (QList<QVariant>{7, 3, 0}));
        // Clicking a button also makes its cell the active one.
        QCOMPARE(w.grid->activeRow(), 3);

        w.grid->setActiveCell(7, 5);
        w.grid->setFocus();
        QTest::keyClick(w.grid, Qt::Key_Space);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed.last(), (QList<QVariant>{7, 5, 0}));

        w.click(4, 3);                     // not a button
        QCOMPARE(pressed.count(), 2);
    }

    // KeyDown comes for keys on the grid and also for keys typed in an open cell editor. Letters
    // arrive as the Qt key codes Qt::Key_A and Qt::Key_B, which equal 'A' and 'B'.
    void keyDownComesFirst()
    {
        GridWindow w;
        QList<int> keys;
        connect(w.grid, &SpreadGrid::KeyDown, this, [&](int key, int) { keys.append(key); });
        w.grid->setActiveCell(1, 1);
        w.grid->setFocus();
        QTest::keyClick(w.grid, Qt::Key_Escape);
        w.type(4, 1, "ab");
        w.key(Qt::Key_Escape);             // while typing in a cell
        // The first typed key, which opened the editor, is also reported by KeyDown.
        QCOMPARE(keys, (QList<int>{Qt::Key_Escape, 'A', 'B', Qt::Key_Escape}));
    }

    // When a KeyDown handler moves the focus out of the grid, the key goes no further: there is no
    // LeaveCell and no move, yet the edit is still committed.
    void keyDownHandlerTakingTheFocusEndsTheKey()
    {
        GridWindow w;
        connect(w.grid, &SpreadGrid::KeyDown, this, [&](int key, int) {
            // Only Return on the last row, which is row 5 in the fixture, sends the focus out of
            // the grid.
            if (key == Qt::Key_Return && w.grid->activeRow() == w.grid->maxRows())
                w.other->setFocus();
        });
        int leaves = 0;
        connect(w.grid, &SpreadGrid::LeaveCell, this, [&](int, int, int, int, bool &) { ++leaves; });
        w.type(4, 5, "Remark");
        w.key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.other);
        QCOMPARE(leaves, 0);
        QCOMPARE(w.grid->activeCol(), 4);
        QCOMPARE(w.grid->text(4, 5), QString("Remark"));   // the edit ended with the focus
    }

    void dataRowCntIsTheLastRowWithText()
    {
        GridWindow w;
        QCOMPARE(w.grid->dataRowCnt(), 0);          // captions are not data
        w.grid->setText(2, 3, "100");
        QCOMPARE(w.grid->dataRowCnt(), 3);
        // A lower row with text does not reduce the count, because the count is the last row
        // holding any text, not the number of filled rows.
        w.grid->setText(5, 1, "5");
        QCOMPARE(w.grid->dataRowCnt(), 3);
        w.type(4, 4, "SBI");
        w.key(Qt::Key_Return);
        QCOMPARE(w.grid->dataRowCnt(), 4);
        // This call empties rows 3 and 4, which leaves row 1 with its 5 as the last row with text.
        w.grid->clearText(1, 3, SpreadGrid::All, 4);
        QCOMPARE(w.grid->dataRowCnt(), 1);
        // With no rows there is no data.
        w.grid->setMaxRows(0);
        QCOMPARE(w.grid->dataRowCnt(), 0);
    }

    // SpreadGrid::All as the column colours every cell of the row. An invalid QColor means the
    // cell has no colour of its own.
    void rowColourCoversTheWholeRow()
    {
        GridWindow w;
        const QColor yellow(255, 255, 0);
        w.grid->setBackColor(SpreadGrid::All, 2, yellow);
        for (int c = 1; c <= w.grid->maxCols(); ++c)
            QCOMPARE(w.grid->backColor(c, 2), yellow);
        QVERIFY(!w.grid->backColor(1, 1).isValid());
        w.grid->setBackColor(SpreadGrid::All, 2, QColor());   // the normal background again
        QVERIFY(!w.grid->backColor(3, 2).isValid());
    }

    // Widths are set in average character widths of the grid's font, and the grid's columns count
    // from 1, so setColWidth(4) sizes view column 3. Doubling the font doubles the pixel width
    // while colWidth still reports 41. Column 0 is the row header, whose width follows the same
    // rule.
    void widthsAreInCharactersOfTheFont()
    {
        GridWindow w;
        w.grid->setColWidth(4, 41);
        w.grid->setColWidth(0, 8.62);
        const double ch = QFontMetricsF(w.grid->font()).averageCharWidth();
        QVERIFY(qAbs(w.grid->columnWidth(3) - 41 * ch) <= 1);
        QFont big = w.grid->font();
        big.setPointSizeF(big.pointSizeF() * 2);
        w.grid->setFont(big);
        const double bigCh = QFontMetricsF(big).averageCharWidth();
        QVERIFY(qAbs(w.grid->columnWidth(3) - 41 * bigCh) <= 1);
        QCOMPARE(w.grid->colWidth(4), 41.0);
        QVERIFY(qAbs(w.grid->verticalHeader()->width() - 8.62 * bigCh) <= 1);
        // A row height of 25 reads back from rowHeight as about 25.
        w.grid->setRowHeight(2, 25);
        QVERIFY(qAbs(w.grid->rowHeight(2) - 25) < 1);
    }
};

QTEST_MAIN(TestSpreadGrid)
#include "test_spread_grid.moc"
