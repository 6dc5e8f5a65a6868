#include "reports/RepSeatCancel.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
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
    return {{"Sl. No.", 5, HAlign::Centre, {}},
            {"Rank No.", 6, HAlign::Centre, "00000"},
            {"Appl. No.", 8, HAlign::Centre, "00000"},
            {"DAVRO Id.", 10, HAlign::Centre, {}},
            {"Candidate Name", 30, HAlign::Left, {}},
            {"Cat.", 6, HAlign::Centre, {}},
            {"Registration Center", 12, HAlign::Centre, {}},
            {"Date", 12, HAlign::Centre, "dd/mm/yyyy"},
            {"User Name", 12, HAlign::Centre, {}},
            {"Allot. Details", 12, HAlign::Centre, {}},
            {"Remarks", 30, HAlign::Left, {}}};
}

void RepSeatCancel::writeRecords(ResultSet &rs, const ReportFilters &, xl::Workbook &book)
{
    enum { Rank, AppNo, Id, Name, Mother, Father, CatName, Centre, Closed, User, College, SeatCat, Reserve, Remarks };
    const std::vector<int> at = Columns(rs, {"frank", "app_no", "fexamregno", "fname", "fmotname", "ffatname",
                                             "fdescpn", "fregplace", "fcanceldate", "fcanceluser", "collcode",
                                             "catcode", "reserve", "fcancelremarks"});
    for (int row = 2; !rs.eof(); rs.moveNext(), ++row) {
        book.write(row, 1, xl::Cell::number(row - 1));
        book.write(row, 2, Number(rs.text(at[Rank])));
        book.write(row, 3, PaddedNumber(rs.text(at[AppNo]), 5));
        book.write(row, 4, Text(rs.text(at[Id])));
        book.write(row, 5, Text(CandidateName(rs.text(at[Name]), rs.text(at[Mother]), rs.text(at[Father]))));
        book.write(row, 6, Text(rs.text(at[CatName])));
        book.write(row, 7, Text(rs.text(at[Centre])));
        book.write(row, 8, Date(rs.text(at[Closed])));   // the day, without the time
        book.write(row, 9, Text(rs.raw(at[User])));
        // A surrender holds no seat: "--".
        book.write(row, 10, Text(rs.text(at[College]) + "-" + rs.text(at[SeatCat]) + "-" + rs.text(at[Reserve])));
        book.write(row, 11, Text(rs.raw(at[Remarks])));
    }
}
