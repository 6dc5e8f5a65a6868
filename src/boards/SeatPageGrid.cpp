/*
 * Lays out one page of a SeatTable in a FlexGrid. Each function clears the grid to a header row
 * plus up to LinesPerPage rows, writes the headers with their widths and alignments through
 * header, then fills the page's lines starting at page.first.
 */
#include "boards/SeatPageGrid.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

void header(FlexGrid *g, int col, const QString &text, int widthTwips, Qt::Alignment align)
{
    g->setTextMatrix(0, col, text);
    g->setCellFont(0, col, BoldFace(g));
    g->setColWidthTwips(col, widthTwips);
    g->setColAlignment(col, align);
}

} // namespace

QFont BoldFace(const FlexGrid *grid)
{
    QFont f = grid->font();
    f.setBold(true);
    return f;
}

void ShowProgramPage(FlexGrid *g, const SeatTable &t, PageRange page, int nameBaseTwips)
{
    const int n = int(t.categories.size());
    // The row count comes from the whole table, not the page, so every page of a table keeps the
    // first page's rows; the columns are code, name, Res and one per category.
    g->clearTo(1 + std::min(int(t.lines.size()), LinesPerPage), n + 3);
    header(g, 0, QStringLiteral("Code"), 1300, Qt::AlignCenter);
    // With 5 categories the name column gets 13000 - 5 * 700 = 9500 twips; it never goes below
    // 700.
    header(g, 1, QStringLiteral("College name"), std::max(nameBaseTwips - 700 * n, 700), Qt::AlignLeft | Qt::AlignVCenter);
    header(g, 2, QStringLiteral("Res"), 700, Qt::AlignCenter);
    for (int k = 0; k < n; ++k)
        header(g, 3 + k, t.headings[k], 700, Qt::AlignCenter);
    for (int i = 0; i < page.count; ++i) {
        const SeatLine &line = t.lines[page.first + i];
        g->setTextMatrix(1 + i, 0, line.code);
        g->setTextMatrix(1 + i, 1, line.name);
        g->setTextMatrix(1 + i, 2, ReservationText(line.reserve));
        for (int k = 0; k < n; ++k)
            g->setTextMatrix(1 + i, 3 + k, line.counts[k]);
    }
}

void ShowCollegePage(FlexGrid *g, const SeatTable &t, PageRange page, int widthTwips)
{
    const int n = int(t.categories.size());
    g->clearTo(1 + std::min(int(t.lines.size()), LinesPerPage), n + 2);
    // The tenth is rounded to the nearest twip; a 15000-twip grid gives 1500.
    const int tenth = (widthTwips + 5) / 10;
    // Nine categories or more leave the program column no room at a tenth each.
    const int catWidth = n > 0 && widthTwips - tenth * (1 + n) < 3 * tenth ? 6 * tenth / n : tenth;
    header(g, 0, QStringLiteral("Code"), tenth, Qt::AlignCenter);
    header(g, 1, QStringLiteral("Program"), widthTwips - tenth - catWidth * n, Qt::AlignLeft | Qt::AlignVCenter);
    for (int k = 0; k < n; ++k)
        header(g, 2 + k, t.headings[k], catWidth, Qt::AlignCenter);
    for (int i = 0; i < page.count; ++i) {
        const SeatLine &line = t.lines[page.first + i];
        g->setTextMatrix(1 + i, 0, line.code);
        g->setTextMatrix(1 + i, 1, line.name);
        for (int k = 0; k < n; ++k)
            g->setTextMatrix(1 + i, 2 + k, CollegewiseCount(line.counts[k]));
    }
}
