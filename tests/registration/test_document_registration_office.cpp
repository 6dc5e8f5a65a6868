// The registration form as the word processor meets it (headless LibreOffice on a
// profile of its own): the saved form has only the password to modify, its text
// holds banner, title, field lines and footer on one page; the preview copy is
// unprotected.
#include "common/RunValues.h"
#include "support/DocumentFixture.h"
#include "platform/document/RecordingOffice.h"
#include "registration/RegistrationFormDocument.h"
#include "support/MessageRecorder.h"
#include "support/OfficeCheck.h"
#include "support/TestDb.h"
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using DocumentFixture::savedEntry;

// Qt Test case that makes one print run and one preview run of the registration form. It checks
// how each saved file is packaged, then has the word processor open the saved one, try edits with
// a wrong and the right password, and export it to PDF. Page count and text of the PDF are checked
// last.
class TestDocumentRegistrationOffice : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    // Built in initTestCase rather than with the test object, so the folders come into being only
    // after the database has been reset and connected.
    std::unique_ptr<DocumentFixture::Folders> m_folders;

private slots:
    void initTestCase()
    {
        // Both programs must be found on the PATH. Without them the whole case fails at once, with
        // one clear message, instead of every check failing for an unclear reason.
        if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("soffice and pdftotext are needed (scripts/lib/setup.sh installs them)");
        MessageRecorder::install();
        // The order matters: the schema is reset before connecting, and the candidate and
        // registration rows are added only after the folders and office are in place. The form
        // then has exactly one candidate with the fixture's default fields to print.
        TestDb::resetSchema();
        TestDb::connect();
        m_folders = std::make_unique<DocumentFixture::Folders>();
        DocumentFixture::installOffice();
        DocumentFixture::clearCandidates();
        DocumentFixture::addCandidate({});
        DocumentFixture::addRegistration({});
    }

    // Removes the office hook that installOffice put in place, so it does not outlive this case.
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void savedFormOpensWithoutPasswordReadOnlyAndReadsBack()
    {
        RegistrationFormDocument form;
        // One candidate key gives exactly one generated entry; its savedFile is the protected copy
        // that is checked below.
        auto printed = form.generate("print", {"123", "4567"});
        QCOMPARE(printed.size(), size_t(1));
        const QString saved = printed[0].savedFile;
        QVERIFY(QFileInfo::exists(saved));
        // A fresh form object makes the preview, so nothing held by the print run carries over
        // into it.
        auto shown = RegistrationFormDocument().generate("preview", {"123", "4567"});
        QCOMPARE(shown.size(), size_t(1));
        const QString preview = shown[0].previewFile;

        // the saved form: not encrypted, with a password to modify; the preview copy: neither
        QVERIFY(!savedEntry(saved, "META-INF/manifest.xml").contains("encryption-data"));
        // The manifest has no encryption-data while settings.xml has ModifyPasswordInfo: this pair
        // is what lets the file open without a password and still come up read-only.
        QVERIFY(savedEntry(saved, "settings.xml").contains("ModifyPasswordInfo"));
        QVERIFY(!savedEntry(preview, "META-INF/manifest.xml").contains("encryption-data"));
        QVERIFY(!savedEntry(preview, "settings.xml").contains("ModifyPasswordInfo"));

        const QString pdf = m_scratch.filePath("reg.pdf");
        QByteArray out;
        const QJsonObject r =
            OfficeCheck::odtCheck(m_scratch.filePath("profile"), saved, "", DocumentModifyPassword, pdf, &out);
        QVERIFY2(!r.isEmpty() && !r.contains("error"), out.constData());
        QCOMPARE(r.value("no_password").toBool(), true);
        QCOMPARE(r.value("read_only").toBool(), true);
        QCOMPARE(r.value("edit_wrong").toBool(), true);        // still read-only
        // With toBool(true), a key that is missing reads as true and fails the check, so only an
        // explicit false passes.
        QCOMPARE(r.value("edit_right").toBool(true), false);   // editable with the password
        QCOMPARE(r.value("pdf").toBool(), true);

        // Banner, title, field lines and footer must all fit on one page of the exported PDF.
        QCOMPARE(OfficeCheck::pdfPages(pdf), 1);
        const QString text = OfficeCheck::pdfText(pdf);
        QStringList expected{"DAVRO ADMISSIONS - 2025", "REGISTRATION FORM (First Round)", "Place : Zorururur",
                             "Rank No.", ": 0007", "App. No.", ": 00123", "DAVRO Id.", ": 00004567",
                             "RAVI LAKSHMI KUMAR", ": 09/03/2006", ": General Merit", "12 MG ROAD, ZORURURUR",
                             "father@example.com", "DECLARATION BY THE CANDIDATE",
                             "3. I am truely aware that IMCOMPLETE APPLICATION will be rejected.",
                             "Candidate's Thumb Impression", "Candidate's Signature",
                             "Registration Details - Date : 01/06/2025 02:05:09 PM, User : OPER1, Place : ZORURURUR,"};
        for (const QString &line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + " missing from:\n" + text));
        // Beyond each line being present, the banner must come before the title and the field
        // lines before the declaration.
        QVERIFY(text.indexOf("DAVRO ADMISSIONS") < text.indexOf("REGISTRATION FORM"));
        QVERIFY(text.indexOf("Mobile") < text.indexOf("DECLARATION"));
    }
};

QTEST_MAIN(TestDocumentRegistrationOffice)
#include "test_document_registration_office.moc"
