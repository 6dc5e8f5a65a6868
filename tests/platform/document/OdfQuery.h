#pragma once
// Small queries on the XML parts of a package, for the document tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct XmlElement {
    QString name; // qualified, e.g. "draw:frame"
    QXmlStreamAttributes attributes;
    QString value(const QString &qualifiedName) const
    {
        for (const QXmlStreamAttribute &a : attributes)
            if (a.qualifiedName() == qualifiedName)
                return a.value().toString();
        return {};
    }
};

// Every element of that name, in document order; an empty list when the XML is not
// well formed.
inline QList<XmlElement> elements(const QByteArray &xml, const QString &name)
{
    QList<XmlElement> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.qualifiedName() == name)
            out << XmlElement{name, r.attributes()};
    }
    return r.hasError() ? QList<XmlElement>{} : out;
}

inline bool wellFormed(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

// The properties element (e.g. "style:table-cell-properties") of the named style.
inline XmlElement styleProperties(const QByteArray &xml, const QString &styleName, const QString &properties)
{
    QXmlStreamReader r(xml);
    bool inStyle = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (r.qualifiedName() == QLatin1String("style:style"))
                inStyle = r.attributes().value(QLatin1String("style:name")) == styleName;
            else if (inStyle && r.qualifiedName() == properties)
                return XmlElement{properties, r.attributes()};
        }
    }
    return {};
}
