/*
 * Builds the layout that every list report's sheet shares, from a page's measures, its column list
 * and a title, and writes the heading row that this layout styles, freezes and repeats on each
 * printed page. The two functions go together: the layout's heading style and repeatRows = 1 only
 * take effect on row 1, which WriteHeadings fills.
 */
#include "reports/ReportSheet.h"
#include "platform/workbook/Workbook.h"
#include "reports/ReportText.h"

xl::SheetLayout ReportLayout(const ReportPage &page, const QList<ReportColumn> &columns, const QString &title)
{
    xl::SheetLayout l;
    l.fontName = QStringLiteral("Calibri");
    l.fontSize = page.fontSize;
    l.rowHeight = page.rowHeight;
    l.centreVertically = true;
    l.wrapText = true;
    // Each report column adds one sheet column, in list order, so sheet column n takes the width,
    // alignment and number format of columns[n-1].
    for (const ReportColumn &c : columns)
        l.columns << xl::Column{c.width, c.align, c.numberFormat};
    l.headingBold = true;
    l.headingColour = QColor(0, 0, 255);
    l.headingCentred = true;
    l.freezeHeadingRow = page.freezeHeadingRow;

    xl::PageSetup &p = l.page;
    p.centreHeader = xl::headerText(ReportText::University + QLatin1Char('\n') + title);
    p.centreFooter = QStringLiteral("&P / &N");
    p.left = p.right = 0.25;
    p.top = page.top;
    p.bottom = page.bottom;
    p.header = page.header;
    p.footer = page.footer;
    p.landscape = true;
    p.paperSize = 9;
    p.printScale = page.zoom;
    p.printGridlines = true;
    p.centreHorizontally = true;
    p.repeatRows = 1;
    return l;
}

void WriteHeadings(xl::Workbook &book, const QList<ReportColumn> &columns)
{
    // Sheet columns are 1-based, so columns[0]'s heading goes to column 1 of row 1.
    for (int c = 0; c < columns.size(); ++c)
        book.write(1, c + 1, xl::Cell::text(columns[c].heading));
}
