#pragma once
#include "reports/ListReport.h"

// "Candidate List....": the candidates of one course and rank range with a
// registration row of the current counselling type; all, registered or verified in a
// date range, or those whose registration or verification is pending.
class RepCandList : public ListReport {
    Q_OBJECT
public:
    explicit RepCandList(QWidget *parent = nullptr);
    static ListReportDesign design();

protected:
    bool readsDates(const ReportFilters &f) const override;
    ReportQuery statement(const ReportFilters &f) const override;
    QString title(const ReportFilters &f) const override;
    QList<ReportColumn> columns(const ResultSet &, const ReportFilters &) const override;
    void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;
};
