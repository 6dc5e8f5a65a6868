// The admission documents as the word processor meets them (headless LibreOffice on a
// profile of its own): the saved letter opens only with its password and is read-only
// without the password to modify; both copies fit on the one printed page; two seats
// give two letters in the saved file, a page each; the reprinted acknowledgement's
// headings stand whole.
#include "AdmissionFixture.h"
#include "admission/ProvisionalAdmissionLetter.h"
#include "documents/VerificationAcknowledgement.h"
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
    }
    void init() { resetCandidates(); }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    // The saved file as the word processor prints it: a PDF and its text, laid out.
    QString savedText(const QString &saved, const QString &pdf, int pages)
    {
        QByteArray out;
        const QJsonObject r = OfficeCheck::odtCheck(m_scratch.filePath("profile"), saved, DocumentOpenPassword,
                                                    DocumentModifyPassword, pdf, &out);
        if (!r.value("pdf").toBool()) {
            qWarning("%s", out.constData());
            return {};
        }
        const int shown = OfficeCheck::pdfPages(pdf);
        if (shown != pages)
            qWarning("%d pages, not %d", shown, pages);
        return shown == pages ? OfficeCheck::pdfText(pdf) : QString();
    }

    void savedLetterIsProtectedAndHoldsBothCopiesOnOnePage()
    {
        addCandidate({});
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

    // Two live paid seats: the saved file holds both letters, one a page, each page
    // with its two copies and its own program.
    void twoSeatsGiveALetterAPage()
    {
        Candidate earlier;
        earlier.counsellingType = "R0";
        earlier.program = "ECE";
        earlier.frecno = "00011";
        addCandidate(earlier);
        addRow(Candidate{});
        auto recorder = MessageRecorder::install();
        ProvisionalAdmissionLetter letter;
        auto docs = letter.generate("print", {"123", "4567"});
        QVERIFY2(recorder->boxes.isEmpty(), qPrintable(recorder->texts().join('|')));
        QCOMPARE(docs.size(), size_t(2));

        const QString text = savedText(docs[1].savedFile, m_scratch.filePath("two.pdf"), 2);
        QVERIFY(!text.isEmpty());
        const QStringList pages = text.split('\f');
        for (int p = 0; p < 2; ++p) {
            const QString page = pages.value(p).simplified();
            QCOMPARE(page.count("Candidate Copy"), 1);
            QCOMPARE(page.count("University Copy"), 1);
            QVERIFY2(page.contains(p == 0 ? "Program in Electronics" : "Program in Computer Science"),
                     qPrintable(page));
        }
    }

    // The reprinted acknowledgement's checklist: its narrow "Received?" column keeps the
    // heading on one line.
    void acknowledgementHeadingsStayWhole()
    {
        addCandidate({});
        addChecklistRow("C01", "D", "original seen");
        addChecklistRow("C03", "N", "");
        auto recorder = MessageRecorder::install();
        VerificationAcknowledgement ack(AcknowledgementUse::Reprint);
        auto docs = ack.generate("print", {"123", "4567"});
        QVERIFY2(recorder->boxes.isEmpty(), qPrintable(recorder->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));

        const QString text = savedText(docs[0].savedFile, m_scratch.filePath("ver.pdf"), 1);
        QVERIFY(!text.isEmpty());
        const QStringList lines = text.split('\n');
        const auto heading = std::find_if(lines.begin(), lines.end(),
                                          [](const QString &l) { return l.contains("Documents"); });
        QVERIFY2(heading != lines.end(), qPrintable(text));
        for (const QString word : {"Received?", "Remarks"})
            QVERIFY2(heading->contains(word), qPrintable(*heading));
    }
};

QTEST_MAIN(TestAdmissionLetterOffice)
#include "test_admission_letter_office.moc"
