/*
 * A spreadsheet view over a SpreadModel with one-based cell numbers, turning each call into the
 * model's zero-based rows and columns and ignoring cells out of range. A custom selection model
 * sends every current-cell change through allowMove, which commits any open editor and raises
 * LeaveCell, except for moves from setActiveCell or from inside a LeaveCell handler. The delegate
 * reports each editor it opens; the grid commits it before a move and drops it when its cell is
 * cleared or cut off. Keys from the view and from editors share handleKey.
 */
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadDelegate.h"
#include "platform/grid/SpreadModel.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

// Every change of the current cell passes the grid's gate first, whatever asked for
// it (keys, clicks, the end of an edit), so LeaveCell comes before the move.
class SpreadSelectionModel : public QItemSelectionModel {
public:
    SpreadSelectionModel(QAbstractItemModel *model, SpreadGrid *grid)
        : QItemSelectionModel(model, grid), m_grid(grid) {}

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        // Taken before the gate because a LeaveCell handler may remove rows; the persistent index
        // then turns invalid instead of pointing at another cell.
        const QPersistentModelIndex target(index);
        if (!m_grid->allowMove(currentIndex(), index))
            return;
        if (index.isValid() && !target.isValid())
            return;   // the handler removed the target row
        // The move goes to the target as it stands after the handler ran.
        QItemSelectionModel::setCurrentIndex(target, command);
    }

private:
    SpreadGrid *m_grid;
};

