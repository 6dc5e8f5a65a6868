#pragma once
#include "reports/ListReport.h"

// "Payment Details....": the fee instruments of one course's candidates whose live
// allotted registration was paid in a date range, one row per instrument.
class RepPaymentList : public ListReport {
    Q_OBJECT
public:
    explicit RepPaymentList(QWidget *parent = nullptr);
    static ListReportDesign design();

protected:
    ReportQuery statement(const ReportFilters &f) const override;
    QString title(const ReportFilters &f) const override;
    QList<ReportColumn> columns(const ResultSet &, const ReportFilters &) const override;
    void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;
};
