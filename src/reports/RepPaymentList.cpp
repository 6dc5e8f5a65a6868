/*
 * Builds the payment details sheet from ReportQueries::PaymentList, which joins each candidate's
 * fee rows, so a candidate with two instruments gets two sheet rows. design() turns on the rank,
 * date, college and centre filters and offers no report types. The title does not depend on the
 * filters.
 */
#include "reports/RepPaymentList.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
#include "reports/CandidateCells.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"

using namespace ReportCells;
using xl::HAlign;

RepPaymentList::RepPaymentList(QWidget *parent) : ListReport(design(), parent) {}

ListReportDesign RepPaymentList::design()
{
    ListReportDesign d;
    d.kind = QStringLiteral("reppaymentlist");
    d.caption = QStringLiteral("Payment Details....");
    d.rankRange = d.dateRange = d.collegeRange = d.centre = true;
    d.page = {1.3, 0.75, 0.5, 0.5, 100, 11, 30};
    return d;
}

ReportQuery RepPaymentList::statement(const ReportFilters &f) const { return ReportQueries::PaymentList(f); }

QString RepPaymentList::title(const ReportFilters &) const
{
    return QStringLiteral("PAYMENT DETAILS") + CounsellingSuffix();
}

QList<ReportColumn> RepPaymentList::columns(const ResultSet &, const ReportFilters &) const
{
    return CandidateColumns(8, 10, 30)
           + QList<ReportColumn>{{"Cat.", 6, HAlign::Centre, {}},
            {"Registration Center", 12, HAlign::Centre, {}},
            {"D.D. No.", 10, HAlign::Centre, "000000"},
            {"D.D. Date", 12, HAlign::Centre, "dd/mm/yyyy"},
            {"Bank Name", 16, HAlign::Left, {}},
            {"D.D. Amount", 10, HAlign::Right, "0.00"},
            {"Received Date", 12, HAlign::Centre, "dd/mm/yyyy hh:mm:ss am/pm"}};
}

void RepPaymentList::writeRecords(ResultSet &rs, const ReportFilters &, xl::Workbook &book)
{
    enum { Cat, Centre, Instrument, Dated, Bank, Amount, Received };
    // "amount" is the query's alias for the fee row's amount, not a seat-allotment field.
    const std::vector<int> at = Columns(rs, {"fcatcode", "fregplace", "fddno", "fdddate", "fddbank", "amount",
                                             "frecdate"});
    const CandidateCells candidate(rs);
    // One sheet row per fee instrument from row 2, in the query's rank, application, instrument
    // type and number order.
    for (int row = 2; !rs.eof(); rs.moveNext(), ++row) {
        candidate.write(book, row, rs);
        book.write(row, 6, Text(rs.text(at[Cat])));
        book.write(row, 7, Text(rs.text(at[Centre])));
        book.write(row, 8, Text(rs.text(at[Instrument])));   // an instrument number, exactly as given
        book.write(row, 9, Date(rs.text(at[Dated])));
        book.write(row, 10, Text(rs.text(at[Bank])));
        // An amount that does not read as a number, an empty one included, is written as text
        // instead.
        book.write(row, 11, Number(rs.text(at[Amount])));
        // The received stamp is the same field the date range filters on.
        book.write(row, 12, DateTime(rs.text(at[Received])));
    }
}
