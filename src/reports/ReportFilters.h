#pragma once
#include <QDate>
#include <QString>

// The filter values of a report window as a View reads them.
struct ReportFilters {
    QString program;
    QString rankFrom, rankTo;
    QString collegeFrom, collegeTo;
    QString dateFromText, dateToText;   // as shown, dd/mm/yyyy
    QDate dateFrom, dateTo;             // invalid unless the box holds a real date
    QString centre;                     // empty for "All"
    int reportType = 0;                 // position of the chosen entry
    QString reportTypeText;
};
