// Saved documents in the real word processor (headless LibreOffice on private
// profiles): their text, their two passwords, and printing page 1.
#include "SampleForm.h"
#include "platform/document/Document.h"
#include "platform/document/DocumentOutput.h"
#include "platform/document/RecordingOffice.h"
#include "support/OfficeCheck.h"
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;
using OfficeCheck::pdfPages;
using OfficeCheck::pdfText;

namespace {

// Writes the PDF bytes to scratch and reads its text with pdfText; gives an empty string when
// scratch cannot be opened for writing.
QString pdfTextOf(const QByteArray &pdfBytes, const QString &scratch)
{
    QFile f(scratch);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdfBytes);
    f.close();
    return pdfText(scratch);
}

} // namespace

// Runs saved forms through the real office program on a private profile, which is why soffice and
// pdftotext must be installed.
class TestDocumentOffice : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // A profile folder inside m_dir, handed to every office run so that no user profile is used.
    QString m_profile;
    QString m_logo, m_photo;

    // A registration form in small: banner with logo, title, field lines, photo, footer.
    Document form() const
    {
        Document doc;
        openSampleForm(doc, m_logo, "REGISTRATION FORM (UG COUNSELLING)");
        // openSampleForm leaves bold on, so this makes the field lines plain.
        doc.setBold(false);
        doc.typeText("App. No.\t\t: 00123\t\tDAVRO Id.\t\t: 00004567");
        doc.typeParagraph();
        doc.addFloatingPicture(m_photo, 75, 90, inchesToPoints(6.5), inchesToPoints(2.0));
        doc.typeText("Name\t\t\t: RAVI KUMAR");
        doc.typeParagraph();
        // The footer gets its own justified paragraphs; its last line stays open, with no
        // paragraph after it.
        doc.seekView(Story::Footer);
        doc.setAlignment(Align::Justify);
        doc.typeText("DECLARATION BY THE CANDIDATE");
        doc.typeParagraph();
        doc.typeText("Registration Details - Date : 01/06/2025 10:30:00 AM, User : ADMIN");
        return doc;
    }

    // Hands the file, both passwords and a PDF path to OfficeCheck::odtCheck, which reports what
    // it found as JSON flags.
    QJsonObject check(const QString &file, const QString &open, const QString &modify, const QString &pdf)
    {
        return OfficeCheck::odtCheck(m_profile, file, open, modify, pdf);
    }

private slots:
    void initTestCase()
    {
        // Missing tools fail the run rather than skip it.
        if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("soffice and pdftotext are needed (scripts/lib/setup.sh installs them)");
        m_profile = m_dir.filePath("profile");
        m_logo = m_dir.filePath("ms.jpg");
        QVERIFY(savePlainPicture(m_logo, {230, 70}, Qt::darkBlue, "JPG"));
        m_photo = m_dir.filePath("photo.jpg");
        QVERIFY(savePlainPicture(m_photo, {75, 90}, Qt::darkGreen, "JPG"));
    }

    void savedFileReadsBackWithHeaderTitleBodyAndFooter()
    {
        // Passwords are {open, modify}; with an empty open password the file carries only a
        // password to modify.
        const QString file = saveDocument(form(), m_dir.filePath("Document"), "REG-00123-4567", {"", "melvorant@517"});
        SystemOffice office(m_profile);
        // Converts only page 1 of the saved file into m_dir.
        const QString pdf = office.convertToPdf(file, m_dir.path(), "1");
        const QString text = pdfText(pdf);
        for (const char *line : {"DAVRO ADMISSIONS - 2025", "REGISTRATION FORM (UG COUNSELLING)", "App. No.",
                                 ": 00123", "DAVRO Id.", ": 00004567", "RAVI KUMAR", "DECLARATION BY THE CANDIDATE",
                                 "Registration Details - Date : 01/06/2025 10:30:00 AM, User : ADMIN"})
            QVERIFY2(text.contains(line), qPrintable(QString("%1 missing from:\n%2").arg(line, text)));
        // the header comes first, the footer last
        QVERIFY(text.indexOf("DAVRO ADMISSIONS") < text.indexOf("REGISTRATION FORM"));
        // The footer's text is expected after the body's name line.
        QVERIFY(text.indexOf("RAVI KUMAR") < text.indexOf("DECLARATION"));
    }

    void passwordToModifyAloneOpensReadOnlyWithoutAPassword()
    {
        const QString file = saveDocument(form(), m_dir.filePath("Document"), "REG-1-2", {"", "melvorant@517"});
        const QJsonObject r = check(file, "", "melvorant@517", m_dir.filePath("reg.pdf"));
        QCOMPARE(r.value("no_password").toBool(), true);
        // Opening without a password gives a read-only document, and a wrong modify password
        // leaves it read-only.
        QCOMPARE(r.value("read_only").toBool(), true);
        QCOMPARE(r.value("edit_wrong").toBool(), true);  // still read-only
        QCOMPARE(r.value("edit_right").toBool(false), false); // editable with the password
    }

    void bothPasswordsOpenOnlyWithTheOpenPasswordAndReadOnly()
    {
        const QString file =
            saveDocument(form(), m_dir.filePath("Document"), "VER-00123-4567", {"trevank@862", "melvorant@517"});
        const QString pdf = m_dir.filePath("ver.pdf");
        const QJsonObject r = check(file, "trevank@862", "melvorant@517", pdf);
        // The default passed to toBool is the opposite of the expected value, so a flag missing
        // from the report fails here.
        QCOMPARE(r.value("no_password").toBool(true), false);
        QCOMPARE(r.value("wrong_password").toBool(true), false);
        QCOMPARE(r.value("opened").toBool(), true);
        QCOMPARE(r.value("read_only").toBool(), true);
        QCOMPARE(r.value("edit_wrong").toBool(), true);
        QCOMPARE(r.value("edit_right").toBool(true), false);
        QCOMPARE(r.value("pdf").toBool(), true);
        QVERIFY(pdfText(pdf).contains("REGISTRATION FORM (UG COUNSELLING)"));
    }

    void printSendsOnlyPageOneInTheCopiesAsked()
    {
        // A RecordingOffice on the private profile is installed as the office, so the print job is
        // recorded with its PDF instead of reaching a printer.
        auto office = std::make_shared<RecordingOffice>(m_profile);
        Office::install(office);
        Document doc = form();
        // Eighty more lines push the form past page 1, so page 1 can be told apart from the rest.
        for (int i = 1; i <= 80; ++i) { // runs onto a second page
            doc.typeText(QString("Instrument line %1").arg(i));
            doc.typeParagraph();
        }
        printFirstPage(doc, 2, "VER-00123-4567");
        // The recorder is removed before the checks, so a failing check cannot leave it installed.
        Office::install(nullptr);

        QCOMPARE(office->printJobs.size(), 1);
        QCOMPARE(office->printJobs[0].copies, 2);
        const QString scratch = m_dir.filePath("printed.pdf");
        const QString text = pdfTextOf(office->printJobs[0].pdf, scratch);
        // The recorded PDF is written out so that its pages can be counted.
        QCOMPARE(pdfPages(scratch), 1);
        QVERIFY(text.contains("REGISTRATION FORM"));
        QVERIFY(text.contains("Instrument line 1"));
        QVERIFY(!text.contains("Instrument line 80"));
        // Printing opens no document for viewing.
        QVERIFY(office->opened.isEmpty());
    }
};

QTEST_MAIN(TestDocumentOffice)
#include "test_document_office.moc"
