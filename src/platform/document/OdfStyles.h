#pragma once
#include "platform/document/DocumentFormat.h"
#include <QHash>
#include <QSet>
#include <QString>

// Writing formats as OpenDocument styles.
namespace wp::odf {

// Text for XML content and attribute values; control characters XML cannot carry
// are left out.
QString esc(const QString &s);
// A length in points written in inches, and in points.
QString inches(double pt);
QString points(double pt);
// A font family as svg:font-family wants it (quoted when it holds a blank).
QString fontFamily(const QString &name);

// The automatic styles of one XML part, each distinct format written once. Every
// font named is added to `fonts`, for the part's font declarations.
class AutoStyles {
public:
    AutoStyles(QString prefix, QSet<QString> &fonts);

    QString text(const CharFormat &f);
    QString paragraph(const ParagraphFormat &p, const CharFormat &mark, const QString &parent);
    QString table(double widthPt, Align align);
    QString column(double widthPt);
    QString cell(VAlign v, const CellBorders &borders);
    // An inline picture, or one in front of the text placed from the page's edges.
    QString graphic(bool floating);

    // The <style:style> elements so far.
    const QString &xml() const { return m_xml; }

private:
    QString textProperties(const CharFormat &f);
    QString named(const QString &family, const QString &letter, const QString &body,
                  const QString &extraAttributes = {});

    QString m_prefix;
    QSet<QString> &m_fonts;
    QHash<QString, QString> m_names;
    QHash<QString, int> m_counters;
    QString m_xml;
};

} // namespace wp::odf
