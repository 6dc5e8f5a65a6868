// Times a 50,000-row candidate list: the whole View (statement, rows fetched, workbook
// written, the spreadsheet program recorded instead of started), its statement alone
// through the data layer, and libxlsxwriter writing the same cells alone from values
// already in memory (same layout, formats and cell kinds, constant-memory mode).
// Prints the medians.
//   bench_candidate_list [runs] [candidates]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh)
// The candidates are written under a course of their own, BENCH, and removed afterwards;
// so is their category GM when the database has none (a database with the schema only).
#include "Median.h"
#include "common/ResultSet.h"
#include "common/RunValues.h"
#include "common/MessageService.h"
#include "platform/workbook/RecordingSpreadsheet.h"
#include "platform/workbook/Workbook.h"
#include "reports/RepCandList.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <cstdio>
#include <string>
#include <variant>
#include <xlsxwriter.h>

namespace {

// The course every inserted candidate gets; removeRows deletes by it, so rows of other courses
// stay.
const char *const Course = "BENCH";

void removeRows()
{
    // Seat rows go first, matched by fmainsub, then the student rows by fsubcode.
    Db().execute(QStringLiteral("delete from seatallot where fmainsub = '%1'").arg(Course));
    Db().execute(QStringLiteral("delete from student where fsubcode = '%1'").arg(Course));
}

// The category the candidates name, added when the database has none (a database with
// the schema only); true when it was added, so that it is removed again afterwards.
bool addCategory()
{
    // An existing GM row is left as it is and false is returned, so main deletes only a row this
    // function added.
    if (!Db().query(QStringLiteral("select fcategory from mascategory where fcategory = 'GM'")).isEmpty())
        return false;
    Db().execute(QStringLiteral("insert into mascategory (fcategory, fdescpn, forder, faltcat, fvuskfee)"
                                " values ('GM', 'GENERAL MERIT', 1, 'GM', 0)"));
    return true;
}

// Candidates 1..n of the course, each registered (and every other one verified) in the
// current counselling type; rank i, application number 9000000 + i.
void addRows(int n)
{
    // Clears what an earlier run left under the course, so the inserts start from no rows of it.
    removeRows();
    const int batch = 1000;
    // One insert of students and one of seat rows per thousand candidates: n = 2,500 gives the
    // batches 1–1000, 1001–2000 and 2001–2500.
    for (int from = 1; from <= n; from += batch) {
        QStringList students, rows;
        for (int i = from; i < from + batch && i <= n; ++i) {
            const QString app = QString::number(9000000 + i);
            students << QStringLiteral("('%1','B%1',%2,'NAME %2','MOTHER','FATHER','2006-03-15','GM','%3','T')")
                            .arg(app).arg(i).arg(Course);
            // Odd i get a verification date and terminal, and even i get nulls, so every other row
            // shows as verified.
            const QString verified = i % 2 ? QStringLiteral("'2026-06-05 11:00:00','002'") : QStringLiteral("null,null");
            // Each seat row carries the course as fmainsub and the run's counselling type, so main
            // must set Run().CounsellingType before calling this.
            rows << QStringLiteral("('%1','B%1',%2,'%3','%4','Vuzadez','2026-06-05 09:00:00',%5)")
                        .arg(app).arg(i).arg(Course, Run().CounsellingType, verified);
        }
        Db().execute(QStringLiteral("insert into student (app_no, fexamregno, frank, fname, fmotname, ffatname, fdob,"
                                    " fcatcode, fsubcode, fregister) values ")
                     + students.join(','));
        Db().execute(QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregplace,"
                                    " fregdate, fverifydate, fverifyterm) values ")
                     + rows.join(','));
    }
}

