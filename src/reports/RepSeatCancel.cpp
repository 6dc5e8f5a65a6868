/*
 * Builds the cancel and surrender sheet from ReportQueries::CancelSurrenderList. The filters are
 * program, rank range and centre, and no date range is offered. Report type 0 lists every row, 1
 * only rows with no college left, and 2 only rows still naming a college. Columns 6 to 11 follow
 * the six headings that columns() appends after the candidate columns.
 */
#include "reports/RepSeatCancel.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
#include "reports/CandidateCells.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"

using namespace ReportCells;
using xl::HAlign;

RepSeatCancel::RepSeatCancel(QWidget *parent) : ListReport(design(), parent) {}

ListReportDesign RepSeatCancel::design()
{
    ListReportDesign d;
    d.kind = QStringLiteral("repseatcancel");
    d.caption = QStringLiteral("Seat Cancelled / Surrendered list....");
    d.programLength = d.rankLength = 6;
    d.rankRange = d.centre = true;
    d.reportTypeLabel = QStringLiteral("Report?");
    d.reportTypes = {QStringLiteral("All"), QStringLiteral("Suspended List"), QStringLiteral("Cancelled List")};
    d.page = {1.3, 0.75, 0.5, 0.5, 94, 11, 30};
    return d;
}

ReportQuery RepSeatCancel::statement(const ReportFilters &f) const { return ReportQueries::CancelSurrenderList(f); }

QString RepSeatCancel::title(const ReportFilters &) const { return QStringLiteral("CANCEL / SURRENDER LIST"); }

QList<ReportColumn> RepSeatCancel::columns(const ResultSet &, const ReportFilters &) const
{
    return CandidateColumns(8, 10, 30)
           + QList<ReportColumn>{{"Cat.", 6, HAlign::Centre, {}},
            {"Registration Center", 12, HAlign::Centre, {}},
            {"Date", 12, HAlign::Centre, "dd/mm/yyyy"},
            {"User Name", 12, HAlign::Centre, {}},
            {"Allot. Details", 12, HAlign::Centre, {}},
            {"Remarks", 30, HAlign::Left, {}}};
}

void RepSeatCancel::writeRecords(ResultSet &rs, const ReportFilters &, xl::Workbook &book)
{
    enum { CatName, Centre, Closed, User, College, SeatCat, Reserve, Remarks };
    // collcode, catcode and reserve are aliases the query gives the row's seat fields.
    const std::vector<int> at = Columns(rs, {"fdescpn", "fregplace", "fcanceldate", "fcanceluser", "collcode",
                                             "catcode", "reserve", "fcancelremarks"});
    const CandidateCells candidate(rs);
    // One sheet row per closed registration row, from row 2, in rank, application, cancel date and
    // registration order.
    for (int row = 2; !rs.eof(); rs.moveNext(), ++row) {
        candidate.write(book, row, rs);
        book.write(row, 6, Text(rs.text(at[CatName])));
        book.write(row, 7, Text(rs.text(at[Centre])));
        book.write(row, 8, Date(rs.text(at[Closed])));   // the day, without the time
        book.write(row, 9, Text(rs.raw(at[User])));
        // A surrender holds no seat: "--".
        book.write(row, 10, Text(rs.text(at[College]) + "-" + rs.text(at[SeatCat]) + "-" + rs.text(at[Reserve])));
        book.write(row, 11, Text(rs.raw(at[Remarks])));
    }
}
