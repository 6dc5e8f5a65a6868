#pragma once
#include "reports/ReportSheet.h"
#include <QString>
#include <QStringList>

// What a member of the list-report family chooses at design time: its window, which
// filters it offers (in this order: Program, Rank Range, Date Range, College Range,
// Center, the report type) and its page values. The boxes are numbered in that order:
// text(0) the program, then the rank pair, then the college pair; mskdt(0), (1) the
// dates; CMB(0) the centre, or the report type when there is no centre.
struct ListReportDesign {
    QString kind;      // "repallotlist"
    QString caption;   // "Seat Allotted List..."

    int programLength = 5;
    bool rankRange = false;
    int rankLength = 5;
    bool dateRange = false;
    bool collegeRange = false;
    int collegeLength = 5;
    bool centre = false;
    QString reportTypeLabel;     // "Report Type", "Report?"; empty: no such box
    QStringList reportTypes;
    // Tab order Program, colleges, View, then the report type (the seat matrix's).
    bool reportTypeAfterView = false;

    ReportPage page;
    // Rows go to disk as they are written (a long list in constant memory); a member
    // that merges cells cannot.
    bool rowByRow = true;
};
