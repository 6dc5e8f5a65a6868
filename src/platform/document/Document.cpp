/*
 * Holds a word-processing document in memory as several stories (body, header and footer among
 * them). Each story is a list of blocks that are paragraphs or shared tables, with its own
 * insertion point. One picture list belongs to the whole document, and picture runs point into it
 * by index. Typing, formatting, table and picture calls act at the insertion point of the story
 * chosen with seekView. The code keeps the last block of a story a paragraph and puts a paragraph
 * after each table, which endOfStory and leaveTable rely on. copy and appendOnNewPage give their
 * results their own tables, and appendOnNewPage renumbers picture indices and floating pages.
 */
#include "platform/document/Document.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace wp {

namespace {
// A4 in points (210 mm x 297 mm).
constexpr double kA4WidthPt = 210.0 / 25.4 * 72.0;
// Worked values: 210 / 25.4 x 72 is about 595.3 pt, and 297 / 25.4 x 72 is about 841.9 pt.
constexpr double kA4HeightPt = 297.0 / 25.4 * 72.0;
} // namespace

Document::Document()
    : m_pageWidthPt(kA4WidthPt), m_pageHeightPt(kA4HeightPt),
      m_margins{inchesToPoints(1), inchesToPoints(1), inchesToPoints(1), inchesToPoints(1)}
{
    // Each story starts with one empty paragraph, so paragraph() always has a block to return.
    for (StoryData &s : m_stories)
        s.blocks << Block{};
}

namespace {

// Tables are held by pointer: a copy gets tables of its own.
QList<Block> ownCopy(const QList<Block> &blocks)
{
    // The list copy still shares the table pointers, so each table is then replaced by a new Table
    // copied from it.
    QList<Block> out = blocks;
    for (Block &b : out)
        if (b.isTable())
            b.table = std::make_shared<Table>(*b.table);
    return out;
}

void shiftPictures(Paragraph &p, int offset)
{
    // The offset moves an index into the other document's picture list to that picture's place in
    // the merged list.
    for (Run &r : p.runs)
        if (r.kind == Run::Kind::Picture)
            r.picture += offset;
}

} // namespace

Document Document::copy() const
{
    Document d;
    for (int s = 0; s < int(m_stories.size()); ++s) {
        // ownCopy keeps the copy from sharing tables with this document through the shared
        // pointers.
        d.m_stories[s].blocks = ownCopy(m_stories[s].blocks);
        d.m_stories[s].at = m_stories[s].at;
    }
    d.m_current = m_current;
    d.m_pictures = m_pictures;
    d.m_pageWidthPt = m_pageWidthPt;
    d.m_pageHeightPt = m_pageHeightPt;
    d.m_margins = m_margins;
    d.m_pageCount = m_pageCount;
    return d;
}

void Document::appendOnNewPage(const Document &other)
{
    StoryData &body = m_stories[int(Story::Body)];
    // The page break goes after this document's own last paragraph, so the added body starts on a
    // new page.
    body.blocks.last().paragraph.format.pageBreakAfter = true;   // the last block is a paragraph

    // Worked example: with 3 pictures here, the other document's picture 0 becomes 3, and its runs
    // are shifted by 3.
    const int offset = int(m_pictures.size());
    for (Picture pic : other.m_pictures) {
        // A floating picture's page is counted from this document's start: page 1 of the other
        // document becomes page 3 when m_pageCount is 2.
        if (pic.floating)
            pic.page += m_pageCount;
        m_pictures << pic;
    }
    QList<Block> added = ownCopy(other.m_stories[int(Story::Body)].blocks);
    // Picture runs inside table cells are renumbered as well as those in plain paragraphs.
    for (Block &b : added) {
        if (!b.isTable()) {
            shiftPictures(b.paragraph, offset);
            continue;
        }
        for (int r = 0; r < b.table->rowCount(); ++r)
            for (int c = 0; c < b.table->columnCount(); ++c)
                for (Paragraph &p : b.table->cell(r, c).paragraphs)
                    shiftPictures(p, offset);
    }
    body.blocks << added;
    // The insertion point comes from the other document's body. Its block index is then moved past
    // the blocks that were already here, while its row and column are kept.
    body.at = other.m_stories[int(Story::Body)].at;
    // Worked example: 5 blocks already here and 3 added turns the other document's block 2 into
    // block 7.
    body.at.block += int(body.blocks.size()) - int(added.size());
    m_pageCount += other.m_pageCount;
}

void Document::pageSetupA4(double leftPt, double rightPt, double topPt, double bottomPt)
{
    m_pageWidthPt = kA4WidthPt;
    m_pageHeightPt = kA4HeightPt;
    m_margins = {leftPt, rightPt, topPt, bottomPt};
}

// ---- insertion point -------------------------------------------------------------

Paragraph &Document::paragraph()
{
    StoryData &s = story();
    Block &b = s.blocks[s.at.block];
    // In a table, writing goes to the last paragraph of the current cell.
    if (b.isTable())
        return b.table->cell(s.at.row, s.at.column).paragraphs.last();
    return b.paragraph;
}

