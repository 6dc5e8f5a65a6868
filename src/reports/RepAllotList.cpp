/*
 * Defines the Seat Allotted List: a design that offers every filter plus four report types, and a
 * statement taken from ReportQueries::AllotmentList. The title is built from the chosen report
 * type, the counselling suffix and the dates as typed. Columns A to E come from CandidateColumns
 * and CandidateCells, and F to L carry the allotment details. writeRecords fills one sheet row per
 * record from row 2 on.
 */
#include "reports/RepAllotList.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
#include "reports/CandidateCells.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"

using namespace ReportCells;
using xl::HAlign;

RepAllotList::RepAllotList(QWidget *parent) : ListReport(design(), parent) {}

ListReportDesign RepAllotList::design()
{
    ListReportDesign d;
    d.kind = QStringLiteral("repallotlist");
    d.caption = QStringLiteral("Seat Allotted List...");
    d.rankRange = d.dateRange = d.collegeRange = d.centre = true;
    d.reportTypeLabel = QStringLiteral("Report Type");
    d.reportTypes = {QStringLiteral("Allotment List"), QStringLiteral("Allotment List (Paid)"),
                     QStringLiteral("Allotment List (Payment Pending)"), QStringLiteral("Allotment Pending List")};
    d.page = {1.4, 0.6, 0.4, 0.4, 95, 10, 30};
    return d;
}

ReportQuery RepAllotList::statement(const ReportFilters &f) const { return ReportQueries::AllotmentList(f); }

QString RepAllotList::title(const ReportFilters &f) const
{
    // With "Allotment List" chosen and no counselling description this reads "ALLOTMENT LIST", a
    // line break, then "[Date: " and the two date texts as typed, joined by " to ".
    return f.reportTypeText.toUpper() + CounsellingSuffix() + QStringLiteral("\n[Date: ") + f.dateFromText
        + QStringLiteral(" to ") + f.dateToText + QLatin1Char(']');
}

QList<ReportColumn> RepAllotList::columns(const ResultSet &, const ReportFilters &) const
{
    // The candidate columns take widths of 6 for Appl. No., 9 for DAVRO Id. and 26 for the name;
    // the seven allotment columns follow as F to L.
    return CandidateColumns(6, 9, 26)
           + QList<ReportColumn>{{"Cat.", 4, HAlign::Centre, {}},
            {"Date of Birth", 10, HAlign::Centre, "dd/mm/yyyy"},
            {"Registration Center", 10, HAlign::Centre, {}},
            {"Allotment Date", 11, HAlign::Centre, "dd/mm/yyyy hh:mm:ss am/pm"},
            {"College", 36, HAlign::Left, {}},
            {"Adm. Cat.", 7, HAlign::Centre, {}},
            {"Fee Paid", 9, HAlign::Right, "0.00"}};
}

void RepAllotList::writeRecords(ResultSet &rs, const ReportFilters &, xl::Workbook &book)
{
    // Each enumerator indexes the name at the same position in the list below, so a column added
    // to one must be added to the other in the same place.
    enum { Cat, Dob, Centre, Allotted, College, CollegeName, Town, SeatCat, Reserve, Amount };
    const std::vector<int> at = Columns(rs, {"fcatcode", "fdob", "fregplace", "fallotdate", "fallotcollcode",
                                             "allotcollname", "allotcolltown", "fallotcatcode", "freserve",
                                             "frecamount"});
    const CandidateCells candidate(rs);
    // Starts under the headings in row 1; the record cursor and the sheet row advance together.
    for (int row = 2; !rs.eof(); rs.moveNext(), ++row) {
        candidate.write(book, row, rs);
        book.write(row, 6, Text(rs.text(at[Cat])));
        book.write(row, 7, Date(rs.text(at[Dob])));
        book.write(row, 8, Text(rs.text(at[Centre])));
        book.write(row, 9, DateTime(rs.text(at[Allotted])));
        const QString college = rs.text(at[College]);
        // A record with no college keeps only columns A to I; J to L stay blank.
        if (college.isEmpty())
            continue;   // waiting for a seat
        // The college's name and town as stored.
        book.write(row, 10, Text(college + " - " + rs.raw(at[CollegeName]) + ", " + rs.raw(at[Town])));
        // A reserve of "G" adds "RK" after the seat category and a hyphen; any other value, empty
        // included, adds "HK".
        book.write(row, 11, Text(rs.text(at[SeatCat]) + "-" + (rs.text(at[Reserve]) == "G" ? "RK" : "HK")));
        // Fee Paid is written as a number so the sheet's "0.00" format applies.
        book.write(row, 12, Number(rs.text(at[Amount])));
    }
}
