// The verification acknowledgement reprinted at the end of the road: the same document
// as the verification desk's, with the DAVRO Id. alone on the identity line, printed
// twice and saved under the DAVRO Id. first.
#include "AdmissionFixture.h"
#include "admission/AdmissionRowKey.h"
#include "common/RunValues.h"
#include "documents/VerificationAcknowledgement.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include <QtTest>

using namespace AdmissionFixture;
using wp::Story;

// init also sets the counselling description, which appears in the title line ("First Round"), and
// installs a RecordingOffice so that print jobs and previews are recorded rather than performed.
class TestAdmissionReprint : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentFixture::Folders> m_folders;
    std::shared_ptr<MessageRecorder> m_rec;
    // Keeps printJobs for printing and opened for documents shown for preview; the tests check
    // which of the two a mode fills.
    std::shared_ptr<wp::RecordingOffice> m_office;

    // The row key is split into ids exactly as the list's row button would pass them. The default
    // "4567,123" puts the exam registration number first and matches the fixture's default
    // candidate.
    std::vector<BuiltDocument> reprint(const QString &rowKey = "4567,123", const QString &mode = "print")
    {
        VerificationAcknowledgement ack(AcknowledgementUse::Reprint);
        return ack.generate(mode, SplitAdmissionRowKey(rowKey));
    }

    // Trailing empty lines are dropped so that the tail taken with body.mid(size - 9) ends at the
    // last written line.
    static QStringList bodyLines(const wp::Document &doc)
    {
        QStringList lines = doc.lines(Story::Body);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        m_folders = std::make_unique<DocumentFixture::Folders>();
        openFreshDatabase(m_folders->photoBase());
    }

    void init()
    {
        resetCandidates();
        Run().CounsellingDesc = "First Round";
        m_folders->removeDocumentFolder();
        m_rec = MessageRecorder::install();
        m_office = DocumentFixture::installOffice();
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void printedTwiceAndSaved()
    {
        addCandidate({});
        // C01 and C02 have master rows, but C99 has none and is not listed, so the table holds a
        // heading and two rows.
        addChecklistRow("C01", "D", "original seen");
        addChecklistRow("C02", "N", "");
        addChecklistRow("C99", "D", "no master row");
        // The instruments as the fee desk left them.
        addInstrument("D", "445566", "2025-06-01", "STATE BANK", 50000);
        addInstrument("U", "UPI778", "2025-06-02", "TXN 99881", 48500);
        auto docs = reprint();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        // The queue number is read back from seatallot because the fixture assigns it.
        const QString queue = value("select fregcode from seatallot where fappno = '123'").toString();

        const QStringList body = bodyLines(doc);
        QCOMPARE(body.mid(0, 4), QStringList({
            "VERIFICATION ACKNOWLEDGEMENT (First Round)",
            "Queue No. : " + queue + ", Place : BENGALURU",
            "Program\t: BTECH\t\t\t\tRank\t: 0007",
            "DAVRO Id.\t: 00004567",
        }));
        QCOMPARE(body[4], QString("Name\t\t: RAVI LAKSHMI KUMAR"));
        QCOMPARE(body.mid(body.size() - 9), QStringList({
            "DD / Cheque / UPI Details",
            "DD No. : 445566\tDD Date : 2025-06-01\tBank Details : STATE BANK\tAmount : 50000",
            "UPI No. : UPI778, UPI Date : 2025-06-02",
            "Tran Details : TXN 99881, Amount : 48500",
            "",
            "Category\t: General Merit",
            "Scholarship ?\t: Yes",
            "",
            "Staff Category ?\t: No",
        }));
        // The first body table has its heading in row 0. The documents are sorted before comparing
        // because the test does not fix their order.
        const wp::Table &t = *doc.tables(Story::Body)[0];
        QCOMPARE(t.rowCount(), 3);
        QStringList documents;
        for (int r = 1; r < t.rowCount(); ++r)
            documents << t.cellText(r, 1) + "|" + t.cellText(r, 2) + "|" + t.cellText(r, 3);
        documents.sort();
        QCOMPARE(documents, QStringList({"Admission Ticket|Yes|original seen", "Study Certificate|No|"}));
        QCOMPARE(doc.lines(Story::Footer).last(),
                 QString("Verification Details - Date : 05/06/2025 03:04:03 PM, User : VER1, Place : BENGALURU,"
                         " Comp. : 003"));

        // Print mode prints two copies and opens no preview. The saved file's manifest holds
        // encryption data, so the file is password protected.
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 2);
        QVERIFY(m_office->opened.isEmpty());
        const QString file = m_folders->programDir() + "/Document/VER-4567-123.odt";
        QCOMPARE(docs[0].savedFile, file);
        QVERIFY(DocumentFixture::savedEntry(file, "META-INF/manifest.xml").contains("encryption-data"));
    }

    // A document of the master without a description: the reprint comes after the
    // letter has printed, so it prints the row with an empty description and goes on.
    void documentWithoutADescriptionPrintsEmpty()
    {
        addCandidate({});
        // The new master document has a NULL description and order 4. Its row prints with serial
        // 1, an empty description, Yes for status D, and the remark.
        Db().execute("insert into masdoc (fdoccode, fdocdesc, forder) values ('C04', NULL, 4)");
        addChecklistRow("C04", "D", "seen");
        auto docs = reprint();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const wp::Table &t = *docs[0].document.tables(Story::Body)[0];
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.cellText(1, 0) + "|" + t.cellText(1, 1) + "|" + t.cellText(1, 2) + "|" + t.cellText(1, 3),
                 QString("1||Yes|seen"));
        QCOMPARE(m_office->printJobs.size(), 1);
        QVERIFY(QFileInfo::exists(m_folders->programDir() + "/Document/VER-4567-123.odt"));
    }

    // The later reads and the file name follow the stored ids, not the key as passed.
    void storedIdsNameTheFile()
    {
        // The candidate is stored as AB45 but called up as "ab45 ,123", in lower case with a
        // trailing space. The file is still named VER-AB45-123.
        Candidate c;
        c.examRegNo = "AB45";
        addCandidate(c);
        // The hand-inserted checklist row for AB45 is the one data row under the table heading.
        Db().execute("insert into studdoc (fappno, fexamregno, fdoccode, fstatus) values ('123', 'AB45', 'C01', 'D')");
        auto docs = reprint("ab45 ,123");
        QCOMPARE(docs.size(), size_t(1));
        QCOMPARE(docs[0].savedFile, m_folders->programDir() + "/Document/VER-AB45-123.odt");
        QCOMPARE(docs[0].document.tables(Story::Body)[0]->rowCount(), 2);
    }

    void onlyAVerifiedLiveRowOfThisType_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("earlier counselling type") << "earlier type";
        QTest::newRow("suspended") << "suspended";
        QTest::newRow("not verified") << "not verified";
        QTest::newRow("key of an empty grid row") << "empty key";
    }
    // Each case breaks one condition: the type is an earlier round, the row is suspended,
    // verification is missing, or the key is empty. Each gives the same warning, no document and
    // no print job.
    void onlyAVerifiedLiveRowOfThisType()
    {
        QFETCH(QString, change);
        Candidate c;
        if (change == "earlier type") c.counsellingType = "R0";
        if (change == "suspended") c.fsuspend = "T";
        if (change == "not verified") c.fverify = QVariant();
        addCandidate(c);
        // The key "," splits into two empty ids.
        auto docs = reprint(change == "empty key" ? "," : "4567,123");
        QVERIFY(docs.empty());
        QCOMPARE(m_rec->texts(), QStringList{"No Verified details found"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QVERIFY(m_office->printJobs.isEmpty());
    }

    void otherModesPreview()
    {
        addCandidate({});
        // "Print" with a capital letter is not treated as "print": the document is opened for
        // preview, nothing is printed and no file is saved.
        auto docs = reprint("4567,123", "Print");
        QCOMPARE(m_office->opened.size(), 1);
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(docs[0].savedFile.isEmpty());
    }
};

QTEST_MAIN(TestAdmissionReprint)
#include "test_admission_reprint.moc"
