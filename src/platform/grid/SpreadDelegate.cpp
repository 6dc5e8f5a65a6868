/*
 * Paints and edits the cells of a SpreadGrid. Button cells are drawn as push buttons and the
 * grid's current cell gets a two-pixel frame. Each column's SpreadColumn settings choose the
 * editor's limits, and every editor made is reported to the grid. Typed dates and numbers are
 * checked on commit; refused ones beep, raise the grid's EntryRefused and leave the model
 * untouched.
 */
#include "platform/grid/SpreadDelegate.h"
#include "platform/grid/CellValidators.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadModel.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

SpreadDelegate::SpreadDelegate(SpreadGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void SpreadDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;   // the active cell gets its own frame below
    if (index.data(SpreadModel::IsButtonRole).toBool()) {
        const QVariant back = index.data(Qt::BackgroundRole);
        // The cell's background shows in the one-pixel margin around the inset button.
        if (back.isValid())
            painter->fillRect(opt.rect, back.value<QColor>());
        QStyleOptionButton button;
        button.rect = opt.rect.adjusted(1, 1, -1, -1);
        button.text = index.data(SpreadModel::ButtonTextRole).toString();
        button.palette = opt.palette;
        button.palette.setColor(QPalette::ButtonText, index.data(SpreadModel::ButtonColorRole).value<QColor>());
        const QColor face = index.data(SpreadModel::ButtonFaceRole).value<QColor>();
        if (face.isValid())
            button.palette.setColor(QPalette::Button, face);
        // Sunken only while the grid holds this cell as its pressed button, between mouse press
        // and release; otherwise raised.
        button.state = QStyle::State_Enabled
                       | (m_grid->pressedButton() == index ? QStyle::State_Sunken : QStyle::State_Raised);
        button.fontMetrics = opt.fontMetrics;
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, w);
    } else {
        QStyledItemDelegate::paint(painter, opt, index);
    }
    // Drawn after either kind of content so the frame lies on top, inset one pixel to stay inside
    // the cell.
    if (index == m_grid->currentIndex()) {
        painter->save();
        painter->setPen(QPen(opt.palette.color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(opt.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QWidget *SpreadDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    // Model columns count from 0 and the grid's column numbers from 1, hence the +1.
    const SpreadColumn &col = m_grid->columnType(index.column() + 1);
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    switch (col.kind) {
    case SpreadColumn::Kind::Text:
        if (col.maxLength > 0)
            edit->setMaxLength(col.maxLength);
        if (col.charSet == SpreadColumn::CharSet::Digits || col.letterCase == SpreadColumn::Case::Upper)
            edit->setValidator(new CellTextValidator(col.charSet == SpreadColumn::CharSet::Digits,
                                                     col.letterCase == SpreadColumn::Case::Upper, edit));
        break;
    case SpreadColumn::Kind::Date:
        edit->setInputMask(DateFormatInputMask(col.dateFormat));
        break;
    case SpreadColumn::Kind::Integer:
        edit->setValidator(new CellIntegerValidator(col.minValue, col.maxValue, edit));
        break;
    // Returning nullptr keeps the view from opening any editor on a button cell.
    case SpreadColumn::Kind::Button:
        delete edit;
        return nullptr;
    }
    // The grid records the editor and its cell so it can later commit or drop it.
    m_grid->editorOpened(edit, index);
    return edit;
}

void SpreadDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    // Writing only when the editor differs in either form leaves an editor already showing the
    // stored text untouched.
    if (edit->text() != text || edit->displayText() != text)
        edit->setText(text);
}

void SpreadDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    const SpreadColumn &col = m_grid->columnType(index.column() + 1);
    QString value = edit->text();
    switch (col.kind) {
    case SpreadColumn::Kind::Date: {
        // With the mask, text() leaves out the blanks: only separators means empty.
        const QString shown = edit->displayText();
        QString digits = edit->text();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (digits.isEmpty()) {
            value.clear();
            break;
        }
        // The shown text is parsed with the column's format, so a partly typed date fails to parse
        // and is refused like a day that does not exist.
        const QDate d = QDate::fromString(shown, col.dateFormat);
        // Each bound is checked only when it is a valid date, so an invalid min or max leaves that
        // side open.
        if (!d.isValid() || (col.minDate.isValid() && d < col.minDate)
            || (col.maxDate.isValid() && d > col.maxDate)) {
            QApplication::beep();
            emit m_grid->EntryRefused(index.column() + 1, index.row() + 1, shown);
            return;   // refused: the cell keeps what it held
        }
        // Re-formatting stores the date exactly in the column's format.
        value = d.toString(col.dateFormat);
        break;
    }
    case SpreadColumn::Kind::Integer: {
        // Blank or all-space input empties the cell without any range check.
        if (value.trimmed().isEmpty()) {
            value.clear();
            break;
        }
        qint64 n = 0;
        // A temporary validator with the column's bounds decides and yields the parsed number in
        // n.
        if (!CellIntegerValidator(col.minValue, col.maxValue, nullptr).accepts(value, &n)) {
            QApplication::beep();
            emit m_grid->EntryRefused(index.column() + 1, index.row() + 1, value);
            return;
        }
        // The stored text is the number in plain form, not as typed.
        value = QString::number(n);
        break;
    }
    default:
        break;
    }
    model->setData(index, value, Qt::EditRole);
}

bool SpreadDelegate::eventFilter(QObject *object, QEvent *event)
{
    // A key the grid uses up never reaches the editor; any other goes on to the usual delegate
    // filtering.
    if (event->type() == QEvent::KeyPress && m_grid->handleKey(static_cast<QKeyEvent *>(event), true))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}
