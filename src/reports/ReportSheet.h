#pragma once
#include "platform/workbook/SheetLayout.h"
#include <QList>
#include <QString>

namespace xl {
class Workbook;
}

// The sheet every list report fills: row 1 the bold blue centred headings, repeated
// on each printed page; Calibri on the whole sheet, text wrapped and centred
// vertically; A4 landscape, side margins of 0.25 inch, gridlines printed, centred
// across the page, "DARNIC DEEMED TO BE UNIVERSITY" over the title in the header and
// the page number of the page count in the footer. A member gives the rest.

struct ReportColumn {
    QString heading;
    double width = 8.43;
    xl::HAlign align = xl::HAlign::General;
    QString numberFormat;
};

struct ReportPage {
    double top = 1.3, bottom = 0.75, header = 0.5, footer = 0.5;   // inches
    int zoom = 100;            // print scale, per cent
    double fontSize = 11;
    double rowHeight = 30;     // points
    bool freezeHeadingRow = false;
};

// `title` is plain text (one or more lines) shown under the university's name.
xl::SheetLayout ReportLayout(const ReportPage &page, const QList<ReportColumn> &columns, const QString &title);

// Row 1: the columns' headings.
void WriteHeadings(xl::Workbook &book, const QList<ReportColumn> &columns);
