#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace xl {

// One cell's value: nothing, a number, a text (kept exactly as given), a date or a
// date and time. The column's number format shows numbers, dates and times.
class Cell {
public:
    Cell() = default;
    static Cell number(double v) { return Cell(v); }
    static Cell text(const QString &v) { return v.isEmpty() ? Cell() : Cell(v); }
    static Cell date(const QDate &v) { return v.isValid() ? Cell(v) : Cell(); }
    static Cell dateTime(const QDateTime &v) { return v.isValid() ? Cell(v) : Cell(); }

    bool isBlank() const { return std::holds_alternative<std::monostate>(m_value); }
    const std::variant<std::monostate, double, QString, QDate, QDateTime> &value() const { return m_value; }

private:
    template <typename T> explicit Cell(T v) : m_value(std::move(v)) {}
    std::variant<std::monostate, double, QString, QDate, QDateTime> m_value;
};

} // namespace xl
