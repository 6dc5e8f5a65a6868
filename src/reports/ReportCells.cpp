#include "reports/ReportCells.h"
#include "common/ResultSet.h"
#include <QDateTime>

namespace ReportCells {

namespace {
bool allDigits(const QString &v)
{
    if (v.isEmpty())
        return false;
    for (QChar c : v)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

xl::Cell Text(const QString &value) { return xl::Cell::text(value); }

xl::Cell Number(const QString &value)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok ? xl::Cell::number(n) : xl::Cell::text(value);
}

xl::Cell PaddedNumber(const QString &value, int width)
{
    // 15 digits is as far as the spreadsheet keeps a number exactly.
    if (!allDigits(value) || value.size() > 15)
        return xl::Cell::text(value);
    // Leading zeros survive only when the format pads to exactly that many digits.
    const bool leadingZero = value.size() > 1 && value[0] == QLatin1Char('0');
    return !leadingZero || value.size() == width ? xl::Cell::number(value.toDouble()) : xl::Cell::text(value);
}

xl::Cell Date(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    const QDate d = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? xl::Cell::date(d) : xl::Cell::text(stored);
}

xl::Cell DateTime(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return dt.isValid() ? xl::Cell::dateTime(dt) : xl::Cell::text(stored);
}

QString CandidateName(const ResultSet &rs)
{
    return (rs.text(QStringLiteral("fname")) + QLatin1Char(' ') + rs.text(QStringLiteral("fmotname"))
            + QLatin1Char(' ') + rs.text(QStringLiteral("ffatname")))
        .trimmed();
}

} // namespace ReportCells