// The candidate list's cells of every row as the report builds them.
std::vector<std::vector<xl::Cell>> reportCells(ResultSet &rs)
{
    using namespace ReportCells;
    std::vector<std::vector<xl::Cell>> out;
    int n = 0;
    // Starts from the first row wherever rs was last read to, and numbers the rows from 1 in the
    // first cell.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({xl::Cell::number(++n), Number(rs.text("frank")), PaddedNumber(rs.text("app_no"), 5),
                       Text(rs.text("fexamregno")),
                       Text(CandidateName(rs.text("fname"), rs.text("fmotname"), rs.text("ffatname"))),
                       Text(rs.text("fdescpn")), Date(rs.text("fdob")), Text(rs.text("fregplace")),
                       DateTime(rs.text("fregdate")), Text(rs.text("fverifyterm")), DateTime(rs.text("fverifydate")),
                       Text(rs.text("fcancelremarks"))});
    return out;
}

// One row's cells, ready for the library.
using Value = std::variant<std::monostate, double, std::string, lxw_datetime>;

// Doubles, texts and stamps map to the library's kinds; any other cell value becomes monostate,
// which writeAlone leaves unwritten.
Value plainValue(const xl::Cell &c)
{
    const auto &v = c.value();
    if (const double *d = std::get_if<double>(&v))
        return *d;
    if (const QString *s = std::get_if<QString>(&v))
        return s->toStdString();
    if (const xl::Stamp *s = std::get_if<xl::Stamp>(&v))
        return lxw_datetime{s->year, uint8_t(s->month), uint8_t(s->day), uint8_t(s->hour), uint8_t(s->minute),
                            s->second};
    return {};
}

// The same cells as plain values for the library.
std::vector<std::vector<Value>> plainCells(const std::vector<std::vector<xl::Cell>> &cells)
{
    std::vector<std::vector<Value>> out;
    for (const auto &row : cells) {
        std::vector<Value> values;
        for (const xl::Cell &c : row)
            values.push_back(plainValue(c));
        out.push_back(std::move(values));
    }
    return out;
}

// libxlsxwriter alone: the same page, columns, formats and cells.
void writeAlone(const std::vector<std::vector<Value>> &rows, const char *file)
{
    // The options are zeroed, then set to constant-memory mode, in which libxlsxwriter flushes
    // each row as it goes and so needs rows written top to bottom, as the loop below does.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(file, &options);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    // One width and one number format per column, indexed 0 to 11 like the headings; an empty
    // format string means no number format is set.
    const double widths[] = {5, 6, 6, 10, 25, 5, 11, 12, 12, 8, 12, 20};
    const char *formats[] = {"", "00000", "00000", "", "", "", "dd/mm/yyyy", "",
                             "dd/mm/yyyy hh:mm:ss am/pm", "", "dd/mm/yyyy hh:mm:ss am/pm", ""};
    lxw_format *body[12], *head[12];
    for (int c = 0; c < 12; ++c) {
        // Body and heading formats get the same base settings; the heading format is then made
        // bold, blue and centred.
        for (lxw_format **f : {&body[c], &head[c]}) {
            *f = workbook_add_format(wb);
            format_set_font_name(*f, "Calibri");
            format_set_font_size(*f, 11);
            format_set_align(*f, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(*f);
            // Column 4, the name, is left-aligned; column 11, the remarks, has no horizontal
            // alignment; the rest are centred.
            format_set_align(*f, c == 4 ? LXW_ALIGN_LEFT : c == 11 ? LXW_ALIGN_NONE : LXW_ALIGN_CENTER);
            if (*formats[c])
                format_set_num_format(*f, formats[c]);
        }
        format_set_bold(head[c]);
        format_set_font_color(head[c], LXW_COLOR_BLUE);
        format_set_align(head[c], LXW_ALIGN_CENTER);
        // The body format becomes the column default as well as being passed to each cell write.
        worksheet_set_column(ws, c, c, widths[c], body[c]);
    }
    worksheet_set_default_row(ws, 28, LXW_FALSE);
    worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9);
    // Row 0, the headings, is repeated on each printed page.
    worksheet_repeat_rows(ws, 0, 0);
    worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    worksheet_set_header(ws, "&CDARNIC DEEMED TO BE UNIVERSITY\nALL - BENCH");
    // The footer shows a centred page number over the page count.
    worksheet_set_footer(ws, "&C&P / &N");
    const char *headings[] = {"Sl. No.", "Rank No.", "Appl. No.", "DAVRO Id.", "Candidate Name", "Cat.",
                              "Date of Birth", "Registration Center", "Registration Date/Time", "Verified Term.",
                              "Verification Date/Time", "Remarks"};
    for (int c = 0; c < 12; ++c)
        worksheet_write_string(ws, 0, c, headings[c], head[c]);
    // Data rows start at 1, below the heading row 0.
    lxw_row_t r = 1;
    for (const auto &row : rows) {
        for (int c = 0; c < 12; ++c) {
            const Value &v = row[size_t(c)];
            // Monostate values match no branch, so their cells stay empty.
            if (const double *d = std::get_if<double>(&v))
                worksheet_write_number(ws, r, c, *d, body[c]);
            else if (const std::string *s = std::get_if<std::string>(&v))
                worksheet_write_string(ws, r, c, s->c_str(), body[c]);
            else if (const lxw_datetime *dt = std::get_if<lxw_datetime>(&v))
                worksheet_write_datetime(ws, r, c, const_cast<lxw_datetime *>(dt), body[c]);
        }
        ++r;
    }
    // Closing writes the file and frees the workbook and its formats.
    workbook_close(wb);
}

