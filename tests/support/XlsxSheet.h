#pragma once
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads a written workbook back the way the spreadsheet program will: the first
// sheet's cells (shared and inline texts resolved), each cell's style (number format,
// font, alignment), the columns, rows, merges, frozen panes and the page set-up.
// Rows and columns count from 1, as the spreadsheet shows them.
struct XlsxStyle {
    QString numberFormat;   // "General" when none
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    QString colour;         // "FF0000FF" (ARGB) or empty
    QString horizontal;     // "center", "left", "right" or empty
    QString vertical;
    bool wrap = false;
};

struct XlsxCell {
    QString type;   // "n" (number), "s" or "inlineStr" (text), "" when absent
    QString value;  // the text, or the number as written
    int style = 0;
    bool isNumber() const { return type == QLatin1String("n"); }
    bool isText() const { return type == QLatin1String("s") || type == QLatin1String("inlineStr"); }
};

class XlsxSheet {
public:
    // An empty sheet (ok() false) when the file is no readable workbook.
    static XlsxSheet read(const QString &file);
    bool ok() const { return m_ok; }

    XlsxCell cell(int row, int column) const { return m_cells.value({row, column}); }
    QString text(int row, int column) const { return cell(row, column).value; }
    XlsxStyle style(int row, int column) const;
    int lastRow() const;
    int lastColumn(int row) const;
    // The row's values, columns 1 to its last written cell ("" for gaps).
    QStringList rowValues(int row) const;
    // The column's values from `fromRow` to the last row.
    QStringList columnValues(int column, int fromRow = 2) const;

    struct ColumnInfo {
        double width = 0;   // as stored (the spreadsheet's padded width)
        XlsxStyle style;
        bool found = false;
    };
    ColumnInfo column(int column) const;
    // The stored width of a column set to `characters` (Calibri 11: 7-pixel digits).
    static double storedWidth(double characters);

    double defaultRowHeight = 0;
    QHash<int, double> rowHeights;          // rows with a height of their own
    QStringList merges;                     // "D2:D3", in file order
    QString paneTopLeft, paneState;         // "A2", "frozen"
    QHash<QString, QString> pageSetup;      // attributes of pageSetup
    QHash<QString, QString> margins;        // attributes of pageMargins
    QHash<QString, QString> printOptions;   // attributes of printOptions
    QString header, footer;                 // oddHeader, oddFooter
    QString printTitles;                    // the _xlnm.Print_Titles defined name
    QStringList entryNames;                 // the package's parts

private:
    bool m_ok = false;
    QMap<QPair<int, int>, XlsxCell> m_cells;
    struct ColumnRange {
        int min = 0, max = 0;
        double width = 0;
        int style = 0;
    };
    QList<ColumnRange> m_columns;
    QList<XlsxStyle> m_styles;   // cellXfs in order
};

// "B12" -> (12, 2).
QPair<int, int> cellPosition(const QString &ref);
