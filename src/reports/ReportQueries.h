#pragma once
#include "reports/ListReport.h"

// The statements of the five list reports. Typed filters are bound; a date range
// covers the from-day's midnight up to, not including, the midnight after the to-day.
namespace ReportQueries {

// Seat allotment list: live allotted seats of the current counselling type; report
// type 0 those whose candidate still holds the college, 1 paid, 2 payment pending,
// 3 the registered and verified candidates still waiting for a seat (verified in the
// date range; no seat columns).
ReportQuery AllotmentList(const ReportFilters &f);
// Candidate list: one line per candidate with a registration row of the current
// counselling type, from his newest row that passes the filters.
ReportQuery CandidateList(const ReportFilters &f);
// Cancelled and surrendered list: the rows the cancellation desk closed for the
// candidates it left suspended.
ReportQuery CancelSurrenderList(const ReportFilters &f);
// Payment list: the instruments of candidates whose live allotted row was paid in
// the date range.
ReportQuery PaymentList(const ReportFilters &f);
// Seat matrix: one row per seat-matrix row of the course and college range, with its
// category's display order, ordered by program, college, shift, reservation.
ReportQuery SeatMatrix(const ReportFilters &f);

// The remark the allotment writes on an earlier type's row it releases.
inline const QString CasualRoundRemark = QStringLiteral("CASUAL ROUND SEAT SELECTED");

} // namespace ReportQueries