const Paragraph &Document::paragraph() const
{
    const StoryData &s = story();
    const Block &b = s.blocks.at(s.at.block);
    if (b.isTable())
        return b.table->cell(s.at.row, s.at.column).paragraphs.last();
    return b.paragraph;
}

void Document::seekView(Story target) { m_current = target; }

void Document::endOfStory()
{
    StoryData &s = story();
    s.at.block = int(s.blocks.size()) - 1; // the last block is always a paragraph
    // A row and column of -1 mark the insertion point as outside any table.
    s.at.row = s.at.column = -1;
}

// ---- formatting ---------------------------------------------------------------------

const CharFormat &Document::font() const { return story().at.format; }

// The paragraph mark takes the format in force while its paragraph is current.
void Document::markFormatChanged() { paragraph().markFormat = story().at.format; }

void Document::setFontName(const QString &name)
{
    story().at.format.fontName = name;
    markFormatChanged();
}

void Document::setFontSize(double pt)
{
    story().at.format.sizePt = pt;
    markFormatChanged();
}

void Document::setBold(bool on)
{
    story().at.format.bold = on;
    markFormatChanged();
}

void Document::setUnderline(bool on)
{
    story().at.format.underline = on;
    markFormatChanged();
}

const ParagraphFormat &Document::paragraphFormat() const { return paragraph().format; }
void Document::setAlignment(Align align) { paragraph().format.align = align; }
void Document::setLineSpacing(double lines) { paragraph().format.lineSpacing = lines; }
void Document::setSpaceBefore(double pt) { paragraph().format.spaceBeforePt = pt; }
void Document::setSpaceAfter(double pt) { paragraph().format.spaceAfterPt = pt; }

// ---- typing -------------------------------------------------------------------------

void Document::typeText(const QString &text)
{
    // Empty text adds no run and leaves the mark format as it was.
    if (text.isEmpty())
        return;
    QString t = text;
    // CRLF is replaced first, so each pair becomes one newline; any lone CR left after that
    // becomes a newline too.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Paragraph &p = paragraph();
    const CharFormat &f = story().at.format;
    p.markFormat = f;
    // Text in the same format as the last text run joins that run. "a" then "b" gives the single
    // run "ab", while a format change in between starts a new run.
    if (!p.runs.isEmpty() && p.runs.last().kind == Run::Kind::Text && p.runs.last().format == f)
        p.runs.last().text += t;
    else
        p.runs << Run{Run::Kind::Text, t, f, -1};
}

void Document::typeParagraph(int count)
{
    for (int i = 0; i < count; ++i) {
        StoryData &s = story();
        Paragraph next;
        // The new paragraph takes its paragraph format from the current paragraph and its mark
        // format from the insertion point's character format.
        next.format = paragraph().format;
        next.markFormat = s.at.format;
        Block &b = s.blocks[s.at.block];
        // In a table the paragraph is appended to the current cell. Elsewhere it is inserted after
        // the current block and becomes current.
        if (b.isTable()) {
            b.table->cell(s.at.row, s.at.column).paragraphs << next;
        } else {
            Block nb;
            nb.paragraph = next;
            s.blocks.insert(s.at.block + 1, nb);
            ++s.at.block;
        }
    }
}

// ---- tables -------------------------------------------------------------------------

Table &Document::addTable(int rows, int columns)
{
    StoryData &s = story();
    // Tables cannot nest.
    if (s.blocks[s.at.block].isTable())
        throw DocumentError(QStringLiteral("A table cannot be added inside a table."));
    // A paragraph that already has content is ended first, so the table always replaces an empty
    // paragraph.
    if (!paragraph().isEmpty())
        typeParagraph();
    Paragraph cellParagraph;
    cellParagraph.format = paragraph().format;
    cellParagraph.markFormat = s.at.format;
    Block tb;
    tb.table = std::make_shared<Table>(rows, columns, textWidthPt(), cellParagraph);
    // The table takes the place of the empty paragraph, which moves below it.
    s.blocks.insert(s.at.block, tb);
    s.at.row = 0;
    s.at.column = 0;
    return *tb.table;
}

Table *Document::currentTable()
{
    StoryData &s = story();
    Block &b = s.blocks[s.at.block];
    return b.isTable() ? b.table.get() : nullptr;
}

Table &Document::requireTable(const char *step)
{
    Table *t = currentTable();
    if (!t)
        throw DocumentError(QStringLiteral("%1: the insertion point is not in a table.")
                                .arg(QLatin1String(step)));
    return *t;
}

void Document::moveToCell(int row, int column)
{
    Table &t = requireTable("moveToCell");
    // The message counts from 1: row 0, column 2 reads "cell 1, 3".
    if (row < 0 || row >= t.rowCount() || column < 0 || column >= t.columnCount())
        throw DocumentError(QStringLiteral("The table has no cell %1, %2.").arg(row + 1).arg(column + 1));
    story().at.row = row;
    story().at.column = column;
}

