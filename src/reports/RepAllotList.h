#pragma once
#include "reports/ListReport.h"

// "Seat Allotted List...": the allotted seats of one course, by allotment day, rank,
// college and centre; all, paid, payment pending, or the candidates still waiting.
class RepAllotList : public ListReport {
    Q_OBJECT
public:
    explicit RepAllotList(QWidget *parent = nullptr);
    static ListReportDesign design();

protected:
    ReportQuery statement(const ReportFilters &f) const override;
    QString title(const ReportFilters &f) const override;
    QList<ReportColumn> columns(const ResultSet &, const ReportFilters &) const override;
    void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;
};
