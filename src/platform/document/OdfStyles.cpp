/*
 * Turns character, paragraph, table, column, cell and picture formats into OpenDocument automatic
 * style elements and returns their names. Each AutoStyles method builds the property XML for its
 * format and passes it to named(). named() writes a style the first time that exact XML is seen
 * and returns the earlier name afterwards. esc, inches and points are the text and unit helpers
 * used for every value written here and by the document XML writer.
 */
#include "platform/document/OdfStyles.h"

namespace wp::odf {

// Escapes the characters that matter in content and in double-quoted attributes; an apostrophe
// passes through. Every character below 0x20 is dropped, tab and newline included, which is why
// the story writer turns those into elements before escaping. U+FFFE and U+FFFF are dropped as
// well.
QString esc(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default:
            // XML cannot carry other control characters.
            if (c.unicode() >= 0x20 && c.unicode() != 0xfffe && c.unicode() != 0xffff)
                out += c;
        }
    }
    return out;
}

// 72 points to the inch, four decimals: 468 pt gives "6.5000in". points keeps up to six
// significant digits: 11 gives "11pt", 10.5 gives "10.5pt".
QString inches(double pt) { return QString::number(pt / 72.0, 'f', 4) + QLatin1String("in"); }
QString points(double pt) { return QString::number(pt, 'g', 6) + QLatin1String("pt"); }

namespace {

// Left and Right map to the writing-direction values start and end; the final return covers values
// outside the enum.
QString alignValue(Align a)
{
    switch (a) {
    case Align::Left: return QStringLiteral("start");
    case Align::Center: return QStringLiteral("center");
    case Align::Right: return QStringLiteral("end");
    case Align::Justify: return QStringLiteral("justify");
    }
    return QStringLiteral("start");
}

} // namespace

// "Body Font" becomes "'Body Font'"; a name without a blank is written as it is.
QString fontFamily(const QString &name)
{
    return name.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + name + QLatin1Char('\'') : name;
}

// The font set is held by reference and must outlive this object; documentXml shares one set
// between both AutoStyles.
AutoStyles::AutoStyles(QString prefix, QSet<QString> &fonts) : m_prefix(std::move(prefix)), m_fonts(fonts) {}

QString AutoStyles::text(const CharFormat &f)
{
    return named(QStringLiteral("text"), QStringLiteral("T"), textProperties(f));
}

// lineSpacing is a factor, e.g. 1.15 is written as 115%. The parent goes into the extra
// attributes, so identical properties under different parents become separate styles.
QString AutoStyles::paragraph(const ParagraphFormat &p, const CharFormat &mark, const QString &parent)
{
    QString props = QStringLiteral("<style:paragraph-properties fo:text-align=\"%1\"")
                        .arg(alignValue(p.align));
    if (p.align == Align::Justify) // the last line of a justified paragraph stays left
        props += QLatin1String(" fo:text-align-last=\"start\"");
    props += QStringLiteral(" fo:line-height=\"%1%\" fo:margin-top=\"%2\" fo:margin-bottom=\"%3\"%4/>")
                 .arg(qRound(p.lineSpacing * 100))
                 .arg(points(p.spaceBeforePt), points(p.spaceAfterPt),
                      p.pageBreakAfter ? QStringLiteral(" fo:break-after=\"page\"") : QString());
    return named(QStringLiteral("paragraph"), QStringLiteral("P"), props + textProperties(mark),
                 QStringLiteral(" style:parent-style-name=\"%1\"").arg(parent));
}

// Any alignment other than Center or Right is written as left.
QString AutoStyles::table(double widthPt, Align align)
{
    const QString a = align == Align::Center ? QStringLiteral("center")
                      : align == Align::Right ? QStringLiteral("right")
                                              : QStringLiteral("left");
    return named(QStringLiteral("table"), QStringLiteral("Tb"),
                 QStringLiteral("<style:table-properties style:width=\"%1\" table:align=\"%2\""
                                " fo:margin-top=\"0in\" fo:margin-bottom=\"0in\"/>")
                     .arg(inches(widthPt), a));
}

QString AutoStyles::column(double widthPt)
{
    return named(QStringLiteral("table-column"), QStringLiteral("Co"),
                 QStringLiteral("<style:table-column-properties style:column-width=\"%1\"/>")
                     .arg(inches(widthPt)));
}

