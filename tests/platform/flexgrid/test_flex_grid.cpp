/*
 * Checks the flexible grid: a header row zero with its own colours, reads and writes by row and
 * column that ignore cells outside the grid, column alignment, column widths given in twips,
 * per-cell colour and bold, merging of equal neighbouring cells in chosen columns, and the click
 * signal. Each test sizes its grid with clearTo(rows, cols) before touching cells. As the merge
 * test shows, clearTo also drops any earlier merging.
 */
#include "common/ClearForm.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

class TestFlexGrid : public QObject {
    Q_OBJECT
private slots:
    void headerRowIsRowZeroWithItsOwnColours()
    {
        FlexGrid g;
        // The colours are set before clearTo, and the grey read back from row 0 shows they apply
        // to the header row that clearTo creates.
        g.setFixedRowColors(QColor(192, 192, 192), Qt::black);
        g.clearTo(3, 2);
        g.setTextMatrix(0, 0, "College");
        g.setTextMatrix(2, 1, "12");
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.textMatrix(0, 0), QString("College"));
        QCOMPARE(g.cellBackColor(0, 1), QColor(192, 192, 192));
        QCOMPARE(g.textMatrix(2, 1), QString("12"));
        QVERIFY(g.textMatrix(5, 5).isEmpty());   // outside: empty, no crash
        // Writing outside the 3 by 2 grid must not grow it, so rows() stays 3.
        g.setTextMatrix(5, 5, "x");
        QCOMPARE(g.rows(), 3);
    }

    void alignmentWidthAndCellLooks()
    {
        FlexGrid g;
        g.clearTo(2, 2);
        g.setColAlignment(1, Qt::AlignCenter);
        g.setTextMatrix(1, 1, "5");
        QCOMPARE(g.item(1, 1)->textAlignment(), int(Qt::AlignCenter));
        // 1500 twips read back as 100 pixels, which is 15 twips to a pixel.
        g.setColWidthTwips(0, 1500);
        QCOMPARE(g.columnWidth(0), 100);
        g.setCellBackColor(1, 0, QColor(192, 255, 192));
        g.setCellBold(1, 0, true);
        QCOMPARE(g.cellBackColor(1, 0), QColor(192, 255, 192));
        QVERIFY(g.cellFont(1, 0).bold());
    }

    void equalAdjacentCellsMergeInChosenColumnsOnly()
    {
        FlexGrid g;
        g.clearTo(6, 2);
        const char *college[] = {"", "A", "A", "B", "B", "B"};
        for (int r = 1; r < 6; ++r) {
            g.setTextMatrix(r, 0, college[r]);
            g.setTextMatrix(r, 1, "same");
        }
        g.setMergeColumn(0, true);
        // Merging happens only on mergeNow. Column 0 gives A,A as a span of 2 at row 1 and B,B,B
        // as a span of 3 at row 3. Column 1 is all "same" but was not chosen, so it stays at 1.
        g.mergeNow();
        QCOMPARE(g.mergedRows(1, 0), 2);
        QCOMPARE(g.mergedRows(3, 0), 3);
        QCOMPARE(g.mergedRows(1, 1), 1);
        g.clearTo(3, 2);   // a new fill starts unmerged
        QCOMPARE(g.mergedRows(1, 0), 1);
    }

    void clicksReportTheCellAndClearFormEmptiesTheGrid()
    {
        QWidget w;
        auto *g = new FlexGrid(&w);
        g->clearTo(3, 3);
        QSignalSpy spy(g, &FlexGrid::cellClicked);
        g->setTextMatrix(2, 1, "9");
        g->show();
        // The grid is shown first so visualItemRect has real geometry, and the click lands at the
        // centre of cell (2,1) in viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 1)).center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
        QCOMPARE(g->row(), 2);
        // Clear_Form reaches the grid as a child of w and resets it to one row and no columns.
        Clear_Form(&w);
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->cols(), 0);
    }
};

QTEST_MAIN(TestFlexGrid)
#include "test_flex_grid.moc"
