/*
 * Reads an xlsx file for tests. It unzips the file, then parses the shared strings, the styles,
 * the print titles from the workbook and the first worksheet into cells keyed by (row, column),
 * column ranges and page settings. The accessors answer from those members. Style indexes in cells
 * and column ranges point into m_styles, which is built in cellXfs order. An unreadable file gives
 * back an untouched sheet. A missing worksheet returns with only the entry names, shared parts and
 * styles filled in.
 */
#include "XlsxSheet.h"
#include "platform/document/OdfCrypto.h"
#include "platform/document/ZipEntries.h"
#include <QFile>
#include <QXmlStreamReader>
#include <cmath>

namespace {

// Attributes are keyed by qualified name, so a prefixed attribute keeps its prefix.
QHash<QString, QString> attributesOf(const QXmlStreamReader &r)
{
    QHash<QString, QString> out;
    for (const QXmlStreamAttribute &a : r.attributes())
        out.insert(a.qualifiedName().toString(), a.value().toString());
    return out;
}

// Maps the built-in number format ids the file does not spell out. Any other id yields
// "builtin:N", for example "builtin:37", so tests can still compare it.
QString builtInFormat(int id)
{
    static const QHash<int, QString> formats{
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
        {14, "m/d/yyyy"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "m/d/yyyy h:mm"}, {49, "@"}};
    return formats.value(id, QStringLiteral("builtin:%1").arg(id));
}

// The text of an element that may hold runs (<r><t>..</t></r>); the reader is on its start.
QString collectText(QXmlStreamReader &r)
{
    // Reading stops at the end tag with this element's own name, and every <t> on the way is
    // appended in order. For example, runs "Ab" and "c" give "Abc".
    const QString end = r.qualifiedName().toString();
    QString text;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("t"))
            text += r.readElementText();
        else if (t == QXmlStreamReader::EndElement && r.qualifiedName() == end)
            break;
    }
    return text;
}

} // namespace

// Column letters count in base 26 with A as 1, and the digits that follow are the row. For
// example, "AB12" gives column 1*26+2 = 28 and row 12, returned as (12, 28).
QPair<int, int> cellPosition(const QString &ref)
{
    int col = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter())
        col = col * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    return {ref.mid(i).toInt(), col};
}

// For example, 10 characters gives floor(70.5)+5 = 75 pixels, then floor(75/7*256)/256 = 2742/256
// = 10.7109375. A width of 0.5 gives floor(6.5) = 6 pixels, which stores as 219/256.
double XlsxSheet::storedWidth(double characters)
{
    // The spreadsheet keeps widths in whole pixels plus 5 of padding, in 1/256 steps.
    const double pixels = characters < 1 ? std::floor(characters * 12 + 0.5) : std::floor(characters * 7 + 0.5) + 5;
    return std::floor(pixels / 7.0 * 256) / 256;
}

