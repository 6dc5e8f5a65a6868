#pragma once
#include "common/DbConnection.h"
#include <QString>

// What the display boards read. The boards write nothing. Course and counselling type
// are the run's own values (SubjectCode, CounsellingType).
namespace BoardQueries {

// The control row's board settings of a pass: fmessage (as stored) and fdelay
// (NULL read as 0). No row: no control row.
ResultSet ReadPassSettings(DbConnection &db);

// Programs and shifts of the course that have seats: fsubcode, fsubname, fshift, in
// program then shift order.
ResultSet ReadProgramShifts(DbConnection &db);
// One program's and shift's seat rows, one per seatmatrix row: fcollcode, fcollname,
// ftown, freserve, fcatcode, forder, fpendseats (NULL read as 0), by college,
// reservation and category order.
ResultSet ReadProgramSeats(DbConnection &db, const QString &program, const QString &shift);

// Colleges of the course that have seats: fcollcode, fcollname, by code.
ResultSet ReadColleges(DbConnection &db);
// One college's seat rows: fsubcode, fsubname, freserve, fshift, fcatcode, fdescpn,
// forder, fpendseats (NULL read as 0), by program, reservation, shift and category order.
ResultSet ReadCollegeSeats(DbConnection &db, const QString &college);

// The last allotment of the course and counselling type (the highest fallotno), at any
// centre, closed or not: fexamregno, fname, fmotname, ffatname, frank, fregplace,
// photo_path, fcatcode, freserve, fshift, fcollcode, fcollname, ftown, fsubname.
ResultSet ReadLastAllotment(DbConnection &db);
// Seats the candidate held in another counselling type and gave back, newest first:
// fcollcode, fcatcode, fcollname, ftown.
ResultSet ReadSurrenderedSeats(DbConnection &db, const QString &examRegNo);

// The waiting candidates, best rank first, at most `limit`: ranked, registered
// (verified or not), neither held nor suspended, with a live row of the course and
// counselling type that holds no college, at any centre. Columns: fexamregno, fname,
// fmotname, ffatname, frank, fregplace, photo_path, fcatcode, fverifydate, fallotdate,
// app_no. The rows are found by the rank their registration row copied from the
// candidate's; equal ranks go in DAVRO Id. order.
ResultSet ReadWaiting(DbConnection &db, int limit);

// The counter board's settings: fmessage2, frow, fcol (NULL as '' and 0).
ResultSet ReadCounterSettings(DbConnection &db);
// The ranks waiting at this centre (CentreName) by counter: one row, frank1 ..
// frank5, each the comma-joined ranks of that counter in rank order (NULL when none),
// at least the first CounterGrid::RanksShown of them (all the board shows).
ResultSet ReadCounterRanks(DbConnection &db);

} // namespace BoardQueries
