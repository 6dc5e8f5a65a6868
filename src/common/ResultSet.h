#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ResultRows;

// A whole result set held in memory: the row count is known at once, several can
// be open at the same time, NULL is kept apart from "" and columns are read by name.
// Copies share the rows (they never change) and keep a position of their own.
class ResultSet {
public:
    using Cell = std::optional<QString>;

    ResultSet() = default;
    ResultSet(QStringList columns, std::vector<std::vector<Cell>> rows);
    ResultSet(QStringList columns, std::shared_ptr<const ResultRows> rows);

    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    bool eof() const { return m_pos >= size_t(rowCount()); }
    void moveFirst() { m_pos = 0; }
    void moveNext() { if (!eof()) ++m_pos; }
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
    void checkCurrent(int column) const;
    int indexOf(const QString &name) const;

    QStringList m_columns;
    QHash<QString, int> m_index;
    std::shared_ptr<const ResultRows> m_rows;
    size_t m_pos = 0;
};

// The rows of a result, packed: each row is one block holding the end offset of every
// value (the top bit marks NULL), 16 bits wide when the row is short, then the values'
// UTF-8 bytes. Blocks are cut from large chunks, so a result costs a few allocations
// and little more memory than its values.
class ResultRows {
public:
    explicit ResultRows(int columns) : m_columns(columns) {}
    ResultRows(const ResultRows &) = delete;
    ResultRows &operator=(const ResultRows &) = delete;

    int columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    bool isNull(int row, int column) const;
    // The value's bytes (empty for NULL).
    QByteArrayView bytes(int row, int column) const;

    // Appends a row: column c holds lengths[c] bytes at values[c], or NULL where
    // values[c] is nullptr.
    void append(const char *const *values, const size_t *lengths);

private:
    char *place(size_t bytes);

    int m_columns;
    // Each row's block; the low bit tags 32-bit end offsets.
    std::vector<std::uintptr_t> m_rows;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    char *m_free = nullptr;
    size_t m_room = 0;
    size_t m_held = 0;
};
