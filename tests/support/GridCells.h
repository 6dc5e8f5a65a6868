#pragma once
#include <QStringList>

class SpreadGrid;

// A grid as the operator reads it and presses it.
namespace GridCells {

// The texts of column `col`, row 1 to the last row.
QStringList column(const SpreadGrid *grid, int col);
// Presses cell (col, row) with the mouse (a button cell's button), scrolled into view.
void click(SpreadGrid *grid, int col, int row);

} // namespace GridCells
