// Saving, preview and printing through the office seam (no word processor runs here).
#include "OdfQuery.h"
#include "ZipEntries.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentOutput.h"
#include "platform/document/OdfCrypto.h"
#include "platform/document/RecordingOffice.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {

// The whole file, or an empty array when it cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Document oneLine(const QString &text)
{
    Document doc;
    doc.typeText(text);
    return doc;
}

// A package counts as encrypted when its inflated manifest has any manifest:encryption-data
// element; one without a manifest does not.
bool encrypted(const QString &odt)
{
    const QList<ZipEntry> zip = readZip(readAll(odt));
    const ZipEntry *m = findEntry(zip, "META-INF/manifest.xml");
    return m && !elements(odf::rawInflate(m->stored), "manifest:encryption-data").isEmpty();
}

} // namespace

class TestDocumentOutput : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::shared_ptr<RecordingOffice> m_office;

private slots:
    // Runs before each test: a fresh recorder that records calls without converting for real, so
    // no office program runs and nothing from earlier tests is seen.
    void init()
    {
        m_office = std::make_shared<RecordingOffice>();
        m_office->setConvertForReal(false);
        Office::install(m_office);
    }
    // Leaves no recorder installed once every test has run.
    void cleanupTestCase() { Office::install(nullptr); }

    void saveCreatesTheFolderAddsTheExtensionAndReplaces()
    {
        const QString folder = m_dir.filePath("program/Document");
        // The two-level folder does not exist yet, so saveDocument has to create it.
        QVERIFY(!QDir(folder).exists());
        const QString path = saveDocument(oneLine("first"), folder, "REG-00123-4567", {"", "melvorant@517"});
        QCOMPARE(path, folder + "/REG-00123-4567.odt");
        const QByteArray first = readAll(path);
        QVERIFY(first.startsWith("PK"));
        // The first entry is the mimetype, stored uncompressed, so its bytes read back as the
        // media type.
        QCOMPARE(readZip(first)[0].stored, QByteArray("application/vnd.oasis.opendocument.text"));

        saveDocument(oneLine("second, longer text"), folder, "REG-00123-4567", {"", "melvorant@517"});
        QVERIFY(readAll(path) != first);
        // Saving under the same key overwrites the file and leaves no second file in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"REG-00123-4567.odt"});
    }

    void passwordsDecideTheProtection_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<bool>("isEncrypted");
        QTest::addColumn<bool>("hasModifyInfo");
        // Only an open password encrypts; a password to modify alone adds ModifyPasswordInfo to
        // settings.xml, and no passwords add neither.
        QTest::newRow("both") << "trevank@862" << "melvorant@517" << true << true;
        QTest::newRow("modify only") << "" << "melvorant@517" << false << true;
        QTest::newRow("none") << "" << "" << false << false;
    }
    void passwordsDecideTheProtection()
    {
        QFETCH(QString, open);
        QFETCH(QString, modify);
        QFETCH(bool, isEncrypted);
        QFETCH(bool, hasModifyInfo);
        const QString path = saveDocument(oneLine("x"), m_dir.path(), "PAY-1-2", {open, modify});
        QCOMPARE(encrypted(path), isEncrypted);
        // settings.xml can be inflated straight from the zip only when the package is not
        // encrypted.
        if (!isEncrypted) {
            const QList<ZipEntry> entries = readZip(readAll(path));
            const ZipEntry *s = findEntry(entries, "settings.xml");
            QVERIFY(s);
            QCOMPARE(odf::rawInflate(s->stored).contains("ModifyPasswordInfo"), hasModifyInfo);
        }
    }

    void aSlashInTheNameStaysInTheFolder()
    {
        const QString folder = m_dir.filePath("slash");
        // Each slash becomes an underscore, so "REG-1/../2" gives REG-1_.._2.odt inside the
        // folder; an empty key throws.
        const QString path = saveDocument(oneLine("x"), folder, "REG-1/../2", {});
        QCOMPARE(path, folder + "/REG-1_.._2.odt");
        QVERIFY(QFile::exists(path));
        QVERIFY_THROWS_EXCEPTION(DocumentError, saveDocument(oneLine("x"), folder, "", {}));
    }

    void previewShowsAnUnprotectedCopyOfItsOwn()
    {
        // Each preview saves its own unprotected copy and asks the office to open it.
        const QString a = previewDocument(oneLine("Candidate copy"), "REG-1-2");
        const QString b = previewDocument(oneLine("Candidate copy"), "REG-1-2");
        QCOMPARE(m_office->opened, (QStringList{a, b}));
        // Copies of one key go to different places, each still named after the key.
        QVERIFY(a != b); // two previews of one key stay open side by side
        QVERIFY(a.endsWith("/REG-1-2.odt"));
        QVERIFY(!encrypted(a));
        const QList<ZipEntry> entries = readZip(readAll(a));
        const ZipEntry *content = findEntry(entries, "content.xml");
        QVERIFY(content && odf::rawInflate(content->stored).contains("Candidate copy"));
        // Previewing records no print job.
        QVERIFY(m_office->printJobs.isEmpty());
        // Each copy sits in a folder of its own, so the whole folder is removed.
        for (const QString &copy : {a, b})
            QDir(QFileInfo(copy).path()).removeRecursively();
    }

    void printConvertsPageOneAndPrintsTheCopies()
    {
        printFirstPage(oneLine("Receipt"), 2, "VER-1-2");
        QCOMPARE(m_office->conversions.size(), 1);
        // A conversion is recorded as "file|pages", here the saved VER-1-2.odt and page 1.
        QVERIFY(m_office->conversions[0].endsWith("/VER-1-2.odt|1"));
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 2);
        // With no printer named, the job goes to the recorder's default printer.
        QCOMPARE(m_office->printJobs[0].printer, QString("Counter-Printer"));
        QVERIFY(m_office->printJobs[0].pdf.startsWith("%PDF"));
    }

    void printWithoutADefaultPrinterFailsClearly()
    {
        // Clearing the recorder's printer leaves no default printer.
        m_office->printer.clear();
        try {
            printFirstPage(oneLine("Receipt"), 1);
            QFAIL("printed without a printer");
        } catch (const DocumentError &e) {
            QVERIFY(e.message().contains("No default printer"));
        }
        // The missing printer is found before any conversion, so nothing is converted or printed.
        QVERIFY(m_office->conversions.isEmpty());
        QVERIFY(m_office->printJobs.isEmpty());
    }
};

QTEST_MAIN(TestDocumentOutput)
#include "test_document_output.moc"
