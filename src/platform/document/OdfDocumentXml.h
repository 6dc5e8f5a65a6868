#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace wp {
class Document;
}

// The XML parts of an OpenDocument text: content.xml (the body), styles.xml (page
// layout, page header and footer, default formats) and settings.xml.
namespace wp::odf {

struct PackageFile {
    QString path;
    QString mediaType;
    QByteArray data;
};

struct DocumentXml {
    QByteArray content;
    QByteArray styles;
    QList<PackageFile> pictures; // under Pictures/, each picture once
};

DocumentXml documentXml(const Document &doc);

// settings.xml; with the password to modify when salt and hash are given.
QByteArray settingsXml(const QByteArray &modifySalt = {}, const QByteArray &modifyHash = {});

} // namespace wp::odf
