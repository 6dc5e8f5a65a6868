/*
 * Caches, per table, the character widths that information_schema reports, keyed by lower-cased
 * table and column names and guarded by one mutex. limit applies a width to a box's design
 * maximum, and forget empties the cache.
 */
#include "common/ColumnWidths.h"
#include "common/DbConnection.h"
#include "common/RunValues.h"
#include <QHash>
#include <QMutex>
#include <algorithm>

namespace {

QMutex g_mutex;
QHash<QString, QHash<QString, int>> g_tables;   // table -> column (lower case) -> width

} // namespace

namespace ColumnWidths {

int of(DbConnection &db, const QString &table, const QString &column)
{
    const QString t = table.toLower();
    {
        QMutexLocker lock(&g_mutex);
        const auto found = g_tables.constFind(t);
        if (found != g_tables.constEnd())
            return found->value(column.toLower(), 0);
    }
    // The query runs outside the lock, so two threads may read one table at once; the later insert
    // replaces the earlier one with the same widths.
    ResultSet rs = db.query(QStringLiteral("select column_name as name, character_maximum_length as width"
                                           " from information_schema.columns"
                                           " where table_schema = database() and table_name = ?"),
                            {table});
    QHash<QString, int> widths;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        widths.insert(rs.text(QStringLiteral("name")).toLower(), rs.text(QStringLiteral("width")).toInt());
    QMutexLocker lock(&g_mutex);
    g_tables.insert(t, widths);
    return widths.value(column.toLower(), 0);
}

int limit(const QString &table, const QString &column, int designMax)
{
    int width = 0;
    if (HasDb()) {
        try {
            width = of(Db(), table, column);
        } catch (const DbError &) {
            width = 0;   // no database to ask now: the built-in limit holds
        }
    }
    if (width <= 0)
        return designMax;
    // A design maximum of 500 on a 255 column gives 255; a design maximum of 0 on a 1000 column
    // gives 1000.
    return designMax > 0 ? std::min(designMax, width) : width;
}

void forget()
{
    QMutexLocker lock(&g_mutex);
    g_tables.clear();
}

} // namespace ColumnWidths
