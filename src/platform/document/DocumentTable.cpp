/*
 * Keeps the table as rows of cells plus a separate list of column widths, from which columnCount()
 * comes. The setters walk the grid and change formats cell by cell.
 */
#include "platform/document/DocumentTable.h"

namespace wp {

Table::Table(int rows, int columns, double textWidthPt, const Paragraph &cellParagraph)
{
    // There is always at least one row and column, so first() and last() below always find a cell.
    // For example, 450 pt over 3 columns gives 150 pt each.
    rows = qMax(1, rows);
    columns = qMax(1, columns);
    Cell cell;
    cell.paragraphs << cellParagraph;
    for (int r = 0; r < rows; ++r)
        m_rows << QList<Cell>(columns, cell);
    m_columnWidths = QList<double>(columns, textWidthPt / columns);
}

void Table::setBorder(Side side, LineStyle style)
{
    const int s = int(side);
    // Only outer cells change; edges between cells keep their style.
    switch (side) {
    case Side::Top:
        for (Cell &c : m_rows.first())
            c.borders[s] = style;
        break;
    case Side::Bottom:
        for (Cell &c : m_rows.last())
            c.borders[s] = style;
        break;
    case Side::Left:
        for (QList<Cell> &row : m_rows)
            row.first().borders[s] = style;
        break;
    case Side::Right:
        for (QList<Cell> &row : m_rows)
            row.last().borders[s] = style;
        break;
    }
}

void Table::setVerticalAlignment(VAlign valign)
{
    for (QList<Cell> &row : m_rows)
        for (Cell &c : row)
            c.valign = valign;
}

void Table::setParagraphAlignment(Align align)
{
    for (int c = 0; c < columnCount(); ++c)
        setColumnAlignment(c, align);
}

void Table::setColumnAlignment(int column, Align align)
{
    for (QList<Cell> &row : m_rows)
        for (Paragraph &p : row[column].paragraphs)
            p.format.align = align;
}

void Table::setColumnWidth(int column, double widthPt)
{
    m_columnWidths[column] = qMax(1.0, widthPt);
}

void Table::appendRow()
{
    // Each new cell keeps a copy of its last paragraph with the runs cleared, so formats carry
    // over but text does not.
    QList<Cell> row = m_rows.last();
    for (Cell &c : row) {
        Paragraph p = c.paragraphs.last();
        p.runs.clear();
        c.paragraphs = {p};
    }
    m_rows << row;
}

} // namespace wp
