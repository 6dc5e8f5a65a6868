#pragma once
#include <QString>

class DbConnection;

// How many characters a text column holds in this installation's database. Widths
// differ between installations (a remark column of 1000 here, 255 there), so a box
// whose text is stored into a column is limited by what that column takes here.
namespace ColumnWidths {

// The width of table.column in characters, read once per table and run; 0 when it is
// unknown (no such text column).
int of(DbConnection &db, const QString &table, const QString &column);

// `designMax` (0: none) narrowed to what table.column holds on the run's connection;
// `designMax` alone when the width cannot be read.
int limit(const QString &table, const QString &column, int designMax = 0);

// Test seam: the widths are read again at their next use.
void forget();

} // namespace ColumnWidths
