/*
 * Builds the candidate list sheet: the constructor hands design() to ListReport, statement() takes
 * its query from ReportQueries::CandidateList, and writeRecords() turns each result row into one
 * sheet row. The first columns come from CandidateColumns and CandidateCells. The seven columns
 * that columns() appends after them are written at columns 6 to 12 in the same order, so a new
 * column has to be added in both places.
 */
#include "reports/RepCandList.h"
#include "common/ResultSet.h"
#include "common/WindowConventions.h"
#include "desk/PendingListRange.h"
#include "platform/workbook/Workbook.h"
#include "reports/CandidateCells.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"
#include <QLineEdit>

using namespace ReportCells;
using xl::HAlign;

RepCandList::RepCandList(QWidget *parent) : ListReport(design(), parent)
{
    // A rank box left forward shows its bound in five digits (150 becomes 00150).
    new LostFocusGuard(this, {rankBox[0], rankBox[1]},
                       [this](int box) { rankBox[box]->setText(FormatRankBound(rankBox[box]->text())); });
}

ListReportDesign RepCandList::design()
{
    ListReportDesign d;
    d.kind = QStringLiteral("repcandlist");
    d.caption = QStringLiteral("Candidate List....");
    d.programLength = 6;
    d.rankRange = d.dateRange = d.centre = true;
    d.reportTypeLabel = QStringLiteral("Report Type");
    // The position of each entry is the reportType that CandidateList switches on: 1 and 3 bound
    // the registration or verification day, 2 and 4 keep the pending candidates, and 0 adds no
    // condition.
    d.reportTypes = {QStringLiteral("All"), QStringLiteral("Registration List"),
                     QStringLiteral("Registration Pending List"), QStringLiteral("Verification List"),
                     QStringLiteral("Verification Pending List")};
    d.page = {1.2, 0.6, 0.3, 0.3, 100, 11, 28};
    return d;
}

// Only the registration and verification lists are bounded by days.
bool RepCandList::readsDates(const ReportFilters &f) const { return f.reportType == 1 || f.reportType == 3; }

ReportQuery RepCandList::statement(const ReportFilters &f) const { return ReportQueries::CandidateList(f); }

QString RepCandList::title(const ReportFilters &f) const
{
    // For the entry Verification List the title starts VERIFICATION LIST, then the counselling
    // suffix, " - " and the program.
    return f.reportTypeText.toUpper() + CounsellingSuffix() + QStringLiteral(" - ") + f.program;
}

QList<ReportColumn> RepCandList::columns(const ResultSet &, const ReportFilters &) const
{
    return CandidateColumns(6, 10, 25)
           + QList<ReportColumn>{{"Cat.", 5, HAlign::Centre, {}},
            {"Date of Birth", 11, HAlign::Centre, "dd/mm/yyyy"},
            {"Registration Center", 12, HAlign::Centre, {}},
            {"Registration Date/Time", 12, HAlign::Centre, "dd/mm/yyyy hh:mm:ss am/pm"},
            {"Verified Term.", 8, HAlign::Centre, {}},
            {"Verification Date/Time", 12, HAlign::Centre, "dd/mm/yyyy hh:mm:ss am/pm"},
            {"Remarks", 20, HAlign::General, {}}};
}

void RepCandList::writeRecords(ResultSet &rs, const ReportFilters &, xl::Workbook &book)
{
    enum { CatName, Dob, Centre, Registered, Counter, Verified, Remarks };
    // Columns throws std::out_of_range when the result lacks one of these names, so a field
    // renamed in the query stops the list before any row is written; the enum above indexes this
    // vector in the same order.
    const std::vector<int> at = Columns(rs, {"fdescpn", "fdob", "fregplace", "fregdate", "fverifyterm",
                                             "fverifydate", "fcancelremarks"});
    const CandidateCells candidate(rs);
    // Data starts on row 2, and the sheet row and the result cursor advance together.
    for (int row = 2; !rs.eof(); rs.moveNext(), ++row) {
        candidate.write(book, row, rs);
        book.write(row, 6, Text(rs.text(at[CatName])));
        book.write(row, 7, Date(rs.text(at[Dob])));
        book.write(row, 8, Text(rs.text(at[Centre])));
        book.write(row, 9, DateTime(rs.text(at[Registered])));
        book.write(row, 10, Text(rs.text(at[Counter])));
        book.write(row, 11, DateTime(rs.text(at[Verified])));
        book.write(row, 12, Text(rs.text(at[Remarks])));
    }
}
