/*
 * Reads and presses a SpreadGrid the way an operator does. Grid columns and rows count from 1;
 * model indexes count from 0.
 */
#include "support/GridCells.h"
#include "platform/grid/SpreadGrid.h"
#include <QtTest>

namespace GridCells {

QStringList column(const SpreadGrid *grid, int col)
{
    QStringList out;
    for (int r = 1; r <= grid->maxRows(); ++r)
        out << grid->text(col, r);
    return out;
}

void click(SpreadGrid *grid, int col, int row)
{
    // Converts to the model's 0-based index: cell (2, 5) becomes model row 4, column 1.
    const QModelIndex index = grid->model()->index(row - 1, col - 1);
    grid->scrollTo(index);
    const QPoint at = grid->visualRect(index).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

} // namespace GridCells