// A message box would wait for a hand on a machine without one: print it and stop.
class PrintedBoxes : public Msg::Service {
public:
    // Any message prints its text and ends the process with status 1, so a run with nobody to
    // answer stops instead of waiting. The inserted rows then stay until the next run's addRows
    // clears them.
    Msg::Answer show(const Msg::Request &r) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        std::exit(1);
    }
};

// The report's own steps from fetched rows to the written workbook, as View runs them.
struct CandidateListSteps : RepCandList {
    // Exposes the report's columns for the timed block in main that writes through the workbook
    // layer directly.
    QList<ReportColumn> sheetColumns(const ResultSet &rs) { return columns(rs, filters()); }
    // Follows View's path from fetched rows: filters, columns, a workbook laid out with the
    // report's page and title, the headings, then the records from the first row. It returns the
    // path that close gives.
    QString write(ResultSet &rs)
    {
        const ReportFilters f = filters();
        const QList<ReportColumn> cols = columns(rs, f);
        xl::Workbook::Options options;
        // Row-by-row writing and the workbook name come from the report's design and are not set
        // here.
        options.constantMemory = design().rowByRow;
        options.name = design().kind;
        xl::Workbook book(ReportLayout(design().page, cols, title(f)), options);
        WriteHeadings(book, cols);
        rs.moveFirst();
        writeRecords(rs, f, book);
        return book.close();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // This is set before QApplication is built, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Defaults: 5 timed runs and 50,000 candidates.
    const int runs = argc > 1 ? atoi(argv[1]) : 5;
    const int candidates = argc > 2 ? atoi(argv[2]) : 50000;

    // Installed before any database call, so a message from the connection or the inserts stops
    // the run at once.
    Msg::install(std::make_shared<PrintedBoxes>());
    EstablishDbConnection();
    const ResultSet control = Db().query("select fcountype from control");
    // An empty control table, or a blank type, falls back to R1; addRows writes this type into
    // every seat row.
    Run().CounsellingType = control.isEmpty() ? QString() : control.text(0);
    if (Run().CounsellingType.isEmpty())
        Run().CounsellingType = QStringLiteral("R1");
    // This must run before addRows, since every inserted student names category GM.
    const bool categoryAdded = addCategory();
    addRows(candidates);
    auto program = std::make_shared<xl::RecordingSpreadsheet>();
    // View records the spreadsheet program instead of starting it.
    xl::SpreadsheetProgram::install(program);

    CandidateListSteps window;
    window.programBox->setText(Course);
    // Puts 99999 in the window's second rank box; the statement q is built once from these filters
    // and reused by every run.
    window.rankBox[1]->setText("99999");
    const ReportFilters f = window.filters();
    const ReportQuery q = ReportQueries::CandidateList(f);

    std::vector<qint64> view, query, steps, layer, alone;
    int rows = 0, lastRows = 0;
    // There are runs + 1 passes; the first is a warm-up left out of the medians.
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer t;
        t.start();
        window.Gen_Report_Data();
        const qint64 viewed = t.elapsed();

        t.restart();
        // The statement runs again on its own, so the report's own steps below are timed from rows
        // already fetched.
        ResultSet rs = Db().query(q.sql, q.params);
        const qint64 queried = t.elapsed();
        rows = rs.rowCount();
        t.restart();
        const QString ours = window.write(rs);
        const qint64 wrote = t.elapsed();
        QFile::remove(ours);
        // Built from the same rows after write; reportCells rewinds rs first.
        const auto built = reportCells(rs);
        const auto cells = plainCells(built);
        // The library's file is named after the View's workbook with a suffix, so it sits beside
        // it and is removed with it below.
        const QByteArray file = QFile::encodeName(window.lastWorkbook() + ".alone.xlsx");
        t.restart();
        writeAlone(cells, file.constData());
        const qint64 written = t.elapsed();
        t.restart();
        {
            xl::Workbook::Options rowByRow;
            rowByRow.constantMemory = true;
            // The workbook layer is fed the cells reportCells built, with the report's page, its
            // columns and a fixed title, in row-by-row mode like writeAlone.
            xl::Workbook book(ReportLayout(RepCandList::design().page, window.sheetColumns(rs), "ALL - BENCH"),
                              rowByRow);
            // Cells go to row r + 2 and column c + 1, so built[0][0] lands at row 2, column 1.
            for (size_t r = 0; r < built.size(); ++r)
                for (size_t c = 0; c < built[r].size(); ++c)
                    book.write(int(r) + 2, int(c) + 1, built[r][c]);
            // close returns the written file's path, which is deleted at once.
            QFile::remove(book.close());
        }
        const qint64 layered = t.elapsed();
        lastRows = int(cells.size());
        // Every file of the pass is removed before the next pass, so files do not pile up over the
        // runs.
        QFile::remove(window.lastWorkbook());
        QFile::remove(QString::fromLocal8Bit(file));
        if (i == 0)
            continue;   // warm-up
        view.push_back(viewed);
        query.push_back(queried);
        steps.push_back(wrote);
        layer.push_back(layered);
        alone.push_back(written);
    }
    // Cleanup after the loop removes the candidates, and removes GM only when addCategory inserted
    // it.
    removeRows();
    if (categoryAdded)
        Db().execute(QStringLiteral("delete from mascategory where fcategory = 'GM'"));

    // Medians of the timed runs only.
    const qint64 v = Median(view), qm = Median(query), w = Median(steps), l = Median(layer), a = Median(alone);
    std::printf("candidate list of %d rows (%d written alone), medians of %d runs:\n", rows, lastRows, runs);
    std::printf("  View, statement to written workbook: %lld ms\n", (long long)v);
    std::printf("  statement alone through the data layer: %lld ms\n", (long long)qm);
    std::printf("  the report's steps from fetched rows to written workbook: %lld ms\n", (long long)w);
    std::printf("  the workbook layer alone, the report's cells already built: %lld ms\n", (long long)l);
    std::printf("  libxlsxwriter alone, same cells from values in memory: %lld ms\n", (long long)a);
    // The ratio is above 1 when the report's steps take longer than the library alone on the same
    // cells.
    std::printf("  ratio, report steps / alone: %.2f\n", double(w) / double(a));
    return 0;
}
