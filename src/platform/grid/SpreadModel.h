#pragma once
#include "platform/grid/SpreadColumn.h"
#include <QAbstractTableModel>
#include <QColor>
#include <optional>
#include <vector>

// The cells of a SpreadGrid. Model rows and columns count from 0; the grid adds 1.
class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { ButtonTextRole = Qt::UserRole + 1, ButtonColorRole, ButtonFaceRole, IsButtonRole };

    explicit SpreadModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setRows(int rows);
    void setColumns(int columns);
    SpreadColumn &column(int c) { return m_columns[size_t(c)]; }
    const SpreadColumn &column(int c) const { return m_columns[size_t(c)]; }
    void columnChanged(int c);

    QString text(int r, int c) const { return cell(r, c).text; }
    void setText(int r, int c, const QString &text);
    QColor background(int r, int c) const { return cell(r, c).back; }
    void setBackground(int r, int c, const QColor &colour);
    QString buttonText(int r, int c) const;
    void setButtonText(int r, int c, const QString &text);
    QColor buttonColor(int r, int c) const;
    void setButtonColor(int r, int c, const QColor &colour);

    // Empties the text of the cells in the block (inclusive bounds, model numbering).
    void clearText(int r1, int c1, int r2, int c2);
    // The number of rows up to the last one with text in a cell that holds data.
    int lastRowWithData() const;

private:
    struct Cell {
        QString text;
        QColor back;                        // invalid: the grid's normal background
        std::optional<QString> buttonText;  // set per cell, else the column's caption
        std::optional<QColor> buttonColor;
    };
    const Cell &cell(int r, int c) const { return m_cells[size_t(r)][size_t(c)]; }
    Cell &cell(int r, int c) { return m_cells[size_t(r)][size_t(c)]; }

    std::vector<SpreadColumn> m_columns;
    std::vector<std::vector<Cell>> m_cells;
};