void Document::nextCell()
{
    Table &t = requireTable("nextCell");
    Position &at = story().at;
    // Moves right within the row. At the end of the row it goes to column 0 of the next row.
    if (at.column + 1 < t.columnCount()) {
        ++at.column;
        return;
    }
    // Past the last cell a row is added: in a 2 x 3 table, nextCell at (1, 2) appends row 2 and
    // moves to (2, 0).
    if (at.row + 1 >= t.rowCount())
        t.appendRow();
    ++at.row;
    at.column = 0;
}

void Document::leaveTable()
{
    requireTable("leaveTable");
    Position &at = story().at;
    // The paragraph after the table becomes current.
    ++at.block; // a paragraph always follows a table
    at.row = at.column = -1;
}

int Document::currentRow() const { return story().at.row; }
int Document::currentColumn() const { return story().at.column; }

// ---- pictures -----------------------------------------------------------------------

int Document::storePicture(const QString &file, double widthPt, double heightPt)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw DocumentError(QStringLiteral("The picture %1 cannot be read.").arg(file));
    Picture pic;
    pic.sourcePath = file;
    pic.data = f.readAll();
    const QMimeType mime = QMimeDatabase().mimeTypeForFileNameAndData(file, pic.data);
    if (!mime.name().startsWith(QLatin1String("image/")))
        throw DocumentError(QStringLiteral("The file %1 is not a picture.").arg(file));
    pic.mediaType = mime.name();
    // The MIME type's preferred suffix is used, or else the file's own suffix in lower case.
    pic.extension = mime.preferredSuffix().isEmpty() ? QFileInfo(file).suffix().toLower()
                                                     : mime.preferredSuffix();
    if (widthPt <= 0 || heightPt <= 0) {
        // No size given: the picture's own size at 96 dots per inch.
        QImageReader reader(file);
        const QSize px = reader.size();
        // Worked example: 192 px gives 144 pt, and an unreadable size gives 72 pt, one inch.
        widthPt = px.width() > 0 ? px.width() * 72.0 / 96.0 : 72.0;
        heightPt = px.height() > 0 ? px.height() * 72.0 / 96.0 : 72.0;
    }
    pic.widthPt = widthPt;
    pic.heightPt = heightPt;
    m_pictures << pic;
    const int index = int(m_pictures.size()) - 1;
    Paragraph &p = paragraph();
    // The run holds the picture's index into m_pictures and the current character format.
    p.runs << Run{Run::Kind::Picture, QString(), story().at.format, index};
    return index;
}

void Document::addPicture(const QString &file, double widthPt, double heightPt)
{
    storePicture(file, widthPt, heightPt);
}

void Document::addFloatingPicture(const QString &file, double widthPt, double heightPt,
                                  double leftPt, double topPt)
{
    // storePicture has already added the run and returned the index; only the floating position is
    // set here.
    Picture &pic = m_pictures[storePicture(file, widthPt, heightPt)];
    pic.floating = true;
    pic.leftPt = leftPt;
    pic.topPt = topPt;
}

// ---- inspection ---------------------------------------------------------------------

QStringList Document::lines(Story which) const
{
    QStringList out;
    for (const Block &b : m_stories[int(which)].blocks) {
        if (!b.isTable()) {
            out << b.paragraph.text();
            continue;
        }
        const Table &t = *b.table;
        // Table cells are read row by row, left to right, with each cell's paragraphs in order.
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                for (const Paragraph &p : t.cell(r, c).paragraphs)
                    out << p.text();
    }
    return out;
}

QList<const Table *> Document::tables(Story which) const
{
    QList<const Table *> out;
    for (const Block &b : m_stories[int(which)].blocks)
        if (b.isTable())
            out << b.table.get();
    return out;
}

QList<PictureInfo> Document::pictures() const
{
    QList<PictureInfo> out;
    auto collect = [&](Story st, const Paragraph &p) {
        for (const Run &r : p.runs)
            if (r.kind == Run::Kind::Picture) {
                const Picture &pic = m_pictures.at(r.picture);
                out << PictureInfo{st, pic.sourcePath, pic.floating, pic.widthPt, pic.heightPt,
                                   pic.leftPt, pic.topPt, pic.page};
            }
    };
    // Pictures are listed story by story (body, header, footer) and in block order within each
    // story, floating ones included with their position and page.
    for (Story st : {Story::Body, Story::Header, Story::Footer})
        for (const Block &b : m_stories[int(st)].blocks) {
            if (!b.isTable()) {
                collect(st, b.paragraph);
                continue;
            }
            for (int r = 0; r < b.table->rowCount(); ++r)
                for (int c = 0; c < b.table->columnCount(); ++c)
                    for (const Paragraph &p : b.table->cell(r, c).paragraphs)
                        collect(st, p);
        }
    return out;
}

} // namespace wp
