#pragma once
#include <QColor>
#include <QFont>
#include <QSet>
#include <QTableWidget>

// The read-only display grid of the seat grids and the boards: a fixed header row
// (row 0) above the data rows, text, colour and font by cell, column widths and
// alignments, the current cell, and vertical merging of equal adjacent cells in
// chosen columns.
//
// Numbering: rows and columns count from 0, and row 0 is the fixed header row, so
// rows() includes it (a grid of 1 row has a header and no data). Widths and row
// heights are given in twips (1/1440 inch) as the window layouts give them.
// The inherited cellClicked(row, col) and cellDoubleClicked(row, col) signals report
// clicks on any cell, header row included.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    void setRows(int rows);
    void setCols(int cols);
    // Empties every cell and sets the shape; widths, alignments and merges stay.
    void clearTo(int rows, int cols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    // Every row at least this high (the header row included).
    void setRowHeightMinTwips(int twips);
    // One row's height, never below the minimum.
    void setRowHeightTwips(int row, int twips);
    int rowHeightTwips(int row) const { return pixelsToTwips(rowHeight(row)); }
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    void setCellForeColor(int row, int col, const QColor &color);
    QFont cellFont(int row, int col) const;
    void setCellFont(int row, int col, const QFont &font);
    void setCellBold(int row, int col, bool bold);
    // Colours of the fixed header row's cells (set before or after filling).
    void setFixedRowColors(const QColor &back, const QColor &fore);

    // The current cell (the one last clicked or set).
    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    void setCurrentCell(int row, int col) { QTableWidget::setCurrentCell(row, col); }

    // Columns whose equal adjacent data cells are shown as one cell; applied by
    // mergeNow() and after each fill (on the next turn of the event loop).
    void setMergeColumn(int col, bool merge);
    void mergeNow();
    // The row span shown at (row, col): 1 when not merged.
    int mergedRows(int row, int col) const { return rowSpan(row, col); }

    static int twipsToPixels(int twips);
    static int pixelsToTwips(int pixels);

private:
    QTableWidgetItem *cell(int row, int col);
    void paintFixedRow();
    void scheduleMerge();

    QHash<int, Qt::Alignment> m_alignment;
    QSet<int> m_mergeColumns;
    QColor m_fixedBack = QColor(0xF0, 0xF0, 0xF0);
    QColor m_fixedFore = Qt::black;
    int m_minRowTwips = 0;
    bool m_mergePending = false;
};
