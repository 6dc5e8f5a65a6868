#pragma once
#include "platform/document/Office.h"
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace wp {

// The office of tests: records what would be shown and printed instead of doing it.
// Conversion to PDF is real by default (the headless word processor, on a profile of
// its own); with setConvertForReal(false) it writes a stand-in PDF.
//   auto office = std::make_shared<wp::RecordingOffice>();
//   wp::Office::install(office);
//   ... generator runs ...
//   QCOMPARE(office->printJobs.size(), 1);
class RecordingOffice : public SystemOffice {
public:
    struct PrintJob {
        QString printer;
        int copies = 0;
        QByteArray pdf;
    };

    explicit RecordingOffice(QString profileDir = {});

    void open(const QString &file) override;
    QString convertToPdf(const QString &file, const QString &outDir, const QString &pageRange) override;
    QString defaultPrinter() override { return printer; }
    void printFirstPage(const QString &pdfFile, int copies) override;

    void setConvertForReal(bool on) { m_convertForReal = on; }

    // The default printer it reports; empty means none is set.
    QString printer = QStringLiteral("Counter-Printer");
    QStringList opened;          // files shown (they stay on disk)
    QStringList conversions;     // "file|pageRange"
    QList<PrintJob> printJobs;

private:
    bool m_convertForReal = true;
};

} // namespace wp
