/*
 * Reads the control table's scheduled rank range, and draws and stores its allotment and receipt
 * running numbers. storeNumber belongs after nextNumber in the same transaction, while the row
 * lock taken by the draw still holds.
 */
#include "common/ControlRow.h"

namespace ControlRow {

RankRange scheduledRange(DbConnection &db)
{
    ResultSet rs = db.query(QStringLiteral(
        "select ifnull(ffromrank,0) as ffromrank, ifnull(ftorank,99999) as ftorank from control"));
    if (rs.isEmpty())
        return {QStringLiteral("0"), QStringLiteral("99999")};
    return {rs.text(QStringLiteral("ffromrank")), rs.text(QStringLiteral("ftorank"))};
}

static QString checkedColumn(const QString &column)
{
    // Only the two counters exist; the name goes into the SQL text.
    if (column != QLatin1String("fallotno") && column != QLatin1String("frecno"))
        throw std::invalid_argument("unknown control counter");
    return column;
}

QString nextNumber(DbConnection &db, const QString &counterColumn)
{
    const QString col = checkedColumn(counterColumn);
    // Without the row lock two counters would read the same counter value.
    if (!db.inTransaction())
        throw std::logic_error("a running number is drawn only inside a transaction");
    ResultSet rs = db.query(QStringLiteral("Select ifnull(") + col +
                            QStringLiteral(",0) from control for update"));
    if (rs.isEmpty())
        return QStringLiteral("1");
    const qlonglong next = rs.text(0).toLongLong() + 1;
    // A counter of 41 gives "00042"; a value past 99999 keeps all its digits.
    return QStringLiteral("%1").arg(next, 5, 10, QLatin1Char('0'));
}

void storeNumber(DbConnection &db, const QString &counterColumn, const QString &number)
{
    const QString col = checkedColumn(counterColumn);
    // The text is read as a number, so "00042" stores 42. With no where clause, every control row
    // is set.
    db.execute(QStringLiteral("update control set ") + col + QStringLiteral(" = ") +
               QString::number(number.toLongLong()));
}

} // namespace ControlRow
