// The admission letter as the word processor meets it (headless LibreOffice on a profile
// of its own): the saved letter opens only with its password and is read-only without
// the password to modify; both copies fit on the one printed page.
#include "AdmissionFixture.h"
#include "admission/ProvisionalAdmissionLetter.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include "support/OfficeCheck.h"
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace AdmissionFixture;

class TestAdmissionLetterOffice : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    std::unique_ptr<DocumentFixture::Folders> m_folders;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("soffice and pdftotext are needed (scripts/lib/setup.sh installs them)");
        m_folders = std::make_unique<DocumentFixture::Folders>();
        openFreshDatabase(m_folders->photoBase());
        DocumentFixture::installOffice(true);
        addCandidate({});
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void savedLetterIsProtectedAndHoldsBothCopiesOnOnePage()
    {
        auto recorder = MessageRecorder::install();
        ProvisionalAdmissionLetter letter;
        auto docs = letter.generate("print", {"123", "4567"});
        QVERIFY2(recorder->boxes.isEmpty(), qPrintable(recorder->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const QString saved = docs[0].savedFile;

        const QString pdf = m_scratch.filePath("ord.pdf");
        QByteArray out;
        const QJsonObject r = OfficeCheck::odtCheck(m_scratch.filePath("profile"), saved, DocumentOpenPassword,
                                                    DocumentModifyPassword, pdf, &out);
        QVERIFY2(!r.isEmpty() && !r.contains("error"), out.constData());
        QCOMPARE(r.value("no_password").toBool(true), false);   // does not open without it
        QCOMPARE(r.value("opened").toBool(), true);
        QCOMPARE(r.value("read_only").toBool(), true);
        QCOMPARE(r.value("edit_right").toBool(true), false);
        QCOMPARE(r.value("pdf").toBool(), true);

        QCOMPARE(OfficeCheck::pdfPages(pdf), 1);
        const QString text = OfficeCheck::pdfText(pdf).simplified();
        for (const QString &piece : {"PROVISIONAL ADMISSION LETTER", "Candidate Copy", "University Copy",
                                     "Sri RAVI S/o KUMAR", "Computer Science and Engineering",
                                     "For Admission Committee", "Candidate Signature"})
            QVERIFY2(text.contains(piece), qPrintable(QString(piece) + " missing from:\n" + text));
        QVERIFY(text.indexOf("Candidate Copy") < text.indexOf("University Copy"));
    }
};

QTEST_MAIN(TestAdmissionLetterOffice)
#include "test_admission_letter_office.moc"
