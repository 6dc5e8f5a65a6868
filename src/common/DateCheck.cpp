/*
 * Checks and converts dates typed as dd/mm/yyyy. readDate takes the day, month and year from fixed
 * positions, and isValid checks them against the Gregorian calendar. The converters reuse that
 * reading, so the check and the stored form agree.
 */
#include "common/DateCheck.h"

namespace {

// The value of the leading number of a piece of text (0 when there is none).
int leadingNumber(const QString &piece)
{
    int i = 0;
    while (i < piece.size() && piece[i] == QLatin1Char(' '))
        ++i;
    int value = 0;
    bool any = false;
    // Only ASCII digits count, so "6_" reads 6 and "_6" reads 0.
    while (i < piece.size() && piece[i].isDigit() && piece[i].unicode() < 128) {
        value = value * 10 + piece[i].digitValue();
        any = true;
        ++i;
    }
    return any ? value : 0;
}

int daysInMonth(int month, int year)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

struct DayMonthYear {
    int day, month, year;
};

DayMonthYear readDate(const QString &text)
{
    return {leadingNumber(text.mid(0, 2)), leadingNumber(text.mid(3, 2)), leadingNumber(text.mid(6, 4))};
}

bool isValid(const DayMonthYear &d)
{
    // A leap day passes in 2000, but fails on the year in 1900 and on the day in 2100.
    if (d.year <= 1900 || d.month < 1 || d.month > 12)
        return false;
    return d.day >= 1 && d.day <= daysInMonth(d.month, d.year);
}

} // namespace

bool Is_Valid_Date(const QString &text) { return isValid(readDate(text)); }

QString DisplayDateToSql(const QString &d)
{
    const DayMonthYear parsed = readDate(d);
    if (isValid(parsed))
        return QStringLiteral("%1-%2-%3")
            .arg(parsed.year, 4, 10, QLatin1Char('0'))
            .arg(parsed.month, 2, 10, QLatin1Char('0'))
            .arg(parsed.day, 2, 10, QLatin1Char('0'));
    return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(0, 2);
}

QString SqlDateToDisplay(const QString &s)
{
    // Text shorter than ten characters gives an empty result; otherwise the year, month and day
    // pieces are moved into dd/mm/yyyy order unchecked.
    if (s.size() < 10)
        return {};
    return s.mid(8, 2) + QLatin1Char('/') + s.mid(5, 2) + QLatin1Char('/') + s.mid(0, 4);
}
