#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A whole result set held in memory: the row count is known at once, several can
// be open at the same time, NULL is kept apart from "" and columns are read by name.
class ResultSet {
public:
    using Cell = std::optional<QString>;

    ResultSet() = default;
    ResultSet(QStringList columns, std::vector<std::vector<Cell>> rows);

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    bool eof() const { return m_pos >= m_rows.size(); }
    void moveFirst() { m_pos = 0; }
    void moveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    int position() const { return int(m_pos); }

    const QStringList &columns() const { return m_columns; }
    bool hasColumn(const QString &name) const;

    // Value of the current row by column name (case-insensitive), trimmed; NULL reads "".
    QString text(const QString &name) const;
    // The same without trimming.
    QString raw(const QString &name) const;
    bool isNull(const QString &name) const;
    // By position, for queries whose columns have no useful name.
    QString text(int column) const;
    QString raw(int column) const;
    bool isNull(int column) const;

    // Direct access to any row, for code that fills a grid from the whole set.
    QString textAt(int row, int column) const;

private:
    const Cell &cell(int column) const;
    int indexOf(const QString &name) const;

    QStringList m_columns;
    QHash<QString, int> m_index;
    std::vector<std::vector<Cell>> m_rows;
    size_t m_pos = 0;
};
