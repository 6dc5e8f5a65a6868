/*
 * Writes a one-sheet xlsx file through libxlsxwriter. The constructor reserves a fresh file name,
 * opens the library workbook and applies the layout: column widths, whole-sheet formats, the
 * heading row and the page setup. write and mergeDown then place cells, turning the 1-based
 * numbers into the library's 0-based ones. close writes the file; the destructor removes an
 * unclosed one. Plain formats are built per column up front, while date formats are made on first
 * use and cached by key. Every failing library call becomes a WorkbookError through check.
 */
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookError.h"
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <unistd.h>
#include <xlsxwriter.h>

namespace xl {

namespace {

// A date or a time without a format of its own still shows as one.
const char *const DefaultDateFormat = "dd/mm/yyyy";
// These apply only when the cell's column has no number format of its own.
const char *const DefaultDateTimeFormat = "dd/mm/yyyy hh:mm:ss";

// The whole-sheet font reaches this far: formatting every one of the 16384 columns
// makes the library slow down each row it writes.
const lxw_col_t LastFormattedColumn = 255;   // IV

// General gives no horizontal alignment, so the spreadsheet aligns by value type.
uint8_t lxwAlign(HAlign a)
{
    switch (a) {
    case HAlign::Left: return LXW_ALIGN_LEFT;
    case HAlign::Centre: return LXW_ALIGN_CENTER;
    case HAlign::Right: return LXW_ALIGN_RIGHT;
    case HAlign::General: break;
    }
    return LXW_ALIGN_NONE;
}

// Cell's factories only build stamps with valid parts, so the narrowing casts keep every value.
lxw_datetime lxwDateTime(const Stamp &s)
{
    return lxw_datetime{s.year, static_cast<uint8_t>(s.month), static_cast<uint8_t>(s.day),
                        static_cast<uint8_t>(s.hour), static_cast<uint8_t>(s.minute), s.second};
}

QString freshFile(const Workbook::Options &options)
{
    // The default folder carries the user id, so each user gets a folder of their own.
    const QString folder = options.folder.isEmpty()
        ? QDir::tempPath() + QStringLiteral("/zorve-workbooks-%1").arg(getuid())
        : options.folder;
    if (!QDir().mkpath(folder))
        throw WorkbookError(QStringLiteral("The folder %1 for the workbook cannot be made.").arg(folder));
    // Only the name is taken here; the library writes the file when the workbook closes.
    QTemporaryFile file(folder + QLatin1Char('/') + options.name + QStringLiteral("-XXXXXX.xlsx"));
    // The empty file stays on disk after this object goes, so the name stays reserved until the
    // library overwrites it.
    file.setAutoRemove(false);
    if (!file.open())
        throw WorkbookError(QStringLiteral("A workbook file cannot be made in %1: %2")
                                .arg(folder, file.errorString()));
    return file.fileName();
}

} // namespace

Workbook::Workbook(const SheetLayout &layout, const Options &options)
    : m_layout(layout), m_options(options), m_path(freshFile(options))
{
    lxw_workbook_options lxwOptions{};
    lxwOptions.constant_memory = options.constantMemory ? LXW_TRUE : LXW_FALSE;
    const QByteArray file = QFile::encodeName(m_path);
    m_book = workbook_new_opt(file.constData(), &lxwOptions);
    // The reserved empty file is removed before throwing.
    if (!m_book) {
        QFile::remove(m_path);
        throw WorkbookError(QStringLiteral("The workbook %1 cannot be started.").arg(m_path));
    }
    m_sheet = workbook_add_worksheet(m_book, nullptr);
    // From here the library workbook exists. A throwing constructor runs no destructor, so this
    // block frees the workbook and removes the file itself.
    try {
        if (!m_sheet)
            throw WorkbookError(QStringLiteral("The workbook's sheet cannot be added."));
        applyLayout();
    } catch (...) {
        lxw_workbook_free(m_book);
        QFile::remove(m_path);
        throw;
    }
}

Workbook::~Workbook()
{
    // After close() the file is the caller's to keep. m_book is null then, so there is nothing to
    // close.
    if (m_closed)
        return;
    // Abandoned half way: no file is left behind.
    workbook_close(m_book);
    // workbook_close writes the file out, and it is then deleted.
    QFile::remove(m_path);
}

// step completes the sentence, e.g. "The workbook could not write a number: ...".
void Workbook::check(int error, const char *step) const
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError(QStringLiteral("The workbook could not %1: %2")
                                .arg(QString::fromLatin1(step),
                                     QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error)))));
}

