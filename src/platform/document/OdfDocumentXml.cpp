/*
 * Builds the XML parts of an OpenDocument text from a Document: content.xml with the body,
 * styles.xml with page layout, header, footer and default formats, and settings.xml. documentXml
 * runs one StoryWriter over the body using an unprefixed AutoStyles, then over the header and
 * footer using a second AutoStyles prefixed "M". All writers share one PictureStore, one Counters
 * and one font set, so picture files, frame and table numbers and font declarations span both
 * parts. The font declarations and automatic styles are read only after every story is written,
 * because writing the stories is what fills them.
 */
#include "platform/document/OdfDocumentXml.h"
#include "platform/document/Document.h"
#include "platform/document/OdfStyles.h"
#include "platform/document/TableFit.h"
#include <QCryptographicHash>
#include <QHash>
#include <QSet>

namespace wp::odf {

namespace {

const char *const kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.2\"";

// Pictures of the package, stored once each under a name from their content.
class PictureStore {
public:
    // Names a picture by the hex SHA-1 of its bytes plus its extension, so identical bytes with
    // the same extension get the same path. The file is added to files only the first time that
    // path is seen; later frames just refer to it.
    QString path(const Picture &pic)
    {
        const QByteArray hash = QCryptographicHash::hash(pic.data, QCryptographicHash::Sha1).toHex();
        const QString path = QStringLiteral("Pictures/%1.%2").arg(QString::fromLatin1(hash), pic.extension);
        if (!m_known.contains(path)) {
            m_known.insert(path);
            files << PackageFile{path, pic.mediaType, pic.data};
        }
        return path;
    }
    // Package entries for the pictures, in first-use order; documentXml hands them on as
    // DocumentXml::pictures.
    QList<PackageFile> files;

private:
    // Paths already in files, so that each one is added once.
    QSet<QString> m_known;
};

// Running numbers shared by every StoryWriter of one document, so "Picture n" frame names and
// "Tablen" table names stay unique across body, header and footer; each is incremented before use,
// so the first is 1.
struct Counters {
    int tables = 0;
    int frames = 0;
};

// Writes the blocks of one story.
class StoryWriter {
public:
    // The parent paragraph style follows the story: Header and Footer get the named styles with
    // tab stops from namedStyles, and the body gets Standard. Document, styles, picture store and
    // counters are held by reference and must outlive the writer.
    StoryWriter(const Document &doc, AutoStyles &styles, PictureStore &pictures, Counters &counters,
                Story story)
        : m_doc(doc), m_styles(styles), m_pictures(pictures), m_counters(counters), m_story(story),
          m_parent(story == Story::Header   ? QStringLiteral("Header")
                   : story == Story::Footer ? QStringLiteral("Footer")
                                            : QStringLiteral("Standard"))
    {
    }

    // Appends each block in order; a block is either a table or a paragraph. Repeated calls keep
    // adding to out.
    void blocks(const QList<Block> &blocks)
    {
        for (const Block &b : blocks) {
            if (b.isTable())
                table(*b.table);
            else
                paragraph(b.paragraph);
        }
    }

    // The story's XML so far, in document order, leaving out the floating body pictures.
    QString out;
    // Body pictures in front of the text: anchored to page 1, written before the text.
    QString pageFrames;

private:
    // Opens text:p with a style built from the paragraph format, the paragraph mark's character
    // format and this story's parent. A picture run becomes a frame; every other run becomes a
    // text:span with its own character style.
    void paragraph(const Paragraph &p)
    {
        out += QStringLiteral("<text:p text:style-name=\"%1\">")
                   .arg(m_styles.paragraph(p.format, p.markFormat, m_parent));
        bool afterSpace = true; // leading blanks must be written out
        for (const Run &r : p.runs) {
            if (r.kind == Run::Kind::Picture) {
                frame(m_doc.pictureData().at(r.picture));
                // A picture counts as a blank, so a space right after it goes out as text:s.
                afterSpace = true;
                continue;
            }
            out += QStringLiteral("<text:span text:style-name=\"%1\">").arg(m_styles.text(r.format));
            text(r.text, afterSpace);
            out += QLatin1String("</text:span>");
        }
        out += QLatin1String("</text:p>");
    }

