#pragma once
#include "platform/document/DocumentParts.h"
#include "platform/document/DocumentTable.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

// A word-processor document built step by step the way a macro drives the word
// processor: an insertion point that types text and paragraph marks, character and
// paragraph formatting for what comes next, tables, inline and floating pictures,
// and the page header and footer. Saving, preview and printing: DocumentOutput.h.
//
//   wp::Document doc;
//   doc.pageSetupA4(wp::inchesToPoints(0.8), wp::inchesToPoints(0.8),
//                   wp::inchesToPoints(0.5), wp::inchesToPoints(0.5));
//   doc.seekView(wp::Story::Header);
//   wp::Table &banner = doc.addTable(1, 1);
//   banner.setRowAlignment(wp::Align::Center);
//   banner.setBorder(wp::Side::Top, wp::LineStyle::None);   // ... left, right none
//   doc.setAlignment(wp::Align::Center);
//   doc.addPicture(logo, wp::inchesToPoints(2.3), wp::inchesToPoints(0.7));
//   doc.typeParagraph(2);
//   doc.typeText("DAVRO ADMISSIONS - 2025");
//   doc.seekView(wp::Story::Body);
//   doc.setBold(true);
//   doc.typeText("Name\t\t: " + name);
//   doc.typeParagraph();
//
// The word processor's window steps (Visible, WindowState, the "Picture" command
// bar, the backspace typed after a picture) have no counterpart here.
namespace wp {

// A failure of the document layer (a picture, the file, the word processor or the
// printer); what() is UTF-8 text fit for the error box.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A picture as placed in the document, for inspection.
struct PictureInfo {
    Story story;
    QString sourcePath;
    bool floating;
    double widthPt, heightPt, leftPt, topPt;
    int page = 1;   // floating in the body: the page it stands on
};

class Document {
public:
    // A new blank document: A4 portrait, 1 inch margins, an empty body, header and
    // footer, Calibri 11 pt, single line spacing, left aligned.
    Document();
    // One document, one owner: its tables are not shared with a copy.
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    Document(Document &&) = default;
    Document &operator=(Document &&) = default;
    // A copy of its own, tables included.
    Document copy() const;

    // ---- documents put together -------------------------------------------------
    // The body of `other` follows this one's, starting on a new page; its pictures
    // come along, and one floating in front of its text stands on the same page of
    // its part as it did in `other`. Page setup, header and footer stay this one's.
    // Each part is taken to fill the pages it was counted as (pageCount()): a
    // candidate document is one page.
    void appendOnNewPage(const Document &other);
    // The pages of the parts put together: 1 for a document built alone.
    int pageCount() const { return m_pageCount; }

    // ---- page ------------------------------------------------------------------
    // A4 portrait with these margins (PageSetup: paper size 7, orientation 0).
    void pageSetupA4(double leftPt, double rightPt, double topPt, double bottomPt);
    double pageWidthPt() const { return m_pageWidthPt; }
    double pageHeightPt() const { return m_pageHeightPt; }
    double leftMarginPt() const { return m_margins[0]; }
    double rightMarginPt() const { return m_margins[1]; }
    double topMarginPt() const { return m_margins[2]; }
    double bottomMarginPt() const { return m_margins[3]; }
    double textWidthPt() const { return m_pageWidthPt - m_margins[0] - m_margins[1]; }

    // ---- where typing goes -----------------------------------------------------
    // SeekView: the page header, the page footer or the main document. Each keeps
    // its own insertion point and formatting: back in the body, typing goes on where
    // it stopped; the header and footer start with the new document's formatting.
    void seekView(Story story);
    Story currentStory() const { return m_current; }
    // EndKey, whole story: to the end of the current story (out of any table).
    void endOfStory();

    // ---- character format of what is typed next (Selection.Font) --------------
    void setFontName(const QString &name);
    void setFontSize(double pt);
    void setBold(bool on);
    void setUnderline(bool on);
    const CharFormat &font() const;

    // ---- paragraph format of the current paragraph (Selection.ParagraphFormat);
    // paragraphs started from it take it over --------------------------------------
    void setAlignment(Align align);
    // Line spacing in lines: 1 is single (spacing rule single), 1.2 is 120 %.
    void setLineSpacing(double lines);
    void setSpaceBefore(double pt);
    void setSpaceAfter(double pt);
    const ParagraphFormat &paragraphFormat() const;

    // ---- typing ----------------------------------------------------------------
    // TypeText: '\t' types a tab; '\n' (or "\r\n") a line break within the paragraph.
    void typeText(const QString &text);
    // TypeParagraph: ends the paragraph; the next one takes over its formatting.
    void typeParagraph(int count = 1);

    // ---- tables (Tables.Add with default behaviour and fixed column widths) ----
    // Adds a table at the insertion point: single borders round every cell, the
    // columns sharing the width between the margins. A non-empty current paragraph
    // stays before the table; an empty paragraph always follows it. The insertion
    // point moves into the first cell.
    Table &addTable(int rows, int columns);
    // The table the insertion point is in, or nullptr.
    Table *currentTable();
    // To the end of a cell of the current table (row and column from 0).
    void moveToCell(int row, int column);
    // MoveRight by a cell: to the next cell; from the last cell a new row, formatted
    // like the row above, is added and the insertion point goes into its first cell.
    void nextCell();
    // MoveDown a line out of the table: to the paragraph right after it.
    void leaveTable();
    int currentRow() const;
    int currentColumn() const;

    // ---- pictures (InlineShapes.AddPicture, embedded, never linked) -------------
    // An inline picture at the insertion point, sized in points.
    void addPicture(const QString &file, double widthPt, double heightPt);
    // A picture inserted at the insertion point, sized, and then turned into a
    // floating shape in front of the text (overlap allowed), its top left corner at
    // leftPt, topPt from the page's left and top edges. In the body it is placed
    // on page 1; in the header or footer on every page.
    void addFloatingPicture(const QString &file, double widthPt, double heightPt,
                            double leftPt, double topPt);

    // ---- inspection -------------------------------------------------------------
    const QList<Block> &blocks(Story story) const { return m_stories[int(story)].blocks; }
    // Every paragraph's text in document order, table cells included (row by row).
    QStringList lines(Story story) const;
    // lines() joined by '\n'.
    QString text(Story story) const { return lines(story).join(QLatin1Char('\n')); }
    // Every table of a story, in order.
    QList<const Table *> tables(Story story) const;
    // Every picture, body first, then header and footer, in document order.
    QList<PictureInfo> pictures() const;
    // The pictures' data, indexed by Run::picture.
    const QList<Picture> &pictureData() const { return m_pictures; }
    // The distance between default tab stops (half an inch).
    double defaultTabStopPt() const { return inchesToPoints(0.5); }

private:
    struct Position {
        int block = 0;     // the block holding the insertion point
        int row = -1;      // in a table: the cell
        int column = -1;
        CharFormat format; // what is typed next
    };
    struct StoryData {
        QList<Block> blocks;
        Position at;
    };

    StoryData &story() { return m_stories[int(m_current)]; }
    const StoryData &story() const { return m_stories[int(m_current)]; }
    Paragraph &paragraph();
    const Paragraph &paragraph() const;
    void markFormatChanged();
    int storePicture(const QString &file, double widthPt, double heightPt);
    Table &requireTable(const char *step);

    std::array<StoryData, 3> m_stories;
    Story m_current = Story::Body;
    QList<Picture> m_pictures;
    double m_pageWidthPt;
    double m_pageHeightPt;
    std::array<double, 4> m_margins; // left, right, top, bottom
    int m_pageCount = 1;
};

} // namespace wp
