#include "platform/document/TableFit.h"
#include "platform/document/DocumentTable.h"
#include "platform/document/TextWidth.h"
#include <QSet>

namespace wp {

namespace {

// Borders, and the word processor's rounding to its own units.
constexpr double kSparePt = 3.0;

// The widest run of characters between blanks, tabs and line breaks in a paragraph;
// a word may go on across runs of different formats.
double longestWordPt(const Paragraph &p)
{
    double longest = 0, word = 0;
    for (const Run &r : p.runs) {
        if (r.kind == Run::Kind::Picture)
            continue;   // pictures of cells are not measured here
        QString piece;
        auto closePiece = [&] {
            word += textWidthPt(piece, r.format);
            piece.clear();
        };
        for (QChar c : r.text) {
            if (c.isSpace()) {
                closePiece();
                longest = qMax(longest, word);
                word = 0;
            } else {
                piece += c;
            }
        }
        closePiece();
    }
    return qMax(longest, word);
}

} // namespace

double columnNeedPt(const Table &table, int column)
{
    double longest = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        for (const Paragraph &p : table.cell(r, column).paragraphs)
            longest = qMax(longest, longestWordPt(p));
    return longest + 2 * kCellPaddingPt + kSparePt;
}

QList<double> fittedColumnWidths(const Table &table, double roomPt)
{
    const QList<double> &set = table.columnWidths();
    const int n = int(set.size());
    double total = 0;
    QList<double> need;
    bool allFit = true;
    for (int c = 0; c < n; ++c) {
        total += set[c];
        need << columnNeedPt(table, c);
        allFit = allFit && set[c] >= need[c];
    }
    if (total <= roomPt && allFit)
        return set;

    const double target = qMin(total, roomPt);
    double needed = 0;
    for (double w : need)
        needed += w;
    QList<double> out(n);
    if (needed > target) {
        // Not every word can stand whole: the room goes by what each column needs.
        for (int c = 0; c < n; ++c)
            out[c] = target * need[c] / needed;
        return out;
    }

    // Columns held at their need; the others share what is left in proportion.
    QSet<int> held;
    double scale = 1;
    for (;;) {
        double left = target, shared = 0;
        for (int c = 0; c < n; ++c) {
            if (held.contains(c))
                left -= need[c];
            else
                shared += set[c];
        }
        scale = shared > 0 ? left / shared : 0;
        bool more = false;
        for (int c = 0; c < n; ++c)
            if (!held.contains(c) && set[c] * scale < need[c]) {
                held.insert(c);
                more = true;
            }
        if (!more)
            break;
    }
    for (int c = 0; c < n; ++c)
        out[c] = held.contains(c) ? need[c] : set[c] * scale;
    return out;
}

} // namespace wp
