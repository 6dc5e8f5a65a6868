#pragma once
#include "reports/ListReport.h"
#include "reports/SeatMatrixPivot.h"

// "Seat Matrix....": the available, allotted or total seats of one course by program,
// college, shift and reservation, one column per category and a total; the lines of
// one college of one program form a block whose serial, program, code and name are
// merged.
class RepSeatMatrix : public ListReport {
    Q_OBJECT
public:
    explicit RepSeatMatrix(QWidget *parent = nullptr);
    static ListReportDesign design();

protected:
    ReportQuery statement(const ReportFilters &f) const override;
    QString title(const ReportFilters &f) const override;
    QList<ReportColumn> columns(const ResultSet &rs, const ReportFilters &f) const override;
    void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;

private:
    static QString countColumn(const ReportFilters &f);
};
