#pragma once
#include "common/ResultSet.h"
#include <QString>
#include <QStringList>
#include <QVector>

// The seat pages of the seat-availability boards, built from the seat rows that
// BoardQueries reads (one row per seatmatrix row). Each count is placed under the
// heading of its own category, never by its position in the row.

struct SeatLine {
    QString code;          // college code (programwise) or program code (college-wise)
    QString name;          // "college name, town" or the program name
    QString reserve;       // the stored reservation code
    QStringList counts;    // one per column: the seats left, "" where the line has no such row
};

struct SeatTable {
    QStringList categories;    // the column keys: category codes in category order
    QStringList headings;      // what heads each column
    QVector<SeatLine> lines;
};

// Programwise page of one program and shift: one line per college and reservation,
// columns headed by the category codes.
SeatTable ProgramSeatTable(const ResultSet &rows);
// College-wise page of one college: one line per program, reservation and shift,
// columns headed by the category descriptions (the code where a category has none).
SeatTable CollegeSeatTable(const ResultSet &rows);

inline constexpr int LinesPerPage = 16;

struct PageRange {
    int first = 0;
    int count = 0;
};
// The pages of `lines` lines: full pages of `perPage`, then the rest; none when empty.
QVector<PageRange> Pages(int lines, int perPage = LinesPerPage);

// The "Res" column of the programwise board: G "RK", H "HK", any other code as stored.
QString ReservationText(const QString &reserve);
// A count on the college-wise board: "-" for no seat left.
QString CollegewiseCount(const QString &count);
