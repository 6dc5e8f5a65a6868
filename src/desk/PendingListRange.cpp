/*
 * Formats the rank bounds and reads them back as numbers.
 */
#include "desk/PendingListRange.h"
#include <cmath>

QString FormatRankBound(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return text;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // Text that is unparsable, infinite or huge comes back unchanged.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 9e15)
        return text;
    // The format rounds to a whole number; the sign stays in front of the digits.
    const qint64 whole = qint64(std::llround(value));
    // 12.6 rounds to 13, giving "00013"; -4 gives "-00004"; longer numbers keep all their digits.
    const QString digits = QString::number(whole < 0 ? -whole : whole).rightJustified(5, QLatin1Char('0'));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

qint64 RankValue(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        // Only leading ASCII digits count: "12a" gives 12, and a sign gives 0.
        if (!c.isDigit() || c.unicode() > '9')
            break;
        if (value > 99999999999999LL)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