XlsxSheet XlsxSheet::read(const QString &file)
{
    XlsxSheet sheet;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return sheet;
    const QList<ZipEntry> zip = readZip(f.readAll());
    // Method 8 is deflate and is inflated; any other method is returned as stored. A missing entry
    // gives an empty array, which the XML readers treat as an empty document.
    auto part = [&](const QString &name) -> QByteArray {
        const ZipEntry *e = findEntry(zip, name);
        if (!e)
            return {};
        return e->method == 8 ? wp::odf::rawInflate(e->stored) : e->stored;
    };
    for (const ZipEntry &e : zip)
        sheet.entryNames << e.name;

    // Shared texts.
    QStringList shared;
    {
        // Each <si> adds one string. Its position is the index that a cell of type "s" holds.
        QXmlStreamReader r(part("xl/sharedStrings.xml"));
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("si"))
                shared << collectText(r);
    }

    // Styles: number formats, fonts and the cell formats built on them.
    {
        QHash<int, QString> numberFormats;
        QList<XlsxStyle> fonts;
        QXmlStreamReader r(part("xl/styles.xml"));
        // section holds the most recent container started, so that font, xf and alignment elements
        // are read only inside the right one.
        QString section;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t != QXmlStreamReader::StartElement)
                continue;
            const QString name = r.qualifiedName().toString();
            const auto a = attributesOf(r);
            // Opening "cellStyleXfs", "fills" or "borders" moves section away, so the xf and color
            // elements inside them are neither added to m_styles nor applied to a font.
            if (name == "fonts" || name == "cellXfs" || name == "cellStyleXfs" || name == "fills" || name == "borders")
                section = name;
            else if (name == "numFmt")
                numberFormats.insert(a.value("numFmtId").toInt(), a.value("formatCode"));
            else if (section == "fonts" && name == "font")
                fonts << XlsxStyle{};
            else if (section == "fonts" && !fonts.isEmpty()) {
                // A <b/> without val counts as bold; only val="0" turns bold off.
                if (name == "b")
                    fonts.last().bold = a.value("val", "1") != "0";
                else if (name == "sz")
                    fonts.last().fontSize = a.value("val").toDouble();
                else if (name == "color")
                    fonts.last().colour = a.value("rgb");
                else if (name == "name")
                    fonts.last().fontName = a.value("val");
            } else if (section == "cellXfs" && name == "xf") {
                // A cell format starts from a copy of its font, or a default style when fontId is
                // out of range. It then takes a custom numFmt with the same id if there is one,
                // and the built-in table otherwise.
                XlsxStyle s = fonts.value(a.value("fontId").toInt());
                const int id = a.value("numFmtId").toInt();
                s.numberFormat = numberFormats.contains(id) ? numberFormats.value(id) : builtInFormat(id);
                sheet.m_styles << s;
            } else if (section == "cellXfs" && name == "alignment" && !sheet.m_styles.isEmpty()) {
                // An alignment element applies to the xf appended last, the one it sits inside.
                sheet.m_styles.last().horizontal = a.value("horizontal");
                sheet.m_styles.last().vertical = a.value("vertical");
                sheet.m_styles.last().wrap = a.value("wrapText") == "1";
            }
        }
    }

    // Print titles.
    {
        QXmlStreamReader r(part("xl/workbook.xml"));
        // When several print-title names exist, the last one read wins.
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("definedName")
                && r.attributes().value("name") == QLatin1String("_xlnm.Print_Titles"))
                sheet.printTitles = r.readElementText();
    }

    const QByteArray xml = part("xl/worksheets/sheet1.xml");
    if (xml.isEmpty())
        return sheet;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.qualifiedName().toString();
        const auto a = attributesOf(r);
        if (name == "sheetFormatPr") {
            sheet.defaultRowHeight = a.value("defaultRowHeight").toDouble();
        } else if (name == "col") {
            // A range covers min through max inclusive. column() looks a column up in these
            // ranges.
            sheet.m_columns << ColumnRange{a.value("min").toInt(), a.value("max").toInt(), a.value("width").toDouble(),
                                           a.value("style").toInt()};
        } else if (name == "row") {
            // Only rows with an explicit height are recorded.
            if (a.contains("ht"))
                sheet.rowHeights.insert(a.value("r").toInt(), a.value("ht").toDouble());
        } else if (name == "c") {
            XlsxCell c;
            // A missing t means a number.
            c.type = a.value("t", "n");
            c.style = a.value("s").toInt();
            const QPair<int, int> at = cellPosition(a.value("r"));
            bool hasValue = false;
            // Reading continues to this cell's closing tag, taking either a <v> value or inline
            // text from <is>.
            while (!r.atEnd()) {
                const auto t = r.readNext();
                if (t == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("v")) {
                    c.value = r.readElementText();
                    hasValue = true;
                } else if (t == QXmlStreamReader::StartElement && r.qualifiedName() == QLatin1String("is")) {
                    c.value = collectText(r);
                    hasValue = true;
                } else if (t == QXmlStreamReader::EndElement && r.qualifiedName() == QLatin1String("c")) {
                    break;
                }
            }
            // A shared string index out of range gives an empty string.
            if (c.type == "s")
                c.value = shared.value(c.value.toInt());
            // An empty type marks a cell with a style but no value. lastRow and lastColumn skip
            // such cells.
            if (!hasValue)
                c.type.clear();   // a formatted blank
            sheet.m_cells.insert(at, c);
        } else if (name == "mergeCell") {
            sheet.merges << a.value("ref");
        } else if (name == "pane") {
            sheet.paneTopLeft = a.value("topLeftCell");
            sheet.paneState = a.value("state");
        } else if (name == "printOptions") {
            sheet.printOptions = a;
        } else if (name == "pageMargins") {
            sheet.margins = a;
        } else if (name == "pageSetup") {
            sheet.pageSetup = a;
        } else if (name == "oddHeader") {
            sheet.header = r.readElementText();
        } else if (name == "oddFooter") {
            sheet.footer = r.readElementText();
        }
    }
    // Only errors while parsing the worksheet set m_ok false.
    sheet.m_ok = !r.hasError();
    return sheet;
}

XlsxStyle XlsxSheet::style(int row, int column) const
{
    // An out-of-range style index gives a default XlsxStyle.
    return m_styles.value(cell(row, column).style);
}

int XlsxSheet::lastRow() const
{
    // Stays 0 when no cell holds a value.
    int last = 0;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
        if (!it.value().type.isEmpty())
            last = qMax(last, it.key().first);
    return last;
}

int XlsxSheet::lastColumn(int row) const
{
    int last = 0;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
        if (it.key().first == row && !it.value().type.isEmpty())
            last = qMax(last, it.key().second);
    return last;
}

QStringList XlsxSheet::rowValues(int row) const
{
    QStringList out;
    // Lists every column from 1 to the row's last valued column, so gaps before and between values
    // also take a place in the list.
    for (int c = 1; c <= lastColumn(row); ++c)
        out << text(row, c);
    return out;
}

QStringList XlsxSheet::columnValues(int column, int fromRow) const
{
    QStringList out;
    // Runs from fromRow to the last row that holds a value anywhere in the sheet, not just in this
    // column.
    for (int r = fromRow; r <= lastRow(); ++r)
        out << text(r, column);
    return out;
}

XlsxSheet::ColumnInfo XlsxSheet::column(int column) const
{
    // The first range that contains the column wins. When no range matches, a default ColumnInfo
    // is returned.
    for (const ColumnRange &c : m_columns)
        if (column >= c.min && column <= c.max)
            return ColumnInfo{c.width, m_styles.value(c.style), true};
    return {};
}
