#pragma once
#include "platform/document/DocumentParts.h"

namespace wp {

// A table with fixed column widths, as Document::addTable makes it: single borders
// on every cell, the columns sharing the width between the margins. Its setters act
// like formatting the whole table (or one column) selected in the word processor.
class Table {
public:
    Table(int rows, int columns, double textWidthPt, const Paragraph &cellParagraph);

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_columnWidths.size()); }

    // Rows.Alignment: the table's place between the margins (Left or Center).
    void setRowAlignment(Align align) { m_rowAlignment = align; }
    Align rowAlignment() const { return m_rowAlignment; }

    // A border of the whole table: Top is the first row's top edge, Bottom the
    // last row's bottom edge, Left and Right the outer columns' edges.
    void setBorder(Side side, LineStyle style);
    // Vertical alignment of every cell's content.
    void setVerticalAlignment(VAlign valign);
    // Paragraph alignment in every cell.
    void setParagraphAlignment(Align align);

    // A column selected: its paragraph alignment and its width in points.
    void setColumnAlignment(int column, Align align);
    void setColumnWidth(int column, double widthPt);
    double columnWidth(int column) const { return m_columnWidths.at(column); }
    const QList<double> &columnWidths() const { return m_columnWidths; }

    const Cell &cell(int row, int column) const { return m_rows.at(row).at(column); }
    Cell &cell(int row, int column) { return m_rows[row][column]; }
    QString cellText(int row, int column) const { return cell(row, column).text(); }

    // Adds a row at the end formatted like the last one (cell alignment, borders,
    // paragraph and mark formats), empty.
    void appendRow();

private:
    QList<QList<Cell>> m_rows;
    QList<double> m_columnWidths;
    Align m_rowAlignment = Align::Left;
};

} // namespace wp
