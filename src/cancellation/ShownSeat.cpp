/*
 * Builds the ShownSeat values the cancellation desk keeps. HeldSeat fills both the shown lines and
 * the codes, HeldSeatWithoutCollege fills only the codes, and NoSeat fills both with the "Seat not
 * allotted" texts and the NoCollege code. seatKey turns the codes into the seat-matrix key under
 * the run's course. Every code passes through keptCode, which trims it and cuts it to its line's
 * width from the right.
 */
#include "cancellation/ShownSeat.h"
#include "common/ResultSet.h"
#include "common/RunValues.h"

namespace {

// Widths the desk keeps of each code; a longer value is kept as its last characters.
constexpr int CodeWidth[ShownSeat::LineCount] = {10, 4, 4, 1, 15};

QString keptCode(const QString &value, ShownSeat::Line line)
{
    // Example for College (width 4): " 12345 " trims to "12345" and keeps "2345"; the second trim
    // drops a space the cut can leave at the front.
    return value.trimmed().right(CodeWidth[line]).trimmed();
}

void setCodes(ShownSeat &seat, const ResultSet &row, const QString &college)
{
    seat.codes[ShownSeat::Program] = keptCode(row.raw("fsubcode"), ShownSeat::Program);
    // The college code comes from the caller: the college row's fcollcode in HeldSeat, the student
    // college in HeldSeatWithoutCollege.
    seat.codes[ShownSeat::College] = keptCode(college, ShownSeat::College);
    seat.codes[ShownSeat::Category] = keptCode(row.raw("fallotcat"), ShownSeat::Category);
    seat.codes[ShownSeat::Reservation] = keptCode(row.raw("freserve"), ShownSeat::Reservation);
    seat.codes[ShownSeat::Shift] = keptCode(row.raw("fshift"), ShownSeat::Shift);
}

} // namespace

SeatKey ShownSeat::seatKey() const
{
    SeatKey key;
    // The course comes from the run, not from the candidate's row; the program code becomes
    // subCode.
    key.mainSub = Run().SubjectCode;
    key.subCode = codes[Program];
    key.collCode = codes[College];
    key.catCode = codes[Category];
    key.reserve = codes[Reservation];
    key.shift = codes[Shift];
    return key;
}

QString ReservationName(const QString &code)
{
    // Compared exactly, so "g" gets no name; HeldSeat passes the already trimmed one-character
    // code.
    if (code == QLatin1String("G"))
        return QStringLiteral("General");
    if (code == QLatin1String("R"))
        return QStringLiteral("Rural");
    if (code == QLatin1String("K"))
        return QStringLiteral("Kannada");
    if (code == QLatin1String("H"))
        return QStringLiteral("HydKar");
    return {};
}

ShownSeat HeldSeat(const ResultSet &liveRow, const ResultSet &college)
{
    ShownSeat seat;
    setCodes(seat, liveRow, college.raw("fcollcode"));
    seat.shown[ShownSeat::Program] = QStringLiteral("Program : ") + liveRow.raw("fsubcode");
    seat.shown[ShownSeat::College] = QStringLiteral("College : ") + college.raw("fcollcode") + QStringLiteral(" - ") +
                                     college.raw("fcollname") + QStringLiteral(", ") + college.raw("ftown");
    seat.shown[ShownSeat::Category] = QStringLiteral("Category : ") + liveRow.raw("fallotcat");
    // Uses the kept code, so when fallotcat or freserve is longer than its width, only its last
    // character decides the reservation name.
    seat.shown[ShownSeat::Reservation] = QStringLiteral("Reservation : ") + ReservationName(seat.codes[ShownSeat::Reservation]);
    seat.shown[ShownSeat::Shift] = QStringLiteral("Shift : ") + liveRow.raw("fshift");
    return seat;
}

ShownSeat HeldSeatWithoutCollege(const ResultSet &liveRow, const QString &studentCollege)
{
    ShownSeat seat;
    // The shown lines stay empty, so the desk's seat labels go blank.
    setCodes(seat, liveRow, studentCollege);
    return seat;
}

ShownSeat NoSeat(const QString &course)
{
    ShownSeat seat;
    const QString none = QStringLiteral("Seat not allotted");
    seat.shown = {QStringLiteral("Program : ") + course, QStringLiteral("College : ") + none,
                  QStringLiteral("Category : ") + none, QStringLiteral("Reservation : ") + none,
                  QStringLiteral("Shift : ") + none};
    // All four codes after Program are NoCollege; holdsSeat looks only at the College code.
    seat.codes = {keptCode(course, ShownSeat::Program), ShownSeat::NoCollege, ShownSeat::NoCollege,
                  ShownSeat::NoCollege, ShownSeat::NoCollege};
    return seat;
}
