#pragma once
#include "platform/workbook/SheetLayout.h"
#include "platform/workbook/WorkbookCell.h"
#include <QHash>
#include <QString>
#include <QVector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// A new workbook of one sheet, written to a fresh file under the temporary folder and
// never saved anywhere else: the layout is applied first, then the cells go in, then
// close() writes the file for the spreadsheet program (SpreadsheetProgram.h).
//
//   xl::Workbook book(layout, {.constantMemory = true, .name = "payment-list"});
//   book.write(1, 1, xl::Cell::text("Sl. No."));
//   book.write(2, 1, xl::Cell::number(1));
//   xl::showWorkbook(book.close());
//
// Rows and columns count from 1, as the spreadsheet shows them (A1 is 1, 1). Row 1
// takes the layout's heading look. With constantMemory each finished row goes to
// disk at once: rows must then be written top to bottom and nothing can be merged.
// Failures throw WorkbookError.
namespace xl {

struct WorkbookOptions {
    bool constantMemory = false;
    QString name = QStringLiteral("workbook");   // start of the file name
    QString folder;                              // empty: a folder under the temporary one
};

class Workbook {
public:
    using Options = WorkbookOptions;

    explicit Workbook(const SheetLayout &layout, const Options &options = {});
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    void write(int row, int column, const Cell &cell);
    // Merges rows firstRow..lastRow of one column into one cell holding `value`.
    void mergeDown(int column, int firstRow, int lastRow, const Cell &value);

    // Writes the file and returns its path; the workbook takes no more cells.
    QString close();
    const QString &path() const { return m_path; }

private:
    enum class Kind { Plain, Date, DateTime };
    lxw_format *cellFormat(int row, int column, Kind kind);
    lxw_format *addFormat(int column, bool heading, Kind kind);
    void applyLayout();
    void check(int error, const char *step) const;

    SheetLayout m_layout;
    Options m_options;
    QString m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    // Per column (index 0 for the columns past the layout's): body and heading formats.
    QVector<lxw_format *> m_body, m_heading;
    QHash<int, lxw_format *> m_dateFormats;   // column * 4 + heading * 2 + (kind == DateTime)
    int m_lastRow = 0;
    bool m_closed = false;
};

} // namespace xl
