/*
 * Flattens parts to plain text: a paragraph joins its text runs and skips pictures, and a cell
 * joins its paragraphs with '\n'.
 */
#include "platform/document/DocumentParts.h"
#include <QStringList>

namespace wp {

QString Paragraph::text() const
{
    QString s;
    for (const Run &r : runs)
        if (r.kind == Run::Kind::Text)
            s += r.text;
    return s;
}

QString Cell::text() const
{
    QStringList parts;
    for (const Paragraph &p : paragraphs)
        parts << p.text();
    return parts.join(QLatin1Char('\n'));
}

} // namespace wp