    // In ODF text, consecutive blanks collapse to one. So only a blank that follows a non-blank
    // goes out as a plain space; every further blank, and any at the start, is counted and written
    // as text:s. For example, "a   b" with afterSpace false gives "a ", then <text:s text:c="2"/>,
    // then "b". afterSpace is a reference, so the state carries into the paragraph's next run.
    void text(const QString &s, bool &afterSpace)
    {
        int spaces = 0;
        // One pending blank uses the short text:s form; more use text:c with the count.
        auto flushSpaces = [&] {
            if (spaces == 0)
                return;
            out += spaces == 1 ? QStringLiteral("<text:s/>")
                               : QStringLiteral("<text:s text:c=\"%1\"/>").arg(spaces);
            spaces = 0;
        };
        QString plain;
        // Pending ordinary characters are escaped here; an empty buffer appends nothing.
        auto flushPlain = [&] {
            out += esc(plain);
            plain.clear();
        };
        for (QChar c : s) {
            if (c == QLatin1Char(' ')) {
                if (afterSpace) {
                    flushPlain();
                    ++spaces;
                } else {
                    plain += c;
                    afterSpace = true;
                }
                continue;
            }
            // A non-blank character first writes the counted blanks, so they stay before it.
            flushSpaces();
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
                flushPlain();
                out += c == QLatin1Char('\t') ? QStringLiteral("<text:tab/>") : QStringLiteral("<text:line-break/>");
                afterSpace = true;
                continue;
            }
            plain += c;
            afterSpace = false;
        }
        // Blanks at the end of the span are still written as text:s, so they are not lost.
        flushPlain();
        flushSpaces();
    }

    // Each frame takes the next shared frame number, used both for draw:name and for the z-index.
    // An inline picture is anchored as a character. A floating body picture is anchored to page
    // pic.page, with svg:x and svg:y measured from the page's edges.
    void frame(const Picture &pic)
    {
        const QString href = m_pictures.path(pic);
        const int n = ++m_counters.frames;
        const QString style = m_styles.graphic(pic.floating);
        QString anchor;
        if (!pic.floating)
            anchor = QStringLiteral("text:anchor-type=\"as-char\"");
        else if (m_story == Story::Body)
            anchor = QStringLiteral("text:anchor-type=\"page\" text:anchor-page-number=\"%1\"").arg(pic.page);
        else // a page header or footer has no page anchor; the position is still the page's
            anchor = QStringLiteral("text:anchor-type=\"paragraph\"");
        QString xml = QStringLiteral("<draw:frame draw:style-name=\"%1\" draw:name=\"Picture %2\" %3")
                          .arg(style)
                          .arg(n)
                          .arg(anchor);
        // Only floating pictures carry a position; inches turns points into inches, e.g. 72 pt
        // becomes "1.0000in".
        if (pic.floating)
            xml += QStringLiteral(" svg:x=\"%1\" svg:y=\"%2\"").arg(inches(pic.leftPt), inches(pic.topPt));
        xml += QStringLiteral(" svg:width=\"%1\" svg:height=\"%2\" draw:z-index=\"%3\">"
                              "<draw:image xlink:href=\"%4\" xlink:type=\"simple\" xlink:show=\"embed\""
                              " xlink:actuate=\"onLoad\"/></draw:frame>")
                   .arg(inches(pic.widthPt), inches(pic.heightPt))
                   .arg(n)
                   .arg(esc(href));
        // Floating body frames go to pageFrames, which documentXml puts inside office:text ahead
        // of the body paragraphs. Everything else stays in place in out.
        if (pic.floating && m_story == Story::Body)
            pageFrames += xml;
        else
            out += xml;
    }

    // The table's width is the sum of the fitted column widths, so the table style and its column
    // styles agree. Every row and column is walked, and each cell's paragraphs go through
    // paragraph(), so cell text gets the same blank handling and can hold inline pictures. Equal
    // widths or equal cell formats share one style name through AutoStyles.
    void table(const Table &t)
    {
        // The table stays on the paper, and no figure or heading breaks inside itself.
        const QList<double> widths = fittedColumnWidths(t, m_doc.textWidthPt());
        double total = 0;
        for (double w : widths)
            total += w;
        // Table numbers come from the shared counters, so body tables follow one sequence: Table1,
        // Table2, and so on.
        const int n = ++m_counters.tables;
        out += QStringLiteral("<table:table table:name=\"Table%1\" table:style-name=\"%2\">")
                   .arg(n)
                   .arg(m_styles.table(total, t.rowAlignment()));
        for (double w : widths)
            out += QStringLiteral("<table:table-column table:style-name=\"%1\"/>").arg(m_styles.column(w));
        for (int r = 0; r < t.rowCount(); ++r) {
            out += QLatin1String("<table:table-row>");
            for (int c = 0; c < t.columnCount(); ++c) {
                const Cell &cell = t.cell(r, c);
                out += QStringLiteral("<table:table-cell table:style-name=\"%1\" office:value-type=\"string\">")
                           .arg(m_styles.cell(cell.valign, cell.borders));
                for (const Paragraph &p : cell.paragraphs)
                    paragraph(p);
                out += QLatin1String("</table:table-cell>");
            }
            out += QLatin1String("</table:table-row>");
        }
        out += QLatin1String("</table:table>");
    }