// Each side is indexed by int(Side): Single gives a 0.5 pt solid black line, and any other line
// style gives none.
QString AutoStyles::cell(VAlign v, const CellBorders &b)
{
    const QString va = v == VAlign::Center ? QStringLiteral("middle")
                       : v == VAlign::Bottom ? QStringLiteral("bottom")
                                             : QStringLiteral("top");
    auto border = [&](Side s) {
        return b[int(s)] == LineStyle::Single ? QStringLiteral("0.5pt solid #000000")
                                              : QStringLiteral("none");
    };
    // Cell margins of the word processor's default table: 0.08 in left and right.
    return named(QStringLiteral("table-cell"), QStringLiteral("Ce"),
                 QStringLiteral("<style:table-cell-properties style:vertical-align=\"%1\""
                                " fo:padding-left=\"%6\" fo:padding-right=\"%6\""
                                " fo:padding-top=\"0in\" fo:padding-bottom=\"0in\""
                                " fo:border-top=\"%2\" fo:border-left=\"%3\""
                                " fo:border-bottom=\"%4\" fo:border-right=\"%5\"/>")
                     .arg(va, border(Side::Top), border(Side::Left), border(Side::Bottom),
                          border(Side::Right), inches(kCellPaddingPt)));
}

// There are only two possible property bodies, so one AutoStyles holds at most two graphic styles.
QString AutoStyles::graphic(bool floating)
{
    const QString common = QStringLiteral(" fo:margin-left=\"0in\" fo:margin-right=\"0in\""
                                          " fo:margin-top=\"0in\" fo:margin-bottom=\"0in\""
                                          " fo:border=\"none\" fo:padding=\"0in\"");
    if (!floating)
        return named(QStringLiteral("graphic"), QStringLiteral("fr"),
                     QStringLiteral("<style:graphic-properties style:vertical-pos=\"top\""
                                    " style:vertical-rel=\"baseline\"%1/>")
                         .arg(common));
    // In front of the text, placed from the page's edges.
    return named(QStringLiteral("graphic"), QStringLiteral("fr"),
                 QStringLiteral("<style:graphic-properties style:wrap=\"run-through\""
                                " style:run-through=\"foreground\""
                                " style:number-wrapped-paragraphs=\"no-limit\""
                                " style:vertical-pos=\"from-top\" style:vertical-rel=\"page\""
                                " style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\""
                                " style:flow-with-text=\"false\"%1/>")
                     .arg(common));
}

// Records the font for the part's declarations; one size and one weight are written for western,
// asian and complex text.
QString AutoStyles::textProperties(const CharFormat &f)
{
    m_fonts.insert(f.fontName);
    const QString size = points(f.sizePt);
    const QString weight = f.bold ? QStringLiteral("bold") : QStringLiteral("normal");
    return QStringLiteral("<style:text-properties style:font-name=\"%1\" fo:font-size=\"%2\""
                          " style:font-size-asian=\"%2\" style:font-size-complex=\"%2\""
                          " fo:font-weight=\"%3\" style:font-weight-asian=\"%3\""
                          " style:font-weight-complex=\"%3\"%4/>")
        .arg(esc(f.fontName), size, weight,
             f.underline ? QStringLiteral(" style:text-underline-style=\"solid\""
                                          " style:text-underline-width=\"auto\""
                                          " style:text-underline-color=\"font-color\"")
                         : QStringLiteral(" style:text-underline-style=\"none\""));
}

// The key is family, extra attributes and body, so equal XML shares one name. Counters are per
// letter: the first paragraph style is P1 in content.xml and MP1 with the "M" prefix. Each family
// uses its own letter (T, P, Tb, Co, Ce, fr), so the counters don't mix.
QString AutoStyles::named(const QString &family, const QString &letter, const QString &body,
                          const QString &extraAttributes)
{
    const QString key = family + extraAttributes + body;
    auto it = m_names.constFind(key);
    if (it != m_names.constEnd())
        return *it;
    const QString name = m_prefix + letter + QString::number(++m_counters[letter]);
    m_names.insert(key, name);
    m_xml += QStringLiteral("<style:style style:name=\"%1\" style:family=\"%2\"%3>%4</style:style>")
                 .arg(name, family, extraAttributes, body);
    return name;
}

} // namespace wp::odf
