#pragma once
#include <QStyledItemDelegate>

class SpreadGrid;

// Draws button cells and the active-cell frame, and makes the typed editors of the
// grid's columns (length, character set, capitals; dates in range; whole numbers).
class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SpreadDelegate(SpreadGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    // Keys typed into a cell editor reach the grid's key handling first.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    SpreadGrid *m_grid;
};