    const Document &m_doc;
    AutoStyles &m_styles;
    PictureStore &m_pictures;
    Counters &m_counters;
    // Chooses the frame anchoring and whether floating frames go to pageFrames.
    Story m_story;
    // Parent style name for every paragraph style this writer requests.
    QString m_parent;
};

// A story counts as empty only when it holds exactly one block, and that block is an empty
// paragraph; a table or a second block makes it present. With no blocks at all this returns false,
// so the part gets an empty header or footer element.
bool storyIsEmpty(const Document &doc, Story s)
{
    const QList<Block> &b = doc.blocks(s);
    return b.size() == 1 && !b.first().isTable() && b.first().paragraph.isEmpty();
}

// Names are sorted so the output does not depend on QSet's order. Each font's own name is its
// style:name, which is what textProperties writes in style:font-name; the same generic family and
// pitch are written for every font.
QString fontDecls(const QSet<QString> &fonts)
{
    QStringList names(fonts.begin(), fonts.end());
    names.sort();
    QString xml = QStringLiteral("<office:font-face-decls>");
    for (const QString &f : names)
        xml += QStringLiteral("<style:font-face style:name=\"%1\" svg:font-family=\"%2\""
                              " style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/>")
                   .arg(esc(f), esc(fontFamily(f)));
    return xml + QStringLiteral("</office:font-face-decls>");
}

// Named styles: the default paragraph format and the header and footer paragraphs
// (centre and right tab stops, as the word processor's own header and footer have).
QString namedStyles(const Document &doc)
{
    // A default-constructed CharFormat supplies the default font and size; documentXml seeds that
    // font into the set so it is declared.
    const CharFormat def;
    const QString tabs = QStringLiteral(
        "<style:paragraph-properties><style:tab-stops>"
        "<style:tab-stop style:position=\"3.25in\" style:type=\"center\"/>"
        "<style:tab-stop style:position=\"6.5in\" style:type=\"right\"/>"
        "</style:tab-stops></style:paragraph-properties>");
    // %3 and %4 each appear more than once; QString::arg fills every occurrence of a marker, so
    // Header and Footer get the same tab stops.
    return QStringLiteral(
               "<office:styles>"
               "<style:default-style style:family=\"paragraph\">"
               "<style:paragraph-properties style:tab-stop-distance=\"%1\" fo:line-height=\"100%\""
               " fo:margin-top=\"0in\" fo:margin-bottom=\"0in\"/>"
               "<style:text-properties style:font-name=\"%2\" fo:font-size=\"%3\""
               " style:font-size-asian=\"%3\" style:font-size-complex=\"%3\""
               " fo:language=\"en\" fo:country=\"IN\"/>"
               "</style:default-style>"
               "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\"/>"
               "<style:style style:name=\"Header\" style:family=\"paragraph\""
               " style:parent-style-name=\"Standard\" style:class=\"extra\">%4</style:style>"
               "<style:style style:name=\"Footer\" style:family=\"paragraph\""
               " style:parent-style-name=\"Standard\" style:class=\"extra\">%4</style:style>"
               "</office:styles>")
        .arg(inches(doc.defaultTabStopPt()), esc(def.fontName), points(def.sizePt), tabs);
}

// The page is fixed at 21 by 29.7 cm portrait, with margins taken from the document. Header and
// footer styles are added only for stories that are present, with zero minimum height and zero gap
// to the body. The name pm1 is the one the master page in documentXml refers to.
QString pageLayout(const Document &doc, bool header, bool footer)
{
    QString xml = QStringLiteral(
                      "<style:page-layout style:name=\"pm1\">"
                      "<style:page-layout-properties fo:page-width=\"21cm\" fo:page-height=\"29.7cm\""
                      " style:print-orientation=\"portrait\" fo:margin-left=\"%1\" fo:margin-right=\"%2\""
                      " fo:margin-top=\"%3\" fo:margin-bottom=\"%4\"/>")
                      .arg(inches(doc.leftMarginPt()), inches(doc.rightMarginPt()),
                           inches(doc.topMarginPt()), inches(doc.bottomMarginPt()));
    if (header)
        xml += QLatin1String("<style:header-style><style:header-footer-properties fo:min-height=\"0in\""
                             " fo:margin-bottom=\"0in\"/></style:header-style>");
    if (footer)
        xml += QLatin1String("<style:footer-style><style:header-footer-properties fo:min-height=\"0in\""
                             " fo:margin-top=\"0in\"/></style:footer-style>");
    return xml + QLatin1String("</style:page-layout>");
}

} // namespace

