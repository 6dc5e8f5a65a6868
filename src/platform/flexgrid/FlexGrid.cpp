/*
 * A read-only grid built on QTableWidget, whose row 0 acts as the header, which takes sizes in
 * twips at 15 to a pixel and can merge equal runs of cells in chosen columns. Items are made
 * lazily by cell(), which gives them the header colours or their column's alignment, and
 * paintFixedRow() makes every header item exist whenever the shape or the header colours change.
 * Changing the rows, the merge columns or text in a merge column queues one mergeNow() for the
 * next turn of the event loop, which clears every span and rebuilds them.
 */
#include "platform/flexgrid/FlexGrid.h"
#include <QHeaderView>
#include <QTimer>

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // Qt's own headers are hidden because row 0 plays that part.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Rounds to the nearest pixel: 1440 twips give 96, 22 give 1 and 23 give 2.
int FlexGrid::twipsToPixels(int twips) { return (twips + 7) / 15; }
int FlexGrid::pixelsToTwips(int pixels) { return pixels * 15; }

void FlexGrid::setRows(int rows)
{
    const int before = rowCount();
    setRowCount(std::max(rows, 0));
    // Only rows added now get the minimum height; existing rows keep theirs.
    if (m_minRowTwips > 0)
        for (int r = before; r < rowCount(); ++r)
            setRowHeight(r, twipsToPixels(m_minRowTwips));
    paintFixedRow();
    scheduleMerge();
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(std::max(cols, 0));
    paintFixedRow();
}

void FlexGrid::clearTo(int rows, int cols)
{
    clearSpans();
    clearContents();
    // Dropping every row first makes setRows() treat all rows as new, so each one gets the minimum
    // height again.
    setRowCount(0);
    setCols(cols);
    setRows(rows);
}

QTableWidgetItem *FlexGrid::cell(int row, int col)
{
    // Out of range gives null, and each setter then does nothing.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return nullptr;
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        // Enabled and selectable, but never editable.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setTextAlignment(row == 0 ? Qt::AlignCenter
                                      : m_alignment.value(col, Qt::AlignLeft | Qt::AlignVCenter));
        if (row == 0) {
            it->setBackground(m_fixedBack);
            it->setForeground(m_fixedFore);
        }
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (QTableWidgetItem *it = cell(row, col)) {
        it->setText(text);
        // Only text in a merge column can change the spans.
        if (m_mergeColumns.contains(col))
            scheduleMerge();
    }
}

void FlexGrid::setColWidthTwips(int col, int twips)
{
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, twipsToPixels(twips));
}

int FlexGrid::colWidthTwips(int col) const { return pixelsToTwips(columnWidth(col)); }

void FlexGrid::setRowHeightMinTwips(int twips)
{
    m_minRowTwips = twips;
    // Raises short rows and never lowers taller ones.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, std::max(rowHeight(r), twipsToPixels(twips)));
}

void FlexGrid::setRowHeightTwips(int row, int twips)
{
    if (row >= 0 && row < rowCount())
        setRowHeight(row, twipsToPixels(std::max(twips, m_minRowTwips)));
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    m_alignment.insert(col, alignment);
    // Starts at row 1 so header cells stay centred; cells not made yet take the alignment later
    // through cell().
    for (int r = 1; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::colAlignment(int col) const
{
    return m_alignment.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    // An invalid QColor when no background brush was set.
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : QColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &color)
{
    if (QTableWidgetItem *it = cell(row, col))
        it->setBackground(color);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &color)
{
    if (QTableWidgetItem *it = cell(row, col))
        it->setForeground(color);
}

QFont FlexGrid::cellFont(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->font() : font();
}

void FlexGrid::setCellFont(int row, int col, const QFont &f)
{
    if (QTableWidgetItem *it = cell(row, col))
        it->setFont(f);
}

void FlexGrid::setCellBold(int row, int col, bool bold)
{
    if (QTableWidgetItem *it = cell(row, col)) {
        QFont f = it->font();
        f.setBold(bold);
        it->setFont(f);
    }
}

void FlexGrid::setFixedRowColors(const QColor &back, const QColor &fore)
{
    m_fixedBack = back;
    m_fixedFore = fore;
    paintFixedRow();
}

void FlexGrid::paintFixedRow()
{
    if (rowCount() == 0)
        return;
    for (int c = 0; c < columnCount(); ++c) {
        // Never null here, because row 0 exists and c is in range.
        QTableWidgetItem *it = cell(0, c);
        it->setBackground(m_fixedBack);
        it->setForeground(m_fixedFore);
    }
}

void FlexGrid::setMergeColumn(int col, bool merge)
{
    if (merge)
        m_mergeColumns.insert(col);
    else
        m_mergeColumns.remove(col);
    scheduleMerge();
}

void FlexGrid::scheduleMerge()
{
    // Nothing is queued when no merge columns are set or when a merge is already waiting, so
    // filling many cells triggers one merge.
    if (m_mergeColumns.isEmpty() || m_mergePending)
        return;
    m_mergePending = true;
    // The grid is the timer's context, so the call is dropped if the grid is destroyed; the flag
    // check skips it when mergeNow() already ran.
    QTimer::singleShot(0, this, [this] {
        if (m_mergePending)
            mergeNow();
    });
}

void FlexGrid::mergeNow()
{
    m_mergePending = false;
    clearSpans();
    for (int col : std::as_const(m_mergeColumns)) {
        if (col < 0 || col >= columnCount())
            continue;
        // Row 0 is never merged. r runs one past the last row so that the final run is closed too.
        int start = 1;
        for (int r = 2; r <= rowCount(); ++r) {
            const bool same = r < rowCount() && !textMatrix(r, col).isEmpty() &&
                              textMatrix(r, col) == textMatrix(start, col);
            if (same)
                continue;
            if (r - start > 1)
                setSpan(start, col, r - start, 1);
            start = r;
        }
    }
}
