/*
 * Sets up what the document tests read and write, and reads back what was saved. Folders puts a
 * program folder with a logo and one candidate photo under m_dir, and points the environment and
 * the run values at it. The free functions fill the candidate and registration tables and install
 * a recording office that is shared with the test. savedEntry and openedEntry open a saved ODF
 * package and return one entry's bytes, either as stored or decrypted with a password using what
 * the package's manifest says about that entry.
 */
#include "DocumentFixture.h"
#include "../platform/document/ZipEntries.h"
#include "common/RunValues.h"
#include "platform/document/OdfCrypto.h"
#include "platform/document/RecordingOffice.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <QtTest>

namespace DocumentFixture {

namespace {
// Creates any missing parent folders first, because the image save fails on a path whose folder
// does not exist; QVERIFY fails the current test and returns from this function when the save
// fails.
void writeJpeg(const QString &path, int w, int h, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path, "JPG"));
}
} // namespace

Folders::Folders()
{
    QDir().mkpath(programDir());
    // qputenv sets the variable for this process, and child processes started later inherit it, so
    // everything in the run sees the same program folder.
    qputenv("ZORVE_PROGRAM_DIR", programDir().toLocal8Bit());
    // Photo paths are relative to photoBase: photos/123.jpg, written just below, ends up at
    // m_dir/zorve/photos/123.jpg.
    Run().PhotoBaseFolder = photoBase();
    Run().SubjectCode = QStringLiteral("BTECH");
    Run().CounsellingType = QStringLiteral("R1");
    Run().CounsellingDesc = QStringLiteral("First Round");
    writeLogo();
    writePhoto(QStringLiteral("photos/123.jpg"));
}

// programDir is photoBase plus /bin, so the logo ms.jpg is at m_dir/zorve/bin/ms.jpg, one level
// below the photo base.
QString Folders::programDir() const { return m_dir.filePath(QStringLiteral("zorve/bin")); }
QString Folders::photoBase() const { return m_dir.filePath(QStringLiteral("zorve")); }
QString Folders::logo() const { return programDir() + QStringLiteral("/ms.jpg"); }
void Folders::writeLogo() const { writeJpeg(logo(), 230, 70, Qt::darkBlue); }
void Folders::removeLogo() const { QFile::remove(logo()); }
void Folders::writePhoto(const QString &relPath) const
{
    writeJpeg(photoBase() + QLatin1Char('/') + relPath, 75, 90, Qt::darkGreen);
}
// removeRecursively deletes the Document folder and everything in it; if the folder does not exist
// there is nothing to remove.
void Folders::removeDocumentFolder() const { QDir(programDir() + QStringLiteral("/Document")).removeRecursively(); }

// Empties both candidate tables and the category table, then inserts only GM and SC again, so each
// test starts with no candidates and the same two categories.
void clearCandidates()
{
    Db().execute("delete from student");
    Db().execute("delete from seatallot");
    Db().execute("delete from mascategory");
    Db().execute("insert into mascategory (fcategory, fdescpn) values ('GM', 'General Merit'),"
                 " ('SC', 'Scheduled Caste')");
}

// The Candidate fields are bound in the same order as the column list, so a new column must go
// into both lists at the same position.
void addCandidate(const Candidate &c)
{
    Db().execute("insert into student (app_no, fexamregno, frank, fsubcode, fname, fmotname, ffatname, fdob,"
                 " fgender, fcatcode, fadd1, fpincode, femail, fphone, fmobile, photo_path, fregister, fsuspend)"
                 " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {c.appNo, c.examRegNo, c.rank, c.course, c.name, c.mother, c.father, c.dob, c.gender, c.category,
                  c.address, c.pin, c.email, c.phone, c.mobile, c.photo, c.fregister, c.fsuspend});
}

// Returns the new seatallot row's generated id as text, read with lastInsertId straight after the
// insert, so no other statement may run on Db() in between.
QString addRegistration(const Candidate &c, const Registration &r)
{
    Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, freguser,"
                 " fregplace, fregterm, fcanceldate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {c.appNo, c.examRegNo, c.rank, r.mainsub, r.countype, r.date, r.user, r.place, r.terminal,
                  r.canceldate});
    return QString::number(Db().lastInsertId());
}

// The office is installed and also returned so the test can inspect what it recorded;
// convertForReal is passed straight to setConvertForReal.
std::shared_ptr<wp::RecordingOffice> installOffice(bool convertForReal)
{
    auto office = std::make_shared<wp::RecordingOffice>();
    office->setConvertForReal(convertForReal);
    wp::Office::install(office);
    return office;
}

// Reads an entry without a password: compression method 8 (deflate) is raw-inflated, and any other
// method is returned as stored. An unreadable file or a missing entry gives an empty array.
QByteArray savedEntry(const QString &odt, const QString &name)
{
    QFile f(odt);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<ZipEntry> zip = readZip(f.readAll());
    const ZipEntry *e = findEntry(zip, name);
    if (!e)
        return {};
    return e->method == 8 ? wp::odf::rawInflate(e->stored) : e->stored;
}

// Finds the entry's initialisation vector and salt in META-INF/manifest.xml, derives the key from
// the password and salt, decrypts with AES-256-CBC and then raw-inflates. A missing manifest,
// entry, vector or salt gives an empty array.
QByteArray openedEntry(const QString &odt, const QString &name, const QString &password)
{
    QFile f(odt);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<ZipEntry> zip = readZip(f.readAll());
    const ZipEntry *manifest = findEntry(zip, QStringLiteral("META-INF/manifest.xml"));
    const ZipEntry *e = findEntry(zip, name);
    if (!manifest || !e)
        return {};
    // The part's own vector and the package's salt, from its manifest entry.
    QByteArray iv, salt;
    // inPart becomes true at the file-entry whose full-path equals name and false again at the
    // next file-entry, so only algorithm and key-derivation elements nested under that entry set
    // iv and salt.
    bool inPart = false;
    QXmlStreamReader r(manifest->method == 8 ? wp::odf::rawInflate(manifest->stored) : manifest->stored);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (r.qualifiedName() == QLatin1String("manifest:file-entry"))
            inPart = a.value(QLatin1String("manifest:full-path")) == name;
        else if (inPart && r.qualifiedName() == QLatin1String("manifest:algorithm"))
            iv = QByteArray::fromBase64(a.value(QLatin1String("manifest:initialisation-vector")).toLatin1());
        else if (inPart && r.qualifiedName() == QLatin1String("manifest:key-derivation"))
            salt = QByteArray::fromBase64(a.value(QLatin1String("manifest:salt")).toLatin1());
    }
    // An entry that has no vector or salt in the manifest returns empty here instead of attempting
    // decryption.
    if (iv.isEmpty() || salt.isEmpty())
        return {};
    // Any std::exception from key derivation, decryption or inflation becomes an empty array, so a
    // wrong password appears to the test as a content mismatch and not as an exception.
    try {
        const QByteArray key = wp::odf::packageKey(password, salt);
        return wp::odf::rawInflate(wp::odf::aes256CbcDecrypt(key, iv, e->stored));
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace DocumentFixture