namespace {

double charWidth(const QFont &font) { return QFontMetricsF(font).averageCharWidth(); }

// Pixels per point from the vertical logical DPI: at 96 DPI this is 96 / 72 = 1.333, so 12 points
// become 16 pixels.
double pixelsPerPoint(const QWidget *w) { return w->logicalDpiY() / 72.0; }

bool focusWithin(const QWidget *w)
{
    const QWidget *f = QApplication::focusWidget();
    // True when the focused widget is the grid itself or any child of it, such as an open cell
    // editor.
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace

SpreadGrid::SpreadGrid(QWidget *parent)
    : QTableView(parent), m_model(new SpreadModel(this)), m_delegate(new SpreadDelegate(this))
{
    // The grid keeps a face of its own, smaller than the desks' boxes: its column widths
    // (in characters) and row heights (in points) are laid out for it.
    QFont own(QStringLiteral("Calibri"));
    own.setPointSizeF(11);
    setFont(own);
    // setModel makes a default selection model, which the gating one replaces; the old one is
    // deleted here because setSelectionModel leaves it alive.
    setModel(m_model);
    QItemSelectionModel *old = selectionModel();
    setSelectionModel(new SpreadSelectionModel(m_model, this));
    delete old;
    setItemDelegate(m_delegate);
    // The active cell is drawn by the delegate; nothing else is ever selected.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Any key, a double-click or the platform edit key opens an editor on the current cell.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    // The view takes Tab and Backtab instead of passing focus on; handleKey decides when they
    // still leave the grid.
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Users cannot resize rows; heights change only through setRowHeight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_model->setRows(1);
}

SpreadGrid::~SpreadGrid() = default;

// ---- shape ----------------------------------------------------------------

int SpreadGrid::maxCols() const { return m_model->columnCount(); }

void SpreadGrid::setMaxCols(int cols)
{
    // Widths stored in characters are applied again in pixels once the model has reshaped its
    // columns.
    m_model->setColumns(cols);
    applyWidths();
}

int SpreadGrid::maxRows() const { return m_model->rowCount(); }

void SpreadGrid::setMaxRows(int rows)
{
    // An editor on a row about to be cut off is closed first, so none is left over a removed cell.
    if (m_editorIndex.isValid() && m_editorIndex.row() >= rows)
        dropOpenEditor();
    m_model->setRows(rows);
}

int SpreadGrid::dataRowCnt() const { return m_model->lastRowWithData(); }

// ---- columns ----------------------------------------------------------------

void SpreadGrid::changeColumn(int col, const std::function<void(SpreadColumn &)> &change)
{
    if (!hasCol(col))
        return;
    change(m_model->column(col - 1));
    m_model->columnChanged(col - 1);
}

void SpreadGrid::setColumnHeader(int col, const QString &header)
{
    changeColumn(col, [&](SpreadColumn &c) { c.header = header; });
}

QString SpreadGrid::columnHeader(int col) const { return columnType(col).header; }

void SpreadGrid::setColWidth(int col, double chars)
{
    // Column 0 is the row-number header, which has no model column, so its width lives in
    // m_rowHeaderWidth.
    if (col == 0)
        m_rowHeaderWidth = chars;
    else if (hasCol(col))
        m_model->column(col - 1).width = chars;
    else
        return;
    applyWidths();
}

double SpreadGrid::colWidth(int col) const
{
    if (col != 0 && !hasCol(col))
        return 0;
    // A negative stored width means the default, measured from the current pixel width: 70 px at
    // an average of 7 px per character gives 10.
    const double units = col == 0 ? m_rowHeaderWidth : m_model->column(col - 1).width;
    if (units >= 0)
        return units;
    const int px = col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
    return px / charWidth(font());
}

void SpreadGrid::setRowHeight(int row, double points)
{
    // Rounded to whole pixels, so at 96 DPI both 10.5 points (14 px) and 10.6 points (14.13 px)
    // give 14 px.
    const int px = int(std::lround(points * pixelsPerPoint(this)));
    if (row == 0) {
        // Row 0 is the column-header row, given a fixed height.
        horizontalHeader()->setFixedHeight(px);
    } else {
        // A height set by the program holds even below what the font would ask for.
        verticalHeader()->setMinimumSectionSize(std::min(verticalHeader()->minimumSectionSize(), px));
        QTableView::setRowHeight(row - 1, px);
    }
}

double SpreadGrid::rowHeight(int row) const
{
    const int px = row == 0 ? horizontalHeader()->height() : QTableView::rowHeight(row - 1);
    // Read back from pixels, so the rounded value comes out: 12.2 points set at 96 DPI read as 12.
    return px / pixelsPerPoint(this);
}

void SpreadGrid::applyWidths()
{
    const double w = charWidth(font());
    if (m_rowHeaderWidth >= 0)
        verticalHeader()->setFixedWidth(int(std::lround(m_rowHeaderWidth * w)));
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (m_model->column(c).width >= 0)
            setColumnWidth(c, int(std::lround(m_model->column(c).width * w)));
}

void SpreadGrid::setTextColumn(int col, int maxLength, SpreadColumn::CharSet charSet,
                               SpreadColumn::Case letterCase)
{
    // Every kind setter goes through changeColumn, so an out-of-range column changes nothing and
    // the model hears of each change.
    changeColumn(col, [&](SpreadColumn &c) {
        c.kind = SpreadColumn::Kind::Text;
        c.maxLength = maxLength;
        c.charSet = charSet;
        c.letterCase = letterCase;
    });
}

void SpreadGrid::setDateColumn(int col, const QString &format, const QDate &min, const QDate &max)
{
    changeColumn(col, [&](SpreadColumn &c) {
        c.kind = SpreadColumn::Kind::Date;
        c.dateFormat = format;
        c.minDate = min;
        c.maxDate = max;
    });
}

void SpreadGrid::setIntegerColumn(int col, qint64 min, qint64 max)
{
    changeColumn(col, [&](SpreadColumn &c) {
        c.kind = SpreadColumn::Kind::Integer;
        c.minValue = min;
        c.maxValue = max;
    });
}

void SpreadGrid::setButtonColumn(int col, const QString &caption, const QColor &captionColor,
                                 const QColor &face)
{
    changeColumn(col, [&](SpreadColumn &c) {
        c.kind = SpreadColumn::Kind::Button;
        c.buttonText = caption;
        c.buttonColor = captionColor;
        c.buttonFace = face;
    });
}

void SpreadGrid::setColumnLocked(int col, bool locked)
{
    changeColumn(col, [&](SpreadColumn &c) { c.locked = locked; });
}

bool SpreadGrid::isColumnLocked(int col) const { return columnType(col).locked; }

const SpreadColumn &SpreadGrid::columnType(int col) const
{
    // Out-of-range columns read one shared default column: Text kind, unlocked, empty header.
    static const SpreadColumn none;
    return hasCol(col) ? m_model->column(col - 1) : none;
}

bool SpreadGrid::hasCol(int col) const { return col >= 1 && col <= maxCols(); }

bool SpreadGrid::hasCell(int col, int row) const { return hasCol(col) && row >= 1 && row <= maxRows(); }

// ---- cells --------------------------------------------------------------------

QString SpreadGrid::text(int col, int row) const
{
    return hasCell(col, row) ? m_model->text(row - 1, col - 1) : QString();
}

void SpreadGrid::setText(int col, int row, const QString &text)
{
    if (hasCell(col, row))
        m_model->setText(row - 1, col - 1, text);
}

void SpreadGrid::clearText(int col1, int row1, int col2, int row2)
{
    // All widens a side to the first or last row or column; other numbers are only made
    // zero-based.
    const int c1 = col1 == All ? 0 : col1 - 1;
    const int c2 = col2 == All ? maxCols() - 1 : col2 - 1;
    const int r1 = row1 == All ? 0 : row1 - 1;
    const int r2 = row2 == All ? maxRows() - 1 : row2 - 1;
    // An editor inside the block is closed without committing before the text is cleared.
    if (m_editorIndex.isValid() && m_editorIndex.row() >= r1 && m_editorIndex.row() <= r2
        && m_editorIndex.column() >= c1 && m_editorIndex.column() <= c2)
        dropOpenEditor();
    m_model->clearText(r1, c1, r2, c2);
}

QString SpreadGrid::buttonText(int col, int row) const
{
    return hasCell(col, row) ? m_model->buttonText(row - 1, col - 1) : QString();
}

void SpreadGrid::setButtonText(int col, int row, const QString &caption)
{
    if (hasCell(col, row))
        m_model->setButtonText(row - 1, col - 1, caption);
}

QColor SpreadGrid::buttonColor(int col, int row) const
{
    return hasCell(col, row) ? m_model->buttonColor(row - 1, col - 1) : QColor();
}

void SpreadGrid::setButtonColor(int col, int row, const QColor &captionColor)
{
    if (hasCell(col, row))
        m_model->setButtonColor(row - 1, col - 1, captionColor);
}

void SpreadGrid::setBackColor(int col, int row, const QColor &colour)
{
    // With All the row is checked through column 1, so a grid with no columns colours nothing;
    // otherwise each column of the row is set.
    if (col == All) {
        if (hasCell(1, row))
            for (int c = 0; c < maxCols(); ++c)
                m_model->setBackground(row - 1, c, colour);
    } else if (hasCell(col, row)) {
        m_model->setBackground(row - 1, col - 1, colour);
    }
}

QColor SpreadGrid::backColor(int col, int row) const
{
    if (col == All)
        col = 1;
    return hasCell(col, row) ? m_model->background(row - 1, col - 1) : QColor();
}

// ---- active cell ------------------------------------------------------------------

int SpreadGrid::activeCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

int SpreadGrid::activeRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

QModelIndex SpreadGrid::cellIndex(int col, int row) const { return m_model->index(row - 1, col - 1); }

void SpreadGrid::setActiveCell(int col, int row)
{
    const QModelIndex target = cellIndex(col, row);
    if (!target.isValid())
        return;
    // Called while a LeaveCell handler runs, this move replaces the user's: allowMove then refuses
    // the user's move once the handler returns.
    if (m_inLeaveCell)
        m_moveReplaced = true;
    const bool was = m_programMove;
    // The flag lets this move through the gate without LeaveCell; restoring the old value keeps
    // nested calls right.
    m_programMove = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    m_programMove = was;
    scrollTo(target);
}

bool SpreadGrid::allowMove(const QModelIndex &from, const QModelIndex &to)
{
    // Moves pass unannounced when the program makes them, when they start inside a LeaveCell
    // handler, when either end is not a cell (as for the first current cell) or when the cell
    // stays the same.
    if (m_programMove || m_inLeaveCell || !from.isValid() || !to.isValid() || from == to)
        return true;
    // Committing first puts the typed text in the cell and raises any EntryRefused before
    // LeaveCell.
    commitOpenEditor();
    // The handler may delete the grid; the guard catches that, and the move is refused without
    // touching members.
    QPointer<SpreadGrid> self(this);
    bool cancel = false;
    m_inLeaveCell = true;
    m_moveReplaced = false;
    emit LeaveCell(from.column() + 1, from.row() + 1, to.column() + 1, to.row() + 1, cancel);
    if (!self)
        return false;
    m_inLeaveCell = false;
    // Refused when the handler set cancel or called setActiveCell, whose own move has already been
    // made.
    return !cancel && !m_moveReplaced;
}

void SpreadGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The active-cell frame moves with it.
    if (previous.isValid())
        update(previous);
    if (current.isValid())
        update(current);
}

// ---- editing --------------------------------------------------------------------

void SpreadGrid::editorOpened(QWidget *editor, const QModelIndex &index) const
{
    // Const because the delegate's const createEditor calls it, hence the mutable members.
    m_editor = editor;
    m_editorIndex = index;
}

void SpreadGrid::commitOpenEditor()
{
    // Only an editor still open is committed; QPointer makes a destroyed one null.
    if (m_editor && m_editorIndex.isValid() && state() == QAbstractItemView::EditingState)
        commitData(m_editor);
}

void SpreadGrid::dropOpenEditor()
{
    if (m_editor && state() == QAbstractItemView::EditingState) {
        const bool hadFocus = focusWithin(this);
        // RevertModelCache discards what was typed; the grid takes the focus back if it had it, so
        // keys keep reaching it.
        closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
        if (hadFocus)
            setFocus();
    }
    m_editor = nullptr;
    m_editorIndex = QPersistentModelIndex();
}

bool SpreadGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only the active cell is edited: a click whose move was refused edits nothing.
    if (index.isValid() && index != currentIndex() && trigger != AllEditTriggers)
        return false;
    return QTableView::edit(index, trigger, event);
}

