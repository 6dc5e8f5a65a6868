#pragma once
#include "common/ResultSet.h"
#include <QString>
#include <QStringList>
#include <QVector>

class FlexGrid;

// The counter board's grid: five counters, each with the next five waiting ranks of
// this centre whose last digit belongs to it (1 & 6, 2 & 7, 3 & 8, 4 & 9, 5 & 0).
namespace CounterGrid {

inline constexpr int Counters = 5;
inline constexpr int RanksShown = 5;

// The control row's settings, read once when the board loads.
struct Settings {
    QString heading;    // fmessage2
    int rows = 0;       // frow: rank rows
    int cols = 0;       // fcol: counter columns
};
Settings SettingsFrom(const ResultSet &control);

// Counter 1 to 5 of a rank.
int CounterOf(long long rank);

struct Drawing {
    QVector<QStringList> ranks;   // per counter, at most RanksShown, lowest first
    int marked = 0;               // column of the counter with the lowest shown rank
};
// From the one row of ReadCounterRanks (frank1 .. frank5).
Drawing DrawingFrom(const ResultSet &ranks);

// The grid's shape for the settings: never smaller than the five counters and
// their five rank rows the board draws.
int GridCols(const Settings &s);
int GridRows(const Settings &s);

// Rebuilds the whole grid (titles, rank-ending headings, ranks, the green cell).
void Draw(FlexGrid *grid, const Settings &s, const Drawing &d);

} // namespace CounterGrid
