/*
 * Holds a table of cells as one vector per row, each row as long as the column list, and serves it
 * to Qt views through the table model interface. Button columns hide their text from display and
 * expose a caption and a colour through custom roles; each falls back from a per-cell value to the
 * column's default. setRows and setColumns resize the storage between the begin and end
 * notifications so attached views stay in step. The setters emit dataChanged naming only the roles
 * they touch. cell() and column() do no bounds checks, so callers must keep r and c below rowCount
 * and columnCount.
 */
#include "platform/grid/SpreadModel.h"
#include <algorithm>

SpreadModel::SpreadModel(QObject *parent) : QAbstractTableModel(parent) {}

int SpreadModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a cell; a flat table gives cells no children.
    return parent.isValid() ? 0 : int(m_cells.size());
}

int SpreadModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SpreadModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row(), c = index.column();
    // Views only pass indexes inside the table, so column(c) needs no range check here.
    const bool button = column(c).kind == SpreadColumn::Kind::Button;
    switch (role) {
    case Qt::DisplayRole:
        // A button cell keeps its text, which EditRole and text() still return; it is just not
        // drawn as display text.
        return button ? QVariant() : QVariant(cell(r, c).text);
    case Qt::EditRole:
        return cell(r, c).text;
    case Qt::BackgroundRole:
        // An invalid colour gives an empty variant, so the view keeps its normal background.
        return cell(r, c).back.isValid() ? QVariant(cell(r, c).back) : QVariant();
    case ButtonTextRole:
        return buttonText(r, c);
    case ButtonColorRole:
        return buttonColor(r, c);
    case ButtonFaceRole:
        return column(c).buttonFace;
    case IsButtonRole:
        return button;
    default:
        return {};
    }
}

bool SpreadModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole writes. setText leaves unchanged text alone and sends no signal for it.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section < int(m_columns.size()) ? QVariant(column(section).header) : QVariant();
    // Rows are numbered from 1 on screen, so model row 0 shows as "1".
    return section + 1;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const SpreadColumn &col = column(index.column());
    // Locked columns and button columns never open an editor, though their cells stay selectable.
    if (!col.locked && col.kind != SpreadColumn::Kind::Button)
        f |= Qt::ItemIsEditable;
    return f;
}

void SpreadModel::setRows(int rows)
{
    // A negative count is treated as 0.
    rows = std::max(rows, 0);
    const int now = rowCount();
    if (rows > now) {
        beginInsertRows({}, now, rows - 1);
        // Each new row gets one default cell per column, so every row matches m_columns. For
        // example, with 3 columns, going from 2 rows to 5 inserts rows 2..4 with 3 cells each.
        m_cells.resize(size_t(rows), std::vector<Cell>(m_columns.size()));
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows({}, rows, now - 1);
        m_cells.resize(size_t(rows));
        endRemoveRows();
    }
}

void SpreadModel::setColumns(int columns)
{
    columns = std::max(columns, 0);
    const int now = columnCount();
    // The notification is chosen from the old count before anything is resized. An unchanged count
    // returns without any signal.
    if (columns > now)
        beginInsertColumns({}, now, columns - 1);
    else if (columns < now)
        beginRemoveColumns({}, columns, now - 1);
    else
        return;
    // Both the column list and every row are resized, so cell(r, c) stays valid for every c below
    // columnCount.
    m_columns.resize(size_t(columns));
    for (auto &row : m_cells)
        row.resize(size_t(columns));
    if (columns > now)
        endInsertColumns();
    else
        endRemoveColumns();
}

// Call this after changing a column through column(c). Roles such as ButtonFaceRole, IsButtonRole
// and the caption fallback depend on the column, so the whole column is refreshed.
void SpreadModel::columnChanged(int c)
{
    emit headerDataChanged(Qt::Horizontal, c, c);
    // With no rows, index(0, c) would be invalid, so only the header is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0, c), index(rowCount() - 1, c));
}

void SpreadModel::setText(int r, int c, const QString &text)
{
    if (cell(r, c).text == text)
        return;
    cell(r, c).text = text;
    emit dataChanged(index(r, c), index(r, c), {Qt::DisplayRole, Qt::EditRole});
}

void SpreadModel::setBackground(int r, int c, const QColor &colour)
{
    // Unlike setText, this signals even when the colour is unchanged.
    cell(r, c).back = colour;
    emit dataChanged(index(r, c), index(r, c), {Qt::BackgroundRole});
}

QString SpreadModel::buttonText(int r, int c) const
{
    // A per-cell caption wins. Otherwise the column's caption is used, so changing the column
    // changes every cell without its own.
    return cell(r, c).buttonText.value_or(column(c).buttonText);
}

void SpreadModel::setButtonText(int r, int c, const QString &text)
{
    // Once set, this cell no longer follows the column's caption.
    cell(r, c).buttonText = text;
    emit dataChanged(index(r, c), index(r, c), {ButtonTextRole});
}

QColor SpreadModel::buttonColor(int r, int c) const
{
    return cell(r, c).buttonColor.value_or(column(c).buttonColor);
}

void SpreadModel::setButtonColor(int r, int c, const QColor &colour)
{
    cell(r, c).buttonColor = colour;
    emit dataChanged(index(r, c), index(r, c), {ButtonColorRole});
}

void SpreadModel::clearText(int r1, int c1, int r2, int c2)
{
    // The block is clipped to the table. For example, clearText(-1, 0, 99, 1) on 10 rows and 3
    // columns clears rows 0..9 and columns 0..1. An empty table makes r2 equal -1, and the call
    // returns.
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, rowCount() - 1);
    c2 = std::min(c2, columnCount() - 1);
    if (r1 > r2 || c1 > c2)
        return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            cell(r, c).text.clear();
    // One signal covers the whole block rather than one per cell.
    emit dataChanged(index(r1, c1), index(r2, c2), {Qt::DisplayRole, Qt::EditRole});
}

int SpreadModel::lastRowWithData() const
{
    // The scan runs upward from the last row and skips button columns. Text found in model row 4
    // returns 5. A table with no text returns 0.
    for (int r = rowCount() - 1; r >= 0; --r)
        for (int c = 0; c < columnCount(); ++c)
            if (column(c).kind != SpreadColumn::Kind::Button && !cell(r, c).text.isEmpty())
                return r + 1;
    return 0;
}
