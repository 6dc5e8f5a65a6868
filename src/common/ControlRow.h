#pragma once
#include "common/DbConnection.h"
#include <QString>

// Readers of the one-row control table used by several windows.
namespace ControlRow {

struct RankRange {
    QString fromRank;   // "ifnull(ffromrank,0)" as read
    QString toRank;     // "ifnull(ftorank,99999)" as read
};
RankRange scheduledRange(DbConnection &db);

// A running number (allotment: "fallotno", receipt: "frecno"): the counter plus one
// as five digits; "1" when the table has no row. The row is locked until the
// transaction ends, so two counters never draw the same number; outside a
// transaction the draw throws.
QString nextNumber(DbConnection &db, const QString &counterColumn);
// Writes the number back, unquoted.
void storeNumber(DbConnection &db, const QString &counterColumn, const QString &number);

} // namespace ControlRow
