/*
 * Turns the stored string values of a result row into workbook cells. Texts stay texts, and
 * numbers and padded codes become numbers when no digit is lost. Stored days and stamps are read
 * by fixed character positions into spreadsheet dates, falling back to the original text.
 * Columns() resolves column names to positions once, so the per-row writes index by position.
 */
#include "reports/ReportCells.h"
#include "common/ResultSet.h"
#include <stdexcept>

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

// The number of `length` digits at `at`, or -1.
int digits(const QString &s, int at, int length)
{
    int n = 0;
    // The loop indexes s without a bound check; readDay first ensures 10 characters and DateTime
    // 19 before calling it. Example: digits("1234", 1, 2) gives 23.
    for (int i = at; i < at + length; ++i) {
        const QChar c = s[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// "yyyy-mm-dd" at the start of the text (a list of thousands of dates reads them by position).
bool readDay(const QString &s, int &y, int &m, int &d)
{
    if (s.size() < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-'))
        return false;
    y = digits(s, 0, 4);
    m = digits(s, 5, 2);
    d = digits(s, 8, 2);
    // Only the dashes and digits are checked; month and day ranges are not.
    return y >= 0 && m >= 0 && d >= 0;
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
    // A single "0" has no leading zero by this test and becomes the number 0.
    return !leadingZero || value.size() == width ? xl::Cell::number(value.toDouble()) : xl::Cell::text(value);
}

xl::Cell Date(const QString &stored)
{
    // An empty value gives a blank cell, not an empty text.
    if (stored.isEmpty())
        return {};
    int y, m, d;
    const xl::Cell c = readDay(stored, y, m, d) ? xl::Cell::date(y, m, d) : xl::Cell();
    return c.isBlank() ? xl::Cell::text(stored) : c;
}

xl::Cell DateTime(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    int y, m, d;
    xl::Cell c;
    if (readDay(stored, y, m, d)) {
        // Any other length or separators leave c blank, and the value goes out as text; a value
        // cut after the minutes, at 16 characters, is one such case.
        if (stored.size() == 10) {
            c = xl::Cell::dateTime(y, m, d, 0, 0, 0);
        } else if (stored.size() >= 19 && stored[10] == QLatin1Char(' ') && stored[13] == QLatin1Char(':')
                   && stored[16] == QLatin1Char(':')) {
            const int h = digits(stored, 11, 2), mi = digits(stored, 14, 2), s = digits(stored, 17, 2);
            if (h >= 0 && mi >= 0 && s >= 0)
                c = xl::Cell::dateTime(y, m, d, h, mi, s);
        }
    }
    return c.isBlank() ? xl::Cell::text(stored) : c;
}

QString CandidateName(const QString &name, const QString &mother, const QString &father)
{
    // A missing middle name leaves two blanks inside: "A", "", "C" gives "A  C".
    return (name + QLatin1Char(' ') + mother + QLatin1Char(' ') + father).trimmed();
}

std::vector<int> Columns(const ResultSet &rs, std::initializer_list<const char *> names)
{
    std::vector<int> at;
    for (const char *name : names) {
        int found = -1;
        // Names match case-insensitively and the first matching column wins; the result keeps the
        // order of names.
        for (int c = 0; c < rs.columns().size() && found < 0; ++c)
            if (rs.columns()[c].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                found = c;
        if (found < 0)
            throw std::out_of_range(std::string("Item cannot be found in the collection: ") + name);
        at.push_back(found);
    }
    return at;
}

} // namespace ReportCells
