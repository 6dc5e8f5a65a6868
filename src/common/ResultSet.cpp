#include "common/ResultSet.h"
#include <stdexcept>

ResultSet::ResultSet(QStringList columns, std::vector<std::vector<Cell>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

bool ResultSet::hasColumn(const QString &name) const
{
    return m_index.contains(name.toLower());
}

int ResultSet::indexOf(const QString &name) const
{
    auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd())
        throw std::out_of_range(("Item cannot be found in the collection: " + name).toStdString());
    return *it;
}

const ResultSet::Cell &ResultSet::cell(int column) const
{
    if (eof())
        throw std::out_of_range("No current row");
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("Column out of range");
    return m_rows[m_pos][size_t(column)];
}

QString ResultSet::text(const QString &name) const { return text(indexOf(name)); }
QString ResultSet::raw(const QString &name) const { return raw(indexOf(name)); }
bool ResultSet::isNull(const QString &name) const { return isNull(indexOf(name)); }

QString ResultSet::text(int column) const { return raw(column).trimmed(); }

QString ResultSet::raw(int column) const
{
    const Cell &c = cell(column);
    return c ? *c : QString();
}

bool ResultSet::isNull(int column) const { return !cell(column).has_value(); }

QString ResultSet::textAt(int row, int column) const
{
    const Cell &c = m_rows.at(size_t(row)).at(size_t(column));
    return c ? c->trimmed() : QString();
}
