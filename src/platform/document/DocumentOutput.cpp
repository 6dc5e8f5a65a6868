/*
 * Turns a Document into an ODT file and passes it on: saved with passwords into a chosen folder,
 * opened for preview from a per-user temporary folder, or converted to PDF and printed. Every path
 * cleans the name with safeName and writes through writeFile, so a failed write throws
 * DocumentError and leaves no half-written file.
 */
#include "platform/document/DocumentOutput.h"
#include "platform/document/Document.h"
#include "platform/document/Office.h"
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace wp {

namespace {

// Makes the name usable as one file name: "a/b" becomes "a_b" and NUL characters are dropped. A
// name left empty, "." or ".." would point at the folder or its parent, so it throws.
QString safeName(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.remove(QChar(0));
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        throw DocumentError(QStringLiteral("The document has no file name."));
    return n;
}

void writeFile(const QString &path, const QByteArray &data)
{
    // QSaveFile writes a temporary file and renames it over the target only on commit, so an
    // existing file survives a failed or short write.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw DocumentError(QStringLiteral("The document could not be written to %1: %2").arg(path, f.errorString()));
}

// Preview copies live in one folder per preview; those older than a day go.
QString previewRoot()
{
    // The user id in the name keeps each user's previews apart.
    const QString root = QDir::tempPath() + QStringLiteral("/zorve-preview-%1").arg(getuid());
    QDir dir(root);
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (fi.lastModified() < dayAgo)
            QDir(fi.absoluteFilePath()).removeRecursively();
    dir.mkpath(QStringLiteral("."));
    return root;
}

} // namespace

QString saveDocument(const Document &doc, const QString &folder, const QString &name,
                     const Passwords &passwords, RandomSource *random)
{
    const QString file = safeName(name) + QStringLiteral(".odt");
    if (!QDir().mkpath(folder))
        throw DocumentError(QStringLiteral("The folder %1 cannot be created.").arg(folder));
    OdtOptions options;
    options.passwords = passwords;
    options.random = random;
    const QByteArray odt = writeOdt(doc, options);
    const QString path = QDir(folder).filePath(file);
    writeFile(path, odt);
    return path;
}

QString previewDocument(const Document &doc, const QString &name)
{
    QTemporaryDir dir(previewRoot() + QStringLiteral("/XXXXXX"));
    if (!dir.isValid())
        throw DocumentError(QStringLiteral("No temporary folder for the preview: %1").arg(dir.errorString()));
    // The word processor opens the file after this returns, so the folder must outlive the
    // QTemporaryDir; previewRoot clears it once it is a day old.
    dir.setAutoRemove(false);
    const QString path = dir.filePath(safeName(name) + QStringLiteral(".odt"));
    writeFile(path, writeOdt(doc));
    Office::current().open(path);
    return path;
}

void printFirstPage(const Document &doc, int copies, const QString &name)
{
    Office &office = Office::current();
    // This is checked before anything is written, so a missing printer costs no conversion.
    if (office.defaultPrinter().isEmpty())
        throw DocumentError(QStringLiteral("No default printer is set on this computer: the document was not printed."));
    QTemporaryDir dir;
    if (!dir.isValid())
        throw DocumentError(QStringLiteral("No temporary folder for printing: %1").arg(dir.errorString()));
    const QString path = dir.filePath(safeName(name) + QStringLiteral(".odt"));
    writeFile(path, writeOdt(doc));
    const QString pdf = office.convertToPdf(path, dir.path(), QStringLiteral("1"));
    // Zero or negative copies print one.
    office.printFirstPage(pdf, qMax(1, copies));
}

} // namespace wp
