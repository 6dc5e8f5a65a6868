/*
 * Turns raw database text into the number and date forms printed on candidate documents, falling
 * back to the stored text when it cannot be read; readDateTime and padded are the shared helpers
 * behind the public functions.
 */
#include "documents/CandidateDocumentFormat.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// Dates come from the data layer as "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss[.fff]".
QDateTime readDateTime(const QString &value)
{
    const QString v = value.trimmed();
    // Patterns are tried in order and the first valid one wins. fromString needs the whole text to
    // match, so a value with milliseconds fails the first pattern and is read by the second, and a
    // bare date falls through to the last.
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                               "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(v, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

// Leading zeros are stripped down to one digit, then the digits alone are padded to width with the
// sign in front: sign "-", "0042" and width 5 give "-00042". "000" becomes "0", the sign is
// dropped, and the result is "00000".
QString padded(const QString &sign, QString digits, int width)
{
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits == QLatin1String("0"))
        return digits.rightJustified(width, QLatin1Char('0'));
    return sign + digits.rightJustified(width, QLatin1Char('0'));
}

} // namespace

QString ZeroPadded(const QString &value, int digits)
{
    const QString v = value.trimmed();
    // Blank input is returned untouched, spaces included.
    if (v.isEmpty())
        return value;
    // Whole numbers are padded as text, so a long key keeps every digit.
    static const QRegularExpression whole(QStringLiteral("^([+-]?)(\\d+)$"));
    const QRegularExpressionMatch m = whole.match(v);
    if (m.hasMatch())
        return padded(m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString(), m.captured(2), digits);
    // Text that is not a whole number is read as a C-locale double and rounded half away from
    // zero, so "12.6" with 4 digits gives "0013". Text that does not parse, or parses to infinity
    // or NaN, is returned as given.
    bool ok = false;
    const double d = QLocale::c().toDouble(v, &ok);
    if (!ok || !std::isfinite(d))
        return value;
    const qint64 n = qint64(std::llround(d));
    return padded(n < 0 ? QStringLiteral("-") : QString(), QString::number(std::llabs(n)), digits);
}

QString DocumentDate(const QString &value)
{
    if (value.trimmed().isEmpty())
        return {};
    const QDateTime dt = readDateTime(value);
    // Parsed dates lose their time part; text that does not match any pattern is printed as
    // stored.
    return dt.isValid() ? QLocale::c().toString(dt.date(), QStringLiteral("dd/MM/yyyy")) : value;
}

QString DocumentDateTime(const QDateTime &value)
{
    // "hh" together with "AP" gives the 12-hour hour and an AM or PM marker, which the C locale
    // keeps in English.
    return QLocale::c().toString(value, QStringLiteral("dd/MM/yyyy hh:mm:ss AP"));
}

QString DocumentDateTime(const QString &value)
{
    if (value.trimmed().isEmpty())
        return {};
    const QDateTime dt = readDateTime(value);
    return dt.isValid() ? DocumentDateTime(dt) : value;
}