// The body is written first with unprefixed style names, and the header and footer use names
// prefixed "M", so styles.xml names (MP1) never clash with content.xml names (P1). Pictures
// therefore enter the package in body, header, footer order. That order also sets the order of
// encryption vectors in writeOdt.
DocumentXml documentXml(const Document &doc)
{
    QSet<QString> fonts{CharFormat().fontName};
    PictureStore pictures;
    Counters counters;

    AutoStyles bodyStyles(QString(), fonts);
    StoryWriter body(doc, bodyStyles, pictures, counters, Story::Body);
    body.blocks(doc.blocks(Story::Body));

    AutoStyles pageStyles(QStringLiteral("M"), fonts);
    // An absent story is neither written nor given a header or footer element.
    const bool hasHeader = !storyIsEmpty(doc, Story::Header);
    const bool hasFooter = !storyIsEmpty(doc, Story::Footer);
    StoryWriter header(doc, pageStyles, pictures, counters, Story::Header);
    if (hasHeader)
        header.blocks(doc.blocks(Story::Header));
    StoryWriter footer(doc, pageStyles, pictures, counters, Story::Footer);
    if (hasFooter)
        footer.blocks(doc.blocks(Story::Footer));

    // Taken after all three stories, since writing them adds fonts to the shared set; the same
    // declarations go into both parts.
    const QString decls = fontDecls(fonts);
    DocumentXml x;
    x.content = (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<office:document-content%1>%2"
                                "<office:automatic-styles>%3</office:automatic-styles>"
                                "<office:body><office:text>%4%5</office:text></office:body>"
                                "</office:document-content>")
                     .arg(QLatin1String(kNamespaces), decls, bodyStyles.xml(), body.pageFrames, body.out))
                    .toUtf8();
    // The master page named Standard uses the pm1 layout from pageLayout and holds the header and
    // footer XML written above.
    QString master = QStringLiteral("<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\">");
    if (hasHeader)
        master += QLatin1String("<style:header>") + header.out + QLatin1String("</style:header>");
    if (hasFooter)
        master += QLatin1String("<style:footer>") + footer.out + QLatin1String("</style:footer>");
    master += QLatin1String("</style:master-page>");
    x.styles = (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                               "<office:document-styles%1>%2%3"
                               "<office:automatic-styles>%4%5</office:automatic-styles>"
                               "<office:master-styles>%6</office:master-styles>"
                               "</office:document-styles>")
                    .arg(QLatin1String(kNamespaces), decls, namedStyles(doc),
                         pageLayout(doc, hasHeader, hasFooter), pageStyles.xml(), master))
                   .toUtf8();
    x.pictures = pictures.files;
    return x;
}

// An empty salt gives only the empty configuration set; otherwise a ModifyPasswordInfo set is
// written with the base64 salt and hash. Its iteration count, 100000, equals kIterations, which
// modifyPasswordHash uses. Only the salt decides whether the set is written.
QByteArray settingsXml(const QByteArray &modifySalt, const QByteArray &modifyHash)
{
    QString modify;
    if (!modifySalt.isEmpty())
        modify = QStringLiteral(
                     "<config:config-item-set config:name=\"ModifyPasswordInfo\">"
                     "<config:config-item config:name=\"algorithm-name\" config:type=\"string\">PBKDF2</config:config-item>"
                     "<config:config-item config:name=\"salt\" config:type=\"base64Binary\">%1</config:config-item>"
                     "<config:config-item config:name=\"iteration-count\" config:type=\"int\">100000</config:config-item>"
                     "<config:config-item config:name=\"hash\" config:type=\"base64Binary\">%2</config:config-item>"
                     "</config:config-item-set>")
                     .arg(QString::fromLatin1(modifySalt.toBase64()), QString::fromLatin1(modifyHash.toBase64()));
    // Without the ooo namespace declared the word processor ignores the whole set.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<office:document-settings"
                          " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                          " xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\""
                          " xmlns:ooo=\"http://openoffice.org/2004/office\" office:version=\"1.2\">"
                          "<office:settings><config:config-item-set config:name=\"ooo:configuration-settings\">"
                          "%1</config:config-item-set></office:settings></office:document-settings>")
        .arg(modify)
        .toUtf8();
}

} // namespace wp::odf
