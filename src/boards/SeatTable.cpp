/*
 * Turns seat rows into a SeatTable. build first collects the distinct category codes with their
 * order and heading and sorts them. It then walks the rows again, starting a new line whenever the
 * caller's line key changes and adding each row's seats into its category's cell. ProgramSeatTable
 * and CollegeSeatTable differ only in the key, the line head and the heading they pass in. Pages
 * splits a line count into page ranges, and ReservationText and CollegewiseCount format single
 * cells.
 */
#include "boards/SeatTable.h"
#include <QMap>
#include <algorithm>
#include <functional>

namespace {

struct Category {
    // A category whose forder is missing or not a number takes 99, which places it after every
    // category ordered below 99.
    int order = 99;
    QString code;
    QString heading;
};

// Groups the rows (already in line order) into lines by `lineKey`; the columns are
// every category any line has, in category order, so a line that lacks a category
// leaves its cell empty instead of shifting the others.
SeatTable build(const ResultSet &rows, const std::function<QString(int)> &lineKey,
                const std::function<SeatLine(int)> &lineHead, const std::function<QString(int)> &heading)
{
    const int catCol = rows.columns().indexOf(QStringLiteral("fcatcode"));
    const int orderCol = rows.columns().indexOf(QStringLiteral("forder"));
    const int countCol = rows.columns().indexOf(QStringLiteral("fpendseats"));

    QMap<QString, Category> byCode;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString code = rows.textAt(r, catCol);
        // The first row of a code fixes its order and heading; later rows of that code are not
        // read for either.
        if (!byCode.contains(code)) {
            bool ok = false;
            const int order = rows.textAt(r, orderCol).toInt(&ok);
            byCode.insert(code, Category{ok ? order : 99, code, heading(r)});
        }
    }
    // QMap hands the categories over by code, and the stable sort then orders them by forder, with
    // the code breaking ties: (2, B), (1, C), (2, A) become C, A, B.
    QVector<Category> cats(byCode.begin(), byCode.end());
    std::stable_sort(cats.begin(), cats.end(), [](const Category &a, const Category &b) {
        return a.order != b.order ? a.order < b.order : a.code < b.code;
    });

    SeatTable table;
    for (const Category &c : cats) {
        table.categories << c.code;
        table.headings << c.heading;
    }
    QString lastKey;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString key = lineKey(r);
        // Only consecutive rows with equal keys share a line, so the rows must come grouped by
        // key; a key that comes back later starts a second line. The first row always starts a
        // line, even when its key is empty.
        if (table.lines.isEmpty() || key != lastKey) {
            SeatLine line = lineHead(r);
            // Each new line gets one empty cell per column before any count is written.
            line.counts = QStringList(table.categories.size(), QString());
            table.lines << line;
            lastKey = key;
        }
        // Another quota's row of the same category adds its seats to the same cell.
        QString &cell = table.lines.last().counts[table.categories.indexOf(rows.textAt(r, catCol))];
        const qlonglong seats = rows.textAt(r, countCol).toLongLong();
        // Seats that do not parse count as 0; a cell fed "3" then "4" reads "3" and then "7".
        cell = QString::number(cell.isEmpty() ? seats : cell.toLongLong() + seats);
    }
    return table;
}

int col(const ResultSet &rows, const char *name) { return rows.columns().indexOf(QLatin1String(name)); }

} // namespace

SeatTable ProgramSeatTable(const ResultSet &rows)
{
    const int code = col(rows, "fcollcode"), name = col(rows, "fcollname"), town = col(rows, "ftown"),
              res = col(rows, "freserve"), cat = col(rows, "fcatcode");
    return build(
        rows, [&](int r) { return rows.textAt(r, code) + QLatin1Char('\x1f') + rows.textAt(r, res); },
        [&](int r) {
            SeatLine line;
            line.code = rows.textAt(r, code);
            line.name = rows.textAt(r, name);
            // A college without a town shows its name alone.
            if (!rows.textAt(r, town).isEmpty())
                line.name += QStringLiteral(", ") + rows.textAt(r, town);
            line.reserve = rows.textAt(r, res);
            return line;
        },
        [&](int r) { return rows.textAt(r, cat); });
}

SeatTable CollegeSeatTable(const ResultSet &rows)
{
    const int code = col(rows, "fsubcode"), name = col(rows, "fsubname"), res = col(rows, "freserve"),
              shift = col(rows, "fshift"), cat = col(rows, "fcatcode"), desc = col(rows, "fdescpn");
    return build(
        rows,
        [&](int r) {
            return rows.textAt(r, code) + QLatin1Char('\x1f') + rows.textAt(r, res) + QLatin1Char('\x1f') +
                   rows.textAt(r, shift);
        },
        [&](int r) {
            SeatLine line;
            line.code = rows.textAt(r, code);
            line.name = rows.textAt(r, name);
            line.reserve = rows.textAt(r, res);
            return line;
        },
        [&](int r) { return rows.textAt(r, desc).isEmpty() ? rows.textAt(r, cat) : rows.textAt(r, desc); });
}

QVector<PageRange> Pages(int lines, int perPage)
{
    QVector<PageRange> pages;
    // 35 lines at 16 per page give {0,16}, {16,16} and {32,3}; 0 lines give no page.
    for (int first = 0; first < lines; first += perPage)
        pages << PageRange{first, std::min(perPage, lines - first)};
    return pages;
}

QString ReservationText(const QString &reserve)
{
    if (reserve == QLatin1String("G"))
        return QStringLiteral("RK");
    if (reserve == QLatin1String("H"))
        return QStringLiteral("HK");
    return reserve;
}

QString CollegewiseCount(const QString &count)
{
    return count == QLatin1String("0") ? QStringLiteral("-") : count;
}