lxw_format *Workbook::addFormat(int column, bool heading, Kind kind)
{
    lxw_format *f = workbook_add_format(m_book);
    const QByteArray font = m_layout.fontName.toUtf8();
    format_set_font_name(f, font.constData());
    format_set_font_size(f, m_layout.fontSize);
    // Vertical and horizontal alignment are separate properties in the library, so the horizontal
    // settings below do not undo this one.
    if (m_layout.centreVertically)
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (m_layout.wrapText)
        format_set_text_wrap(f);
    // Column 0, or a column past the layout's, gets only the whole-sheet font and options.
    const Column *col = column >= 1 && column <= m_layout.columns.size() ? &m_layout.columns[column - 1] : nullptr;
    if (col && col->align != HAlign::General)
        format_set_align(f, lxwAlign(col->align));
    QByteArray numberFormat = col ? col->numberFormat.toUtf8() : QByteArray();
    // A column's own number format wins over the date defaults.
    if (numberFormat.isEmpty() && kind == Kind::Date)
        numberFormat = DefaultDateFormat;
    if (numberFormat.isEmpty() && kind == Kind::DateTime)
        numberFormat = DefaultDateTimeFormat;
    if (!numberFormat.isEmpty())
        format_set_num_format(f, numberFormat.constData());
    if (heading) {
        if (m_layout.headingBold)
            format_set_bold(f);
        if (m_layout.headingColour.isValid())
            format_set_font_color(f, m_layout.headingColour.rgb() & 0xFFFFFF);
        // Set after the column's alignment, so it overrides that alignment in row 1.
        if (m_layout.headingCentred)
            format_set_align(f, LXW_ALIGN_CENTER);
    }
    return f;
}

void Workbook::applyLayout()
{
    const int n = m_layout.columns.size();
    // Slot 0 serves columns past the layout, and slots 1..n the layout's columns. Three layout
    // columns give 4 body and 4 heading formats.
    m_body.resize(n + 1);
    m_heading.resize(n + 1);
    for (int c = 0; c <= n; ++c) {
        m_body[c] = addFormat(c, false, Kind::Plain);
        m_heading[c] = addFormat(c, true, Kind::Plain);
    }

    // Whole sheet: every row's height; every column's font, the layout's columns first.
    worksheet_set_default_row(m_sheet, m_layout.rowHeight, LXW_FALSE);
    for (int c = 1; c <= n; ++c)
        check(worksheet_set_column(m_sheet, c - 1, c - 1, m_layout.columns[c - 1].width, m_body[c]),
              "set a column");
    // Columns after the layout's, up to IV, get the default width and the sheet font. With 3
    // layout columns, library columns 3..255 (D..IV) are set.
    if (n <= int(LastFormattedColumn))
        check(worksheet_set_column(m_sheet, n, LastFormattedColumn, LXW_DEF_COL_WIDTH, m_body[0]), "set the columns");
    // Library row 0 is spreadsheet row 1. It gets the heading look even in cells that are never
    // written.
    check(worksheet_set_row(m_sheet, 0, m_layout.rowHeight, m_heading[0]), "set the heading row");
    if (m_layout.freezeHeadingRow)
        worksheet_freeze_panes(m_sheet, 1, 0);

    const PageSetup &p = m_layout.page;
    lxw_header_footer_options header{};
    header.margin = p.header;
    lxw_header_footer_options footer{};
    footer.margin = p.footer;
    // "&C" places the text in the centre section; an empty header leaves just "&C".
    const QByteArray headerText = (QStringLiteral("&C") + p.centreHeader).toUtf8();
    const QByteArray footerText = (QStringLiteral("&C") + p.centreFooter).toUtf8();
    check(worksheet_set_header_opt(m_sheet, headerText.constData(), &header), "set the page header");
    check(worksheet_set_footer_opt(m_sheet, footerText.constData(), &footer), "set the page footer");
    worksheet_set_margins(m_sheet, p.left, p.right, p.top, p.bottom);
    if (p.landscape)
        worksheet_set_landscape(m_sheet);
    worksheet_set_paper(m_sheet, static_cast<uint8_t>(p.paperSize));
    worksheet_set_print_scale(m_sheet, static_cast<uint16_t>(p.printScale));
    if (p.printGridlines)
        worksheet_gridlines(m_sheet, LXW_SHOW_ALL_GRIDLINES);
    if (p.centreHorizontally)
        worksheet_center_horizontally(m_sheet);
    if (p.centreVertically)
        worksheet_center_vertically(m_sheet);
    if (p.repeatRows > 0)
        check(worksheet_repeat_rows(m_sheet, 0, static_cast<lxw_row_t>(p.repeatRows - 1)), "repeat the title rows");
}

