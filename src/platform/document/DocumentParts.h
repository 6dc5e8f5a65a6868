#pragma once
#include "platform/document/DocumentFormat.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

// The pieces a word-processor document is made of. The Document builds them; the
// ODT writer and tests read them.
namespace wp {

// A picture held in the document (its bytes are read when it is inserted).
struct Picture {
    QString sourcePath;
    QByteArray data;
    QString mediaType;   // image/jpeg, image/png, ...
    QString extension;   // jpg, png, ...
    double widthPt = 0;
    double heightPt = 0;
    bool floating = false; // in front of the text at a position on the page
    double leftPt = 0;     // floating only: from the page's left edge
    double topPt = 0;      // floating only: from the page's top edge
    int page = 1;          // floating in the body: the page it stands on
};

// A piece of a paragraph: text in one format, or a picture (index into
// Document::pictureData()). Text may hold '\t' (a tab) and '\n' (a line break).
struct Run {
    enum class Kind { Text, Picture };
    Kind kind = Kind::Text;
    QString text;
    CharFormat format;
    int picture = -1;
};

struct Paragraph {
    ParagraphFormat format;
    // The format of the paragraph mark: sets the height of an empty paragraph.
    CharFormat markFormat;
    QList<Run> runs;
    // The paragraph's text, tabs and line breaks included, pictures left out.
    QString text() const;
    bool isEmpty() const { return runs.isEmpty(); }
};

struct Cell {
    QList<Paragraph> paragraphs;
    VAlign valign = VAlign::Top;
    CellBorders borders{LineStyle::Single, LineStyle::Single, LineStyle::Single, LineStyle::Single};
    // The cell's paragraphs joined by '\n'.
    QString text() const;
};

class Table;

// One block of a story: a paragraph, or a table (then `table` is set).
struct Block {
    Paragraph paragraph;
    std::shared_ptr<Table> table;
    bool isTable() const { return table != nullptr; }
};

} // namespace wp
