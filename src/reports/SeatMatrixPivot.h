#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class ResultSet;

// The seat-matrix rows turned into sheet lines: one line per program, college, shift
// and reservation, one count per category code. Every category of any line gets a
// column of its own (by display order, then code), so a line that lacks one, or has
// it in another order, still puts each count under its own heading; two rows of one
// category in a line (two quotas) add up.
struct SeatMatrixLine {
    QString program, college, collegeName, town, shift, reserve;
    QMap<QString, std::optional<double>> counts;   // by category code; empty: no count stored
    double total() const;
};

struct SeatMatrixPivot {
    QStringList categories;
    QList<SeatMatrixLine> lines;
};

// `countColumn`: "fpendseats", "fallotseats" or "ftotseats". The rows come ordered by
// program, college, shift, reservation (ReportQueries::SeatMatrix).
SeatMatrixPivot PivotSeatMatrix(ResultSet &rs, const QString &countColumn);
