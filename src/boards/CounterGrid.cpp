/*
 * Turns the control row and the per-counter rank lists into the counter board's grid. SettingsFrom
 * and DrawingFrom read the two query results. GridCols and GridRows size the grid so that it never
 * drops below five counters and five rank rows. Draw then rebuilds everything in one pass: titles,
 * rank-ending headings, ranks and the green cell of the lowest rank shown.
 */
#include "boards/CounterGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QFont>

namespace CounterGrid {

namespace {
constexpr int GridWidthTwips = 16950;
const QColor HeadingGrey(224, 224, 224);
const QColor NextGreen(0, 255, 0);

QFont arial(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

Settings SettingsFrom(const ResultSet &control)
{
    Settings s;
    // No control row gives an empty heading and zero sizes, which GridCols and GridRows raise to
    // the five counters.
    if (control.isEmpty())
        return s;
    s.heading = control.raw("fmessage2");
    s.rows = control.text("frow").toInt();
    s.cols = control.text("fcol").toInt();
    return s;
}

int CounterOf(long long rank)
{
    // Rank 16 gives 16 % 5 = 1, so counter 1; rank 20 gives 0, so counter 5, matching the "5 & 0"
    // heading.
    const int rest = int(rank % Counters);
    return rest == 0 ? Counters : rest;
}

Drawing DrawingFrom(const ResultSet &ranks)
{
    Drawing d;
    // Only ranks up to 99999 can mark a counter. Because of <=, an equal rank in a later counter
    // takes the mark.
    long long lowest = 99999;
    for (int k = 1; k <= Counters; ++k) {
        QStringList shown;
        if (!ranks.isEmpty()) {
            const QStringList all = ranks.text(QStringLiteral("frank%1").arg(k)).split(QLatin1Char(','), Qt::SkipEmptyParts);
            shown = all.mid(0, RanksShown);
        }
        for (const QString &r : std::as_const(shown)) {
            if (r.toLongLong() <= lowest) {
                lowest = r.toLongLong();
                d.marked = k - 1;
            }
        }
        d.ranks << shown;
    }
    return d;
}

int GridCols(const Settings &s) { return std::max(s.cols, Counters); }
int GridRows(const Settings &s) { return std::max(s.rows, RanksShown) + 2; }

void Draw(FlexGrid *grid, const Settings &s, const Drawing &d)
{
    const int cols = GridCols(s);
    grid->clearTo(GridRows(s), cols);
    grid->setRowHeightTwips(0, 700);
    const QFont title = arial(20, true);
    grid->setFont(title);
    for (int i = 0; i < cols; ++i) {
        grid->setTextMatrix(0, i, QStringLiteral("Counter %1").arg(i + 1));
        grid->setCellFont(0, i, title);
        // The columns share the grid's width.
        grid->setColWidthTwips(i, (GridWidthTwips + cols / 2) / cols);
        grid->setColAlignment(i, Qt::AlignCenter);
    }
    const QFont heading = arial(15, true);
    for (int k = 1; k <= Counters; ++k) {
        // (k + 5) % 10 gives the paired digit: k = 5 gives 0, so the heading reads "Rank ends with
        // 5 & 0".
        grid->setTextMatrix(1, k - 1, QStringLiteral("Rank ends with %1 & %2").arg(k).arg((k + 5) % 10));
        grid->setCellFont(1, k - 1, heading);
        grid->setCellBackColor(1, k - 1, HeadingGrey);
    }
    const QFont rank = arial(30, true);
    for (int r = 2; r < 2 + RanksShown; ++r)
        grid->setRowHeightTwips(r, 1700);
    for (int k = 0; k < d.ranks.size() && k < Counters; ++k) {
        for (int i = 0; i < d.ranks[k].size(); ++i) {
            grid->setTextMatrix(2 + i, k, d.ranks[k][i]);
            grid->setCellFont(2 + i, k, rank);
        }
    }
    // When no rank is shown, marked stays 0, so counter 1's first rank cell still turns green.
    grid->setCellBackColor(2, d.marked, NextGreen);
}

} // namespace CounterGrid
