#pragma once
#include "reports/ListReport.h"

// "Seat Cancelled / Surrendered list....": the registrations the cancellation desk
// closed for the candidates it left suspended; all, surrenders or cancellations.
class RepSeatCancel : public ListReport {
    Q_OBJECT
public:
    explicit RepSeatCancel(QWidget *parent = nullptr);
    static ListReportDesign design();

protected:
    ReportQuery statement(const ReportFilters &f) const override;
    QString title(const ReportFilters &f) const override;
    QList<ReportColumn> columns(const ResultSet &, const ReportFilters &) const override;
    void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;
};
