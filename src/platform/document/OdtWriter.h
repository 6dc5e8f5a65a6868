#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace wp {

class Document;
class RandomSource;

// The two passwords of a saved document. An empty one is not set.
struct Passwords {
    QString open;   // password to open: the package is encrypted (ODF 1.2)
    QString modify; // password to modify: the file opens read-only until it is given
};

struct OdtOptions {
    Passwords passwords;
    // Salts and initialisation vectors; the system's generator when null. Drawn in
    // this order: the modify-password salt, the package salt, then one vector per
    // encrypted entry in package order (content.xml, styles.xml, settings.xml,
    // the pictures).
    RandomSource *random = nullptr;
    // Time stamp of the zip entries; now when invalid.
    QDateTime modified;
};

// The document as an OpenDocument text package (.odt). Throws DocumentError.
QByteArray writeOdt(const Document &doc, const OdtOptions &options = {});

} // namespace wp
