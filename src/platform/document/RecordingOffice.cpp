/*
 * Test office that notes shown files, conversions and print jobs, and still converts for real
 * through SystemOffice unless told otherwise.
 */
#include "platform/document/RecordingOffice.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace wp {

RecordingOffice::RecordingOffice(QString profileDir) : SystemOffice(std::move(profileDir)) {}

void RecordingOffice::open(const QString &file) { opened << file; }

QString RecordingOffice::convertToPdf(const QString &file, const QString &outDir, const QString &pageRange)
{
    conversions << file + QLatin1Char('|') + pageRange;
    if (m_convertForReal)
        return SystemOffice::convertToPdf(file, outDir, pageRange);
    // The path follows SystemOffice's naming, so callers find the PDF in the same place; it is
    // returned even if writing fails.
    const QString pdf = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
    QFile f(pdf);
    if (f.open(QIODevice::WriteOnly))
        f.write("%PDF-1.4\n% stand-in\n");
    return pdf;
}

void RecordingOffice::printFirstPage(const QString &pdfFile, int copies)
{
    QFile f(pdfFile);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly))
        data = f.readAll();
    // Stores the printer name as it is when printing, and the PDF's bytes (empty if unreadable),
    // so checks still work after the file is removed.
    printJobs << PrintJob{printer, copies, data};
}

} // namespace wp
