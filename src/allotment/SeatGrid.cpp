/*
 * Builds and reads the seat grid shared by the allotment desk and the seat search. fill turns each
 * result row into a college row and spreads its "*"-joined seat codes and counts over one column
 * per distinct code, with the headings ordered by display order. A heading is a category followed
 * by a one-letter reservation, which categoryOf and reserveOf split apart again. Column 0 holds
 * the college code, column 1 the college name, and seat counts start at FirstSeatCol; highlight,
 * leftmostAvailable and cellNumber read those cells back.
 */
#include "allotment/SeatGrid.h"
#include "common/ResultSet.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QFontMetricsF>
#include <cmath>
#include <QMap>
#include <QStyle>
#include <QRegularExpression>

namespace SeatGrid {

namespace {

// Widths are in twips; the college-name column gets what the code and seat columns leave.
const int GridWidth = 13700;
const int CodeWidth = 1300;
const int SeatWidth = 700;
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

// A "*"-joined list ended by "*": the entries before the final empty piece.
QStringList entries(const QString &list)
{
    // "GMG*SCG*" splits into GMG, SCG and an empty piece, and the last is dropped; an empty list
    // yields no entries.
    QStringList parts = list.split(QLatin1Char('*'));
    if (!parts.isEmpty())
        parts.removeLast();
    return parts;
}

// A heading must be read whole, never cut to "G..." (GMG against GMH), so its font
// shrinks until the heading fits its column as the view paints it.
void fitHeading(FlexGrid *grid, int col)
{
    const QString heading = grid->textMatrix(0, col);
    const int room = HeadingRoom(grid, col);
    QFont f = grid->font();
    // Shrinks in half-point steps and stops at 6 points even if the heading is still too wide.
    while (std::ceil(QFontMetricsF(f).horizontalAdvance(heading)) > room && f.pointSizeF() > 6)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    grid->setCellFont(0, col, f);
}

} // namespace

int HeadingMargin(const QWidget *grid)
{
    // An item view keeps this much clear at either side of a cell's text.
    return grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
}

int HeadingRoom(const FlexGrid *grid, int col)
{
    // A cell is painted one grid line narrower than its column.
    const int line = grid->showGrid() ? 1 : 0;
    // Room is the column width, minus one for the grid line when shown, minus the margin on both
    // sides.
    return grid->columnWidth(col) - line - 2 * HeadingMargin(grid);
}

void reset(FlexGrid *grid, int rows) { grid->clearTo(rows, 0); }

void fill(FlexGrid *grid, ResultSet &rs)
{
    // Headings ordered by display order, reservation and code; one per code.
    QMap<QString, QString> byOrder;
    // The key is the display order, a space, then the code; a code already present is skipped, so
    // its first order wins.
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QStringList codes = entries(rs.textAt(r, 4));
        const QStringList orders = entries(rs.textAt(r, 8));
        for (int k = 0; k < codes.size(); ++k)
            if (!byOrder.values().contains(codes[k]))
                byOrder.insert(orders.value(k) + QLatin1Char(' ') + codes[k], codes[k]);
    }
    const QStringList headings = byOrder.values();
    const int n = int(headings.size());

    grid->setFixedWidth(FlexGrid::twipsToPixels(GridWidth));
    // One heading row plus one row per college; two fixed columns plus one per seat code.
    grid->clearTo(rs.rowCount() + 1, n + 2);
    grid->setTextMatrix(0, 0, QStringLiteral("Code"));
    grid->setColWidthTwips(0, CodeWidth);
    grid->setColAlignment(0, Qt::AlignCenter);
    grid->setTextMatrix(0, 1, QStringLiteral("College name"));
    // With 10 seat columns the name column is 13700 - (7000 + 1700) = 5000 twips.
    grid->setColWidthTwips(1, GridWidth - (SeatWidth * n + 1700));
    grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    for (int k = 0; k < n; ++k) {
        grid->setTextMatrix(0, k + FirstSeatCol, headings[k]);
        grid->setColWidthTwips(k + FirstSeatCol, SeatWidth);
        grid->setColAlignment(k + FirstSeatCol, Qt::AlignCenter);
    }
    for (int c = 0; c < n + FirstSeatCol; ++c)
        fitHeading(grid, c);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int row = r + 1;
        grid->setTextMatrix(row, 0, rs.textAt(r, 1));
        grid->setTextMatrix(row, 1, rs.textAt(r, 2) + QStringLiteral(", ") + rs.textAt(r, 7));
        const QStringList codes = entries(rs.textAt(r, 4));
        const QStringList seats = entries(rs.textAt(r, 5));
        // A code missing from a row leaves its cell blank; a shorter count list gives an empty
        // cell.
        for (int k = 0; k < codes.size(); ++k)
            grid->setTextMatrix(row, int(headings.indexOf(codes[k])) + FirstSeatCol, seats.value(k));
    }
}

// "GMG" gives "GM" and "G".
QString categoryOf(const FlexGrid *grid, int col) { return grid->textMatrix(0, col).chopped(1); }
QString reserveOf(const FlexGrid *grid, int col) { return grid->textMatrix(0, col).right(1); }

double cellNumber(const QString &text)
{
    // " 12.5 left" reads as 12.5; a blank or non-numeric cell reads as 0, so it counts as no
    // seats.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

void highlight(FlexGrid *grid, int row, int col)
{
    // The whole body is whitened first, so at most one row is marked; an out-of-range cell only
    // clears.
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c)
            grid->setCellBackColor(r, c, White);
    if (row < 1 || row >= grid->rows() || col < 0 || col >= grid->cols())
        return;
    grid->setCellBackColor(row, 0, Yellow);
    grid->setCellBackColor(row, 1, Yellow);
    grid->setCellBackColor(row, col, Yellow);
}

// True only for an in-range seat cell with a positive count and no positive count to its left.
bool leftmostAvailable(const FlexGrid *grid, int row, int col)
{
    if (row < 1 || col < FirstSeatCol || row >= grid->rows() || col >= grid->cols())
        return false;
    if (cellNumber(grid->textMatrix(row, col)) <= 0)
        return false;
    for (int c = FirstSeatCol; c < col; ++c)
        if (cellNumber(grid->textMatrix(row, c)) > 0)
            return false;
    return true;
}

} // namespace SeatGrid
