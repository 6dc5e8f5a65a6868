/*
 * Narrows a column for the life of the object. The constructor saves the column's full type and
 * modifies the column to varchar(width); the destructor modifies it back to the saved type. Each
 * alter makes ColumnWidths forget its cached widths, so the program reads them again on both
 * sides.
 */
#include "support/NarrowColumn.h"
#include "support/TestDb.h"
#include "common/ColumnWidths.h"
#include "common/RunValues.h"

namespace {

// Only names the tests give go into the statement.
void alter(const QString &table, const QString &column, const QString &type)
{
    // Both narrowing and restoring declare the column null, whatever it was before.
    Db().execute(QStringLiteral("alter table %1 modify %2 %3 null").arg(table, column, type));
    ColumnWidths::forget();
}

} // namespace

NarrowColumn::NarrowColumn(const QString &table, const QString &column, int width)
    : m_table(table), m_column(column)
{
    m_type = TestDb::value(QStringLiteral("select column_type from information_schema.columns"
                                          " where table_schema = database() and table_name = ? and column_name = ?"),
                           {table, column})
                 .toString();
    // column_type includes the length, such as varchar(20), so restoring brings back the exact
    // original width; an unknown table or column gives an empty type, which the assertion catches.
    Q_ASSERT(!m_type.isEmpty());
    alter(table, column, QStringLiteral("varchar(%1)").arg(width));
}

NarrowColumn::~NarrowColumn() { alter(m_table, m_column, m_type); }
