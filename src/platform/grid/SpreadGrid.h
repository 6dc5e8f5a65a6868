#pragma once
#include "platform/grid/SpreadColumn.h"
#include <QColor>
#include <QDate>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <functional>

class SpreadModel;
class SpreadDelegate;

// The spreadsheet grid of the desks and pending lists: typed cells per column,
// button cells, row colours, a settable row count and an active cell whose every
// move by the user is announced (LeaveCell) before it happens and may be refused.
//
// Numbering: data rows and data columns count from 1. Row 0 is the column-header
// row and column 0 the row-number column; they take part only in widths, heights
// and header texts. Column widths are in characters of the grid's font (average
// character width) and follow a change of the font; row heights are in points.
//
// Keys: Enter and Tab move to the next cell (right, then the first column of the
// next row), Shift+Tab back; arrows, Page keys and clicks move as usual; typing in
// an unlocked cell starts editing it and replaces its text; Space presses a button
// cell. Every key first raises KeyDown; when its handler takes the focus out of the
// grid, the grid does nothing more with that key.
class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int All = -1;   // in a block: every row or every column

    explicit SpreadGrid(QWidget *parent = nullptr);
    ~SpreadGrid() override;
    using QTableView::edit;

    // --- shape -------------------------------------------------------------
    int maxCols() const;
    void setMaxCols(int cols);
    int maxRows() const;
    // Rows added are empty (button cells show their column's caption); rows cut off
    // lose their cells.
    void setMaxRows(int rows);
    // The number of the last row that holds text in any cell (button cells do not count).
    int dataRowCnt() const;

    // --- columns (set up once, at design) ----------------------------------
    void setColumnHeader(int col, const QString &header);
    QString columnHeader(int col) const;
    void setColWidth(int col, double chars);         // col 0: the row-number column
    double colWidth(int col) const;
    void setRowHeight(int row, double points);        // row 0: the header row
    double rowHeight(int row) const;

    // Text cells: at most maxLength characters (0: no limit), digits only, capitals.
    void setTextColumn(int col, int maxLength = 0,
                       SpreadColumn::CharSet charSet = SpreadColumn::CharSet::Any,
                       SpreadColumn::Case letterCase = SpreadColumn::Case::AsTyped);
    // Date cells: format of dd, MM, yyyy and separators ("dd/MM/yyyy"); typed dates
    // outside [min, max] or not real dates are refused (the cell keeps its text).
    void setDateColumn(int col, const QString &format, const QDate &min, const QDate &max);
    // Whole-number cells from min to max; other typed values are refused.
    void setIntegerColumn(int col, qint64 min, qint64 max);
    // Button cells: the caption (TypeButtonText) and caption colour (TypeButtonColor)
    // of every row, including rows added later; face: the button's colour (invalid:
    // the style's).
    void setButtonColumn(int col, const QString &caption, const QColor &captionColor = Qt::black,
                         const QColor &face = QColor());
    // Locked cells can be made active but not edited.
    void setColumnLocked(int col, bool locked);
    bool isColumnLocked(int col) const;
    const SpreadColumn &columnType(int col) const;

    // --- cells -------------------------------------------------------------
    // Text as stored: what the program writes is kept as given; typing is checked.
    // Cells outside the grid read "" and take nothing.
    QString text(int col, int row) const;
    void setText(int col, int row, const QString &text);
    // Empties the text of a block (All for every row or column); types, captions and
    // colours stay. An edit open inside the block is dropped.
    void clearText(int col1, int row1, int col2, int row2);

    // A button cell's own caption and caption colour (TypeButtonText, TypeButtonColor).
    QString buttonText(int col, int row) const;
    void setButtonText(int col, int row, const QString &caption);
    QColor buttonColor(int col, int row) const;
    void setButtonColor(int col, int row, const QColor &captionColor);

    // Background of a cell, or of the whole row with col = All (BackColor with Col -1).
    // An invalid colour gives the grid's normal background back.
    void setBackColor(int col, int row, const QColor &colour);
    QColor backColor(int col, int row) const;

    // --- active cell -------------------------------------------------------
    int activeCol() const;           // 0 when there is none
    int activeRow() const;           // ActiveRow
    // Makes (col, row) the active cell (Col, Row, Action 0). Moves made by the program
    // raise no LeaveCell; called from a LeaveCell handler it replaces the move.
    void setActiveCell(int col, int row);

signals:
    // A button cell was pressed and released (or Space on it); buttonDown is 0.
    void ButtonClicked(int col, int row, int buttonDown);
    // A key, before the grid acts on it; shift holds the Qt keyboard modifiers.
    void KeyDown(int key, int shift);
    // The user is about to move the active cell from (col, row) to (newCol, newRow).
    // The text being typed is already in the cell. Setting cancel keeps the cell.
    void LeaveCell(int col, int row, int newCol, int newRow, bool &cancel);
    // The cell's type refused what was typed (a date that is no date or out of range, a
    // number out of range); the cell keeps what it held. Raised before the LeaveCell of
    // the move that ended the typing.
    void EntryRefused(int col, int row, const QString &typed);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class SpreadDelegate;
    friend class SpreadSelectionModel;

    // The gate every move of the current cell goes through; false: the move is off.
    bool allowMove(const QModelIndex &from, const QModelIndex &to);
    // Key handling shared by the grid and its cell editors; true: the key is used up.
    bool handleKey(QKeyEvent *event, bool fromEditor);
    // Moves to the next (or previous) cell; false when there is none.
    bool moveNext(bool backwards);
    void commitOpenEditor();
    void dropOpenEditor();
    void applyWidths();
    QModelIndex cellIndex(int col, int row) const;
    bool hasCol(int col) const;
    // Applies `change` to an existing column and lets the view know; nothing for a column out of range.
    void changeColumn(int col, const std::function<void(SpreadColumn &)> &change);
    bool hasCell(int col, int row) const;
    void editorOpened(QWidget *editor, const QModelIndex &index) const;
    QPersistentModelIndex pressedButton() const { return m_pressedButton; }

    SpreadModel *m_model;
    SpreadDelegate *m_delegate;
    double m_rowHeaderWidth = -1;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    QPersistentModelIndex m_pressedButton;
    const QKeyEvent *m_viewKey = nullptr;   // the key the grid itself is handling
    bool m_programMove = false;
    bool m_inLeaveCell = false;
    bool m_moveReplaced = false;
};
