#pragma once
#include <QString>
#include <array>

// Formatting values of the word-processor document model. Lengths are in points,
// as the word processor's InchesToPoints / LinesToPoints give them.
namespace wp {

inline constexpr double inchesToPoints(double inches) { return inches * 72.0; }
// One line is 12 points, as the word processor counts it for line spacing.
inline constexpr double linesToPoints(double lines) { return lines * 12.0; }

// The three places typing can go to (the word processor's "seek view").
enum class Story { Body, Header, Footer };

enum class Align { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

// Table edges, in the order the word processor numbers them.
enum class Side { Top, Left, Bottom, Right };
enum class LineStyle { None, Single };

// Character format: what the next typed text looks like.
struct CharFormat {
    QString fontName = QStringLiteral("Calibri");
    double sizePt = 11.0;
    bool bold = false;
    bool underline = false;
    bool operator==(const CharFormat &) const = default;
};

// Paragraph format. Line spacing is a multiple of single lines (1.2 = 120 %).
struct ParagraphFormat {
    Align align = Align::Left;
    double lineSpacing = 1.0;
    double spaceBeforePt = 0.0;
    double spaceAfterPt = 0.0;
    bool pageBreakAfter = false;   // what follows starts on a new page
    bool operator==(const ParagraphFormat &) const = default;
};

// The clear room a table cell keeps at its left and at its right (the word
// processor's default table: 0.08 in).
inline constexpr double kCellPaddingPt = 0.08 * 72.0;

// Borders of one table cell, indexed by Side.
using CellBorders = std::array<LineStyle, 4>;

} // namespace wp