// ---- keys and mouse ---------------------------------------------------------------

bool SpreadGrid::handleKey(QKeyEvent *event, bool fromEditor)
{
    // The key that opened an editor is passed on to it: it was announced already.
    if (fromEditor && event == m_viewKey)
        return false;
    QPointer<SpreadGrid> self(this);
    const bool hadFocus = focusWithin(this);
    emit KeyDown(event->key(), int(event->modifiers()));
    // A handler that deleted the grid ends the key here, reported as used up.
    if (!self)
        return true;
    if (hadFocus && !focusWithin(this))
        return true;   // the handler sent the focus elsewhere
    const QModelIndex cur = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is always used up, even at the last cell, where moveNext only ends the typing.
        moveNext(false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Past the last cell Tab leaves the grid as it leaves any control.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // At the first or last cell moveNext is false, so the key is not used up and goes on to
        // Qt's usual handling.
        return moveNext(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Inside an editor these keys would stay in the line edit, so the grid finds the target
        // with the view's own moveCursor and moves through the gate. Outside an editor, false lets
        // the view handle them.
        if (fromEditor && cur.isValid()) {
            const QModelIndex next = moveCursor(event->key() == Qt::Key_Up ? MoveUp
                                                : event->key() == Qt::Key_Down ? MoveDown
                                                : event->key() == Qt::Key_PageUp ? MovePageUp
                                                : MovePageDown,
                                                event->modifiers());
            if (next.isValid() && next != cur)
                selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
            return true;
        }
        return false;
    case Qt::Key_Space:
        // A Space typed into an editor stays text; on a button cell the view's Space raises
        // ButtonClicked with buttonDown 0.
        if (!fromEditor && cur.isValid() && m_model->data(cur, SpreadModel::IsButtonRole).toBool()) {
            emit ButtonClicked(cur.column() + 1, cur.row() + 1, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool SpreadGrid::moveNext(bool backwards)
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return false;
    // Steps one column, wrapping to the start of the next row or the end of the previous one: with
    // 3 columns, forward from column 2 (zero-based) gives column 0 of the next row.
    int r = cur.row(), c = cur.column() + (backwards ? -1 : 1);
    if (c >= maxCols()) {
        c = 0;
        ++r;
    } else if (c < 0) {
        c = maxCols() - 1;
        --r;
    }
    if (r < 0 || r >= maxRows()) {
        // No cell beyond: the typing ends here.
        if (m_editor && state() == EditingState) {
            // Committed, then closed, so typing in the first or last cell still ends with its text
            // stored or refused.
            commitData(m_editor);
            closeEditor(m_editor, QAbstractItemDelegate::NoHint);
        }
        return false;
    }
    // The move passes the gate; if LeaveCell refuses it, the current cell stays, scrollTo shows
    // that cell and true is still returned.
    selectionModel()->setCurrentIndex(m_model->index(r, c), QItemSelectionModel::NoUpdate);
    scrollTo(currentIndex());
    return true;
}

void SpreadGrid::keyPressEvent(QKeyEvent *event)
{
    // Keys that a cell editor left unused arrive here after its own KeyDown.
    const bool fromEditor = m_editor && QApplication::focusWidget() == m_editor;
    if (!fromEditor && handleKey(event, false)) {
        event->accept();
        return;
    }
    QPointer<SpreadGrid> self(this);
    // Marked so that an editor this key opens is handed the key without a second KeyDown.
    m_viewKey = event;
    QTableView::keyPressEvent(event);
    // The base handling may destroy the grid, so the mark is cleared only if the grid still
    // exists.
    if (self)
        m_viewKey = nullptr;
}

void SpreadGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressedButton = QPersistentModelIndex();
    // The base press may move the current cell through the gate; a button is pressed only if the
    // clicked cell is current afterwards, so a refused move presses nothing.
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at == currentIndex()
        && m_model->data(at, SpreadModel::IsButtonRole).toBool()) {
        m_pressedButton = at;
        update(at);
    }
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPersistentModelIndex pressed = m_pressedButton;
    // Cleared before the repaint so the button is drawn raised again.
    m_pressedButton = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    if (pressed.isValid()) {
        update(pressed);
        // The click counts only when the left button is released over the same cell.
        if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == pressed)
            emit ButtonClicked(pressed.column() + 1, pressed.row() + 1, 0);
    }
}

void SpreadGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // Widths in characters are applied again for the new font's character width.
    if (event->type() == QEvent::FontChange)
        applyWidths();
}
