#pragma once
#include <QColor>
#include <QList>
#include <QString>

// How a list sheet looks and prints, set before its first cell is written: the
// whole-sheet font and row height, the columns, the heading row and the page.
namespace xl {

enum class HAlign { General, Left, Centre, Right };

struct Column {
    double width = 8.43;   // in the spreadsheet's character units
    HAlign align = HAlign::General;
    QString numberFormat;  // empty: General
};

struct PageSetup {
    // Header and footer texts in the spreadsheet's header language ("&P" the page
    // number, "&N" the page count); headerText() turns plain text into it.
    QString centreHeader;
    QString centreFooter;
    // Margins in inches.
    double left = 0.7, right = 0.7, top = 0.75, bottom = 0.75, header = 0.3, footer = 0.3;
    bool landscape = false;
    int paperSize = 9;           // 9: A4
    int printScale = 100;        // per cent
    bool printGridlines = false;
    bool centreHorizontally = false;
    bool centreVertically = false;
    int repeatRows = 0;          // rows 1..n printed at the top of every page
};

struct SheetLayout {
    // The whole sheet's font (columns A to IV) and every row's height.
    QString fontName = QStringLiteral("Calibri");
    double fontSize = 11;
    double rowHeight = 15;       // points, every row
    bool centreVertically = false;
    bool wrapText = false;
    QList<Column> columns;       // A, B, ...; later columns keep the defaults
    // Row 1: the headings.
    bool headingBold = false;
    QColor headingColour;        // invalid: automatic
    bool headingCentred = false;
    bool freezeHeadingRow = false;
    PageSetup page;
};

// Plain text as header or footer text: "&" stands for itself.
inline QString headerText(QString plain) { return plain.replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace xl
