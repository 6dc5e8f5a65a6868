#pragma once
#include <QString>

class QWidget;

class FlexGrid;
class ResultSet;

// The seat-matrix grid of the allotment desk and the seat search: row 0 the headings,
// column 0 the college code, column 1 "name, town", then one column per category and
// reservation ("GMG": category GM, reservation G) holding the pending seats.
namespace SeatGrid {

inline constexpr int FirstSeatCol = 2;

// Empties the grid to `rows` rows and no columns.
void reset(FlexGrid *grid, int rows = 2);

// Fills the grid from the seat query's rows. Headings are every category and
// reservation any row holds, in display order; each row's counts go under their own
// heading, so a college without some row leaves that cell empty.
void fill(FlexGrid *grid, ResultSet &rows);

// Clear room an item view keeps at either side of a cell's text, in pixels.
int HeadingMargin(const QWidget *grid);
// The width a heading of the column is painted in, in pixels: the column less the
// grid line and the margins.
int HeadingRoom(const FlexGrid *grid, int col);

// Category and reservation of a seat column (from its heading).
QString categoryOf(const FlexGrid *grid, int col);
QString reserveOf(const FlexGrid *grid, int col);

// A count as the grid holds it: the number the text begins with, 0 when none.
double cellNumber(const QString &text);

// The single click: every data cell white, then the clicked row's code and name cells
// and the clicked cell yellow (a data row only).
void highlight(FlexGrid *grid, int row, int col);

// A seat may be chosen only in the leftmost seat column of its row that still has
// seats, and only where a seat is pending.
bool leftmostAvailable(const FlexGrid *grid, int row, int col);

} // namespace SeatGrid
