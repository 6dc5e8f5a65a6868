#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace xl {

// A day, or a day and a time of day, as a cell holds it (no time zone).
struct Stamp {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0;
    double second = 0;
    bool hasTime = false;
};

// One cell's value: nothing, a number, a text (kept exactly as given), a date or a
// date and time. The column's number format shows numbers, dates and times.
class Cell {
public:
    Cell() = default;
    static Cell number(double v) { return Cell(v); }
    static Cell text(const QString &v) { return v.isEmpty() ? Cell() : Cell(v); }
    static Cell date(const QDate &v) { return v.isValid() ? date(v.year(), v.month(), v.day()) : Cell(); }
    static Cell dateTime(const QDateTime &v)
    {
        if (!v.isValid())
            return {};
        const QTime t = v.time();
        return dateTime(v.date().year(), v.date().month(), v.date().day(), t.hour(), t.minute(),
                        t.second() + t.msec() / 1000.0);
    }
    // The same from their parts; a day or time that does not exist gives an empty cell.
    static Cell date(int year, int month, int day)
    {
        return QDate::isValid(year, month, day) ? Cell(Stamp{year, month, day, 0, 0, 0, false}) : Cell();
    }
    static Cell dateTime(int year, int month, int day, int hour, int minute, double second)
    {
        if (!QDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
            || second >= 60)
            return {};
        return Cell(Stamp{year, month, day, hour, minute, second, true});
    }

    bool isBlank() const { return std::holds_alternative<std::monostate>(m_value); }
    const std::variant<std::monostate, double, QString, Stamp> &value() const { return m_value; }

private:
    template <typename T> explicit Cell(T v) : m_value(std::move(v)) {}
    std::variant<std::monostate, double, QString, Stamp> m_value;
};

} // namespace xl
