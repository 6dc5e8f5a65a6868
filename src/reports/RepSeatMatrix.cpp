/*
 * Builds the seat matrix sheet by pivoting the query's rows: PivotSeatMatrix turns them into
 * lines, each with a count per category, plus the list of categories met. columns() pivots once
 * only to learn the category headings, and writeRecords() pivots again to write the counts. Both
 * therefore agree that categories start at column G, with Total after the last one. Because
 * rowByRow is off, writeRecords() merges each block's first four columns itself.
 */
#include "reports/RepSeatMatrix.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
#include "reports/ReportCells.h"
#include "reports/ReportQueries.h"

using namespace ReportCells;
using xl::HAlign;

namespace {
constexpr int FirstCategoryColumn = 7;   // G
// cols.size() is checked before the heading is appended, so with the six fixed columns the
// appended headings take columns 7 to 17 at width 6, centred, and column R onward at 8.43.
constexpr int LastNarrowColumn = 17;     // Q: E to Q are 6 wide and centred
} // namespace

RepSeatMatrix::RepSeatMatrix(QWidget *parent) : ListReport(design(), parent) {}

ListReportDesign RepSeatMatrix::design()
{
    ListReportDesign d;
    d.kind = QStringLiteral("repseatmatrix");
    d.caption = QStringLiteral("Seat Matrix....");
    d.programLength = 6;
    d.collegeRange = true;
    d.collegeLength = 4;
    d.reportTypeLabel = QStringLiteral("Report Type");
    d.reportTypes = {QStringLiteral("Available Seats"), QStringLiteral("Alloted Seats"), QStringLiteral("Total Seats")};
    d.reportTypeAfterView = true;
    d.page = {1.3, 0.75, 0.5, 0.5, 100, 11, 30, true};
    d.rowByRow = false;   // blocks are merged once they end
    return d;
}

QString RepSeatMatrix::countColumn(const ReportFilters &f)
{
    static const char *counts[] = {"fpendseats", "fallotseats", "ftotseats"};
    // qBound keeps a report type outside 0 to 2 on the nearest count, so -1 reads fpendseats and 5
    // reads ftotseats.
    return QString::fromLatin1(counts[qBound(0, f.reportType, 2)]);
}

ReportQuery RepSeatMatrix::statement(const ReportFilters &f) const { return ReportQueries::SeatMatrix(f); }

QString RepSeatMatrix::title(const ReportFilters &f) const
{
    return QStringLiteral("SEAT MATRIX - ") + f.program + QStringLiteral(" [") + f.reportTypeText
        + QLatin1Char(']') + CounsellingSuffix();
}

QList<ReportColumn> RepSeatMatrix::columns(const ResultSet &rs, const ReportFilters &f) const
{
    ResultSet rows = rs;
    const QStringList categories = PivotSeatMatrix(rows, countColumn(f)).categories;
    QList<ReportColumn> cols{{"Sl. No.", 5, HAlign::Centre, {}},
                             {"Program", 7, HAlign::Centre, "0000"},
                             {"Coll Code", 6, HAlign::Centre, {}},
                             {"College Name", 34, HAlign::Left, {}},
                             {"Shift", 6, HAlign::Centre, {}},
                             {"RK / HK", 6, HAlign::Centre, {}}};
    QStringList headings = categories;
    headings << QStringLiteral("Total");
    for (const QString &h : headings) {
        const bool narrow = cols.size() < LastNarrowColumn;
        cols << ReportColumn{h, narrow ? 6 : 8.43, narrow ? HAlign::Centre : HAlign::General, {}};
    }
    return cols;
}

void RepSeatMatrix::writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book)
{
    const SeatMatrixPivot pivot = PivotSeatMatrix(rs, countColumn(f));
    // With three categories they fill columns 7 to 9 and the total goes in column 10, where
    // columns() puts the Total heading.
    const int totalColumn = FirstCategoryColumn + int(pivot.categories.size());
    int serial = 0, blockStart = 2;
    // blockLine points into pivot.lines, which lives to the end of the method, so the closeBlock
    // after the loop can still read it.
    const SeatMatrixLine *blockLine = nullptr;
    // A block's serial, program, code and name, merged over its rows.
    auto closeBlock = [&](int lastRow) {
        // Before the first line there is no block, so an empty pivot merges nothing.
        if (!blockLine)
            return;
        book.mergeDown(1, blockStart, lastRow, xl::Cell::number(serial));
        book.mergeDown(2, blockStart, lastRow, PaddedNumber(blockLine->program, 4));
        book.mergeDown(3, blockStart, lastRow, Text(blockLine->college));
        book.mergeDown(4, blockStart, lastRow, Text(blockLine->collegeName + ", " + blockLine->town));
    };
    int row = 2;
    for (const SeatMatrixLine &line : pivot.lines) {
        // A new college, or the same code under the next program, starts a block.
        if (!blockLine || line.college != blockLine->college || line.program != blockLine->program) {
            closeBlock(row - 1);
            ++serial;
            blockStart = row;
            blockLine = &line;
        }
        book.write(row, 5, Text(line.shift));
        // Only reservation G shows RK; any other value, empty included, shows HK.
        book.write(row, 6, Text(line.reserve == "G" ? "RK" : "HK"));
        for (int i = 0; i < pivot.categories.size(); ++i) {
            // A category the line has no count for leaves its cell blank rather than 0.
            const std::optional<double> count = line.counts.value(pivot.categories[i]);
            if (count)
                book.write(row, FirstCategoryColumn + i, xl::Cell::number(*count));
        }
        book.write(row, totalColumn, xl::Cell::number(line.total()));
        ++row;
    }
    // The last block has no following line to close it, so it is closed here.
    closeBlock(row - 1);
}
