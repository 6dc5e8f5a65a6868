#pragma once
#include "seats/SeatMovements.h"
#include <QString>
#include <array>

class ResultSet;

// What the cancellation desk keeps about the found candidate's seat: five lines shown
// to the operator (program, college, category, reservation, shift), each with its code
// kept beside it. The codes, not the shown texts, drive Update. A candidate without a
// seat keeps the college code "XXXX", which makes Update a surrender.
struct ShownSeat {
    enum Line { Program, College, Category, Reservation, Shift, LineCount };
    std::array<QString, LineCount> shown;
    std::array<QString, LineCount> codes;

    bool holdsSeat() const { return codes[College] != NoCollege; }
    // The seat-matrix row of the seat, in the run's course.
    SeatKey seatKey() const;

    static inline const QString NoCollege = QStringLiteral("XXXX");
};

// The name of a reservation code ("G" General, "R" Rural, "K" Kannada, "H" HydKar),
// compared exactly; any other code has none.
QString ReservationName(const QString &code);

// The seat of a holder: the college from its college row (fcollcode, fcollname,
// ftown), program, category (read as fallotcat), reservation and shift from his live
// row.
ShownSeat HeldSeat(const ResultSet &liveRow, const ResultSet &college);
// A holder whose college has no college row: his codes from the live row and his
// student college, no lines shown.
ShownSeat HeldSeatWithoutCollege(const ResultSet &liveRow, const QString &studentCollege);
// No seat: the course on the program line, "Seat not allotted" on the others.
ShownSeat NoSeat(const QString &course);