lxw_format *Workbook::cellFormat(int row, int column, Kind kind)
{
    const bool heading = row == 1;
    // Columns past the layout share slot 0.
    const int c = column <= m_layout.columns.size() ? column : 0;
    // A column with its own number format already has it in the prebuilt format, so dates in that
    // column reuse it.
    const bool ownFormat = c > 0 && !m_layout.columns[c - 1].numberFormat.isEmpty();
    if (kind == Kind::Plain || ownFormat)
        return heading ? m_heading[c] : m_body[c];
    // The low two bits hold heading and kind, so each combination gets its own key. Column 2,
    // heading, date and time gives 2*4 + 2 + 1 = 11.
    const int key = c * 4 + (heading ? 2 : 0) + (kind == Kind::DateTime ? 1 : 0);
    // operator[] inserts a null entry on the first lookup, so the format is built only once per
    // key.
    lxw_format *&f = m_dateFormats[key];
    if (!f)
        f = addFormat(c, heading, kind);
    return f;
}

void Workbook::write(int row, int column, const Cell &cell)
{
    if (m_closed)
        throw WorkbookError(QStringLiteral("The workbook is already closed."));
    if (row < 1 || column < 1 || row > LXW_ROW_MAX || column > LXW_COL_MAX)
        throw WorkbookError(QStringLiteral("There is no cell at row %1, column %2.").arg(row).arg(column));
    // In constant-memory mode, earlier rows are already written out. Writing again to the latest
    // row is still allowed.
    if (m_options.constantMemory && row < m_lastRow)
        throw WorkbookError(QStringLiteral("Row %1 is already written out.").arg(row));
    m_lastRow = qMax(m_lastRow, row);
    const lxw_row_t r = row - 1;
    const lxw_col_t c = column - 1;
    // A blank cell matches no branch, so nothing is written, though m_lastRow has already moved
    // on.
    const auto &v = cell.value();
    if (const double *number = std::get_if<double>(&v)) {
        check(worksheet_write_number(m_sheet, r, c, *number, cellFormat(row, column, Kind::Plain)), "write a number");
    } else if (const QString *text = std::get_if<QString>(&v)) {
        const QByteArray utf8 = text->toUtf8();
        check(worksheet_write_string(m_sheet, r, c, utf8.constData(), cellFormat(row, column, Kind::Plain)),
              "write a text");
    } else if (const Stamp *stamp = std::get_if<Stamp>(&v)) {
        lxw_datetime dt = lxwDateTime(*stamp);
        check(worksheet_write_datetime(m_sheet, r, c, &dt,
                                       cellFormat(row, column, stamp->hasTime ? Kind::DateTime : Kind::Date)),
              "write a date");
    }
}

void Workbook::mergeDown(int column, int firstRow, int lastRow, const Cell &value)
{
    // Checked before anything else, since this mode cannot merge at all.
    if (m_options.constantMemory)
        throw WorkbookError(QStringLiteral("A workbook written row by row cannot merge cells."));
    // Also covers lastRow below firstRow. mergeDown(2, 5, 5, v) just writes B5.
    if (lastRow <= firstRow) {   // one cell: nothing to merge
        write(firstRow, column, value);
        return;
    }
    if (firstRow < 1 || column < 1)
        throw WorkbookError(QStringLiteral("There is no cell at row %1, column %2.").arg(firstRow).arg(column));
    // The merge blanks its cells; the value then goes into the first one.
    check(worksheet_merge_range(m_sheet, firstRow - 1, column - 1, lastRow - 1, column - 1, "",
                                cellFormat(firstRow, column, Kind::Plain)),
          "merge cells");
    // write() checks the rows again and applies the heading look when firstRow is 1.
    write(firstRow, column, value);
    m_lastRow = qMax(m_lastRow, lastRow);
}

QString Workbook::close()
{
    if (m_closed)
        return m_path;
    // Marked closed before closing, so after a failure write() still refuses and the destructor
    // does not close a second time.
    m_closed = true;
    const lxw_error error = workbook_close(m_book);
    // workbook_close also frees the library workbook, so the pointer is dropped.
    m_book = nullptr;
    if (error != LXW_NO_ERROR) {
        QFile::remove(m_path);
        throw WorkbookError(QStringLiteral("The workbook %1 could not be written: %2")
                                .arg(m_path, QString::fromUtf8(lxw_strerror(error))));
    }
    return m_path;
}

} // namespace xl
