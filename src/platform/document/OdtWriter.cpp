/*
 * Assembles the .odt zip: an uncompressed mimetype entry first, then content, styles, settings and
 * the pictures, and the manifest last. Without a password to open, each part is deflated. With
 * one, each part is raw-deflated, encrypted with a key derived once from the password and a salt,
 * and stored. The manifest then records each part's checksum, vector and key-derivation
 * parameters. Salts and vectors are drawn from the given random source in a fixed order.
 */
#include "platform/document/OdtWriter.h"
#include "platform/document/Document.h"
#include "platform/document/OdfCrypto.h"
#include "platform/document/OdfDocumentXml.h"
#include "platform/document/RandomSource.h"
#include "platform/document/ZipWriter.h"

namespace wp {

namespace {

// Written both as the first, uncompressed entry and as the media type of the manifest's root
// entry.
const QByteArray kMimeType = "application/vnd.oasis.opendocument.text";

QString b64(const QByteArray &b) { return QString::fromLatin1(b.toBase64()); }

QString escAttr(const QString &s) { return s.toHtmlEscaped(); }

// Throws DocumentError when the source returns a different number of bytes than asked for.
QByteArray draw(RandomSource &random, int count)
{
    QByteArray b = random.bytes(count);
    if (b.size() != count)
        throw DocumentError(QStringLiteral("The random source gave %1 bytes instead of %2.")
                                .arg(b.size())
                                .arg(count));
    return b;
}

} // namespace

QByteArray writeOdt(const Document &doc, const OdtOptions &options)
{
    RandomSource &random = options.random ? *options.random : RandomSource::system();
    const Passwords &pw = options.passwords;

    odf::DocumentXml xml = odf::documentXml(doc);
    QByteArray settings;
    // The modify salt is drawn before the package salt, keeping the draw order described for
    // OdtOptions.
    if (!pw.modify.isEmpty()) {
        const QByteArray salt = draw(random, odf::kSaltLength);
        settings = odf::settingsXml(salt, odf::modifyPasswordHash(pw.modify, salt));
    } else {
        settings = odf::settingsXml();
    }

    QList<odf::PackageFile> files{{QStringLiteral("content.xml"), QStringLiteral("text/xml"), xml.content},
                                  {QStringLiteral("styles.xml"), QStringLiteral("text/xml"), xml.styles},
                                  {QStringLiteral("settings.xml"), QStringLiteral("text/xml"), settings}};
    files += xml.pictures;

    ZipWriter zip(options.modified);
    // ODF packages carry the mimetype entry first and uncompressed.
    zip.addStored(QStringLiteral("mimetype"), kMimeType);

    QString manifest = QStringLiteral(
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
                           " manifest:version=\"1.2\">"
                           "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\""
                           " manifest:media-type=\"%1\"/>")
                           .arg(QString::fromLatin1(kMimeType));

    if (pw.open.isEmpty()) {
        for (const odf::PackageFile &f : files) {
            zip.addDeflated(f.path, f.data);
            manifest += QStringLiteral("<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"%2\"/>")
                            .arg(escAttr(f.path), escAttr(f.mediaType));
        }
    } else {
        // One salt and one key for the whole package; a fresh vector per entry.
        const QByteArray salt = draw(random, odf::kSaltLength);
        const QByteArray key = odf::packageKey(pw.open, salt);
        for (const odf::PackageFile &f : files) {
            const QByteArray iv = draw(random, odf::kIvLength);
            // The checksum covers at most the first 1024 bytes of the compressed data before
            // encryption, as sha256-1k requires; manifest:size records the uncompressed size. The
            // entry is stored because its bytes are already compressed and encrypted.
            const QByteArray deflated = odf::rawDeflate(f.data);
            const QByteArray checksum = odf::sha256(deflated.left(1024));
            zip.addStored(f.path, odf::aes256CbcEncrypt(key, iv, deflated));
            manifest += QStringLiteral(
                            "<manifest:file-entry manifest:full-path=\"%1\" manifest:media-type=\"%2\""
                            " manifest:size=\"%3\">"
                            "<manifest:encryption-data manifest:checksum-type=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0#sha256-1k\""
                            " manifest:checksum=\"%4\">"
                            "<manifest:algorithm manifest:algorithm-name=\"http://www.w3.org/2001/04/xmlenc#aes256-cbc\""
                            " manifest:initialisation-vector=\"%5\"/>"
                            "<manifest:start-key-generation manifest:start-key-generation-name=\"http://www.w3.org/2000/09/xmldsig#sha256\""
                            " manifest:key-size=\"32\"/>"
                            "<manifest:key-derivation manifest:key-derivation-name=\"PBKDF2\" manifest:key-size=\"32\""
                            " manifest:iteration-count=\"%6\" manifest:salt=\"%7\"/>"
                            "</manifest:encryption-data></manifest:file-entry>")
                            .arg(escAttr(f.path), escAttr(f.mediaType), QString::number(f.data.size()),
                                 b64(checksum), b64(iv), QString::number(odf::kIterations), b64(salt));
        }
    }
    manifest += QLatin1String("</manifest:manifest>");
    // The manifest is always deflated and never encrypted, and it is added after every other
    // entry.
    zip.addDeflated(QStringLiteral("META-INF/manifest.xml"), manifest.toUtf8());
    return zip.finish();
}

} // namespace wp
