/*
 * Folds the ordered seat-matrix rows into one line per program, college, shift and reservation,
 * summing the counts of each category code. It also collects every category seen into a list
 * sorted by display order. PivotSeatMatrix walks the result set once, and total() sums a finished
 * line.
 */
#include "reports/SeatMatrixPivot.h"
#include "common/ResultSet.h"
#include <algorithm>

double SeatMatrixLine::total() const
{
    // A category with no stored count adds 0, so a line whose counts are all empty totals 0.
    double sum = 0;
    for (const auto &c : counts)
        sum += c.value_or(0);
    return sum;
}

SeatMatrixPivot PivotSeatMatrix(ResultSet &rs, const QString &countColumn)
{
    SeatMatrixPivot pivot;
    QMap<QString, int> order;   // category -> its display order
    // A row joins the previous line only when it is next to it and equal on these four keys, so
    // the input must already be grouped by them. collegeName and town come from the line's first
    // row.
    auto sameLine = [](const SeatMatrixLine &l, const SeatMatrixLine &r) {
        // The database groups its texts without regard to case.
        auto same = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        return same(l.program, r.program) && same(l.college, r.college) && same(l.shift, r.shift)
            && same(l.reserve, r.reserve);
    };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        SeatMatrixLine line;
        line.program = rs.text(QStringLiteral("fsubcode"));
        line.college = rs.text(QStringLiteral("fcollcode"));
        line.collegeName = rs.text(QStringLiteral("fcollname"));
        line.town = rs.text(QStringLiteral("ftown"));
        line.shift = rs.text(QStringLiteral("fshift"));
        line.reserve = rs.text(QStringLiteral("freserve"));
        if (pivot.lines.isEmpty() || !sameLine(pivot.lines.last(), line))
            pivot.lines << line;

        const QString category = rs.text(QStringLiteral("fcatcode"));
        const int catOrder = rs.text(QStringLiteral("catorder")).toInt();
        // A category that arrives with several orders keeps the smallest of them.
        if (!order.contains(category) || catOrder < order[category])
            order[category] = catOrder;
        // operator[] adds the category even when the count is NULL, which leaves an empty
        // optional. A second row of the same category adds to the first: 3 and then 2 gives 5.
        std::optional<double> &count = pivot.lines.last().counts[category];
        if (!rs.isNull(countColumn))
            count = count.value_or(0) + rs.text(countColumn).toDouble();
    }
    // keys() comes sorted by code, and the stable sort by order keeps that order for ties: GM 2,
    // SC 1, ST 1 gives SC, ST, GM.
    pivot.categories = order.keys();
    std::stable_sort(pivot.categories.begin(), pivot.categories.end(),
                     [&](const QString &a, const QString &b) { return order[a] < order[b]; });
    return pivot;
}
