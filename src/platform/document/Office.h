#pragma once
#include <QString>
#include <memory>

namespace wp {

// The programs outside this one that documents need: the word processor that shows
// a document, its headless converter to PDF, and the printing system. The program
// uses SystemOffice; tests install a RecordingOffice.
class Office {
public:
    virtual ~Office() = default;

    // Shows the file in the operator's word processor; does not wait for it.
    virtual void open(const QString &file) = 0;
    // Converts the pages in pageRange ("1") of the file into a PDF in outDir with a
    // headless word processor of our own; returns the PDF's path.
    virtual QString convertToPdf(const QString &file, const QString &outDir, const QString &pageRange) = 0;
    // The name of the default printer; empty when none is set.
    virtual QString defaultPrinter() = 0;
    // Prints page 1 of the PDF on the default printer in this many copies.
    virtual void printFirstPage(const QString &pdfFile, int copies) = 0;

    // The office in use; install(nullptr) puts back the system one.
    static void install(std::shared_ptr<Office> office);
    static Office &current();
};

// The real one: soffice (falling back to xdg-open) to show; soffice --headless on a
// private profile to convert; lpstat and lp to print. Failures throw DocumentError.
class SystemOffice : public Office {
public:
    // profileDir: the converter's own profile; empty for one per user under the
    // temporary folder. It is never the operator's profile, so a conversion never
    // touches the documents the operator has open.
    explicit SystemOffice(QString profileDir = {});

    void open(const QString &file) override;
    QString convertToPdf(const QString &file, const QString &outDir, const QString &pageRange) override;
    QString defaultPrinter() override;
    void printFirstPage(const QString &pdfFile, int copies) override;

    void setConversionTimeout(int ms) { m_timeoutMs = ms; }
    const QString &profileDir() const { return m_profileDir; }

private:
    QString m_profileDir;
    int m_timeoutMs = 180000;
};

} // namespace wp
