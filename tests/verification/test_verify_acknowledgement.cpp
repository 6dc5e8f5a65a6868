// The verification acknowledgement through the document model: its content, who has
// one, and what preview and print do with it; and the desk's View button.
#include "VerifyFixture.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "platform/grid/SpreadGrid.h"
#include "support/DocumentFixture.h"
#include "support/TestDb.h"
#include "verification/FrmVerify.h"
#include "documents/VerificationAcknowledgement.h"
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace VerifyFixture;
using wp::Story;

namespace {

// Creates the folder first so that saving into a fresh temporary tree does not fail. A failed save
// is reported through QVERIFY, which only returns from this helper, so the calling slot carries
// on.
void writeJpeg(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(40, 50, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QVERIFY(img.save(path, "JPG"));
}

// A verified candidate as the acknowledgement tests use him.
Candidate verified()
{
    // App no. "123" and exam reg no. "4567" match generate()'s default key and the "VER-123-4567"
    // file name. In the body, rank 7 shows as "0007", the app no. as "00123" and the id as
    // "00004567". The stored "2025-06-05 15:04:03" shows in the footer as "05/06/2025 03:04:03
    // PM".
    Candidate c;
    c.appNo = "123";
    c.examRegNo = "4567";
    c.rank = 7;
    c.photoPath = "Photos/123.jpg";
    c.fverify = "T";
    c.fverifydate = "2025-06-05 15:04:03";
    c.fverifyuser = "COUNSEL1";
    c.fverifyterm = "001";
    // "Yes" prints "Scholarship ? : Yes". sparseCandidate shows that "yes" and other texts print
    // "No", so the match is exact.
    c.fph = "Yes";
    c.flowincome = "No";
    return c;
}

// Inserts one fee row for candidate 123/4567. In the expected output, type "D" gives a DD line,
// "Q" a cheque line and "U" two UPI lines.
void addInstrument(const QString &type, const QString &no, const QString &date, const QString &bank, int amount)
{
    Db().execute("insert into studfee (fregcode, fappno, fexamregno, fddtype, fddno, fdddate, fddbank, famount)"
                 " values (1, '123', '4567', ?, ?, ?, ?, ?)",
                 {type, no, date, bank, amount});
}

// Drops only the trailing empty lines, so checks that count back from the end, such as
// body.mid(body.size() - 10), do not depend on blank closing paragraphs.
QStringList trimmedLines(const wp::Document &doc, Story story)
{
    QStringList lines = doc.lines(story);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestVerifyAcknowledgement : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced in each init(), so every test starts with no recorded messages.
    std::shared_ptr<MessageRecorder> m_rec;
    std::shared_ptr<wp::RecordingOffice> m_office;

    // Exported as ZORVE_PROGRAM_DIR. The logo is read from here, and printed copies are saved
    // under its Document folder.
    QString programDir() const { return m_dir.filePath("zorve/Exe"); }

    // An empty result means generation stopped on an error (see
    // aDocumentWithoutDescriptionIsAnError).
    std::vector<BuiltDocument> generate(const QString &mode = "preview", const CandidateKey &key = {"123", "4567"})
    {
        VerificationAcknowledgement ack;
        return ack.generate(mode, key);
    }

    // The table's cells, row by row, "a|b|c|d".
    static QStringList tableRows(const wp::Table &t)
    {
        // Joining with '|' makes an empty row of the four-column checklist read "|||".
        QStringList rows;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t.columnCount(); ++c)
                cells << t.cellText(r, c);
            rows << cells.join('|');
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        // Set before anything else reads the program folder. The photo is written to zorve/Photos,
        // and the tests expect "Photos/123.jpg" to resolve there, one level above Exe.
        qputenv("ZORVE_PROGRAM_DIR", programDir().toLocal8Bit());
        openFreshDatabase(m_dir.filePath("zorve"));
        writeJpeg(programDir() + "/ms.jpg");
        writeJpeg(m_dir.filePath("zorve/Photos/123.jpg"));
    }

    void init()
    {
        resetCandidates();
        // This appears in the title as "(First Round)".
        Run().CounsellingDesc = "First Round";
        m_rec = MessageRecorder::install();
        m_office = std::make_shared<wp::RecordingOffice>();
        m_office->setConvertForReal(false);
        wp::Office::install(m_office);
        // Removed so that each test's check that nothing was saved starts from no folder.
        QDir(programDir() + "/Document").removeRecursively();
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void contentOfAVerifiedCandidate()
    {
        // C99 has no master document row, so it must not appear. "d" is not "D", so C03 must read
        // "No".
        addCandidate(verified());
        addChecklistRow("123", "4567", "C01", "D", "original seen");
        addChecklistRow("123", "4567", "C02", "N", "");
        addChecklistRow("123", "4567", "C03", "d", "copy");
        addChecklistRow("123", "4567", "C99", "D", "no master row");
        // Inserted as UPI, DD, cheque, but printed as DD, cheque, UPI. The order therefore follows
        // the type, not the insertion or the date.
        addInstrument("U", "UPI778", "2025-06-02", "TXN 99881", 1500);
        addInstrument("D", "445566", "2025-06-01", "STATE BANK", 5000);
        addInstrument("Q", "112233", "2025-05-30", "CANARA BANK", 2500);
        auto docs = generate();
        // On failure, shows the texts of any message boxes raised.
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        // The queue number is read back from seatallot rather than written into the expected text.
        const QString queue = value("select fregcode from seatallot where fappno = '123'").toString();

        // The table's paragraphs come out in the middle of the body lines.
        const QStringList body = trimmedLines(doc, Story::Body);
        QCOMPARE(body.mid(0, 9), QStringList({
            "VERIFICATION ACKNOWLEDGEMENT (First Round)",
            "Queue No. : " + queue + ", Place : BENGALURU",
            "Program\t: CSE\t\t\t\tRank\t: 0007",
            "App. No.\t: 00123\t\t\t\tDAVRO Id.\t: 00004567",
            "Name\t\t: ASHA RAO LATHA RAMESH RAO",
            "Date of Birth\t: 15/03/2006",
            "Fat. Mobile\t: 9000000001, Fat. Email: father@example.in",
            "Stud. Mobile\t: 9000000002, Stud. Email: asha@example.in",
            "",
        }));
        QCOMPARE(body[9], QString("Document details:"));
        // Title and queue line centred, bold, underlined; the fields bold and justified;
        // a 3-point spacer before the checklist.
        const auto &blocks = doc.blocks(Story::Body);
        // Block 1 is the queue line. The format reads Calibri 11, bold, underlined. Block 2 is the
        // first field line.
        QCOMPARE(blocks[1].paragraph.format.align, wp::Align::Center);
        QCOMPARE(blocks[1].paragraph.runs[0].format, (wp::CharFormat{"Calibri", 11, true, true}));
        QCOMPARE(blocks[2].paragraph.format.align, wp::Align::Justify);
        QCOMPARE(blocks[2].paragraph.runs[0].format, (wp::CharFormat{"Calibri", 11, true, false}));
        // Block 8 is the empty spacer. With no runs, only its mark format sets its height. Block 9
        // returns to 11 point.
        QCOMPARE(blocks[8].paragraph.markFormat.sizePt, 3.0);
        QCOMPARE(blocks[9].paragraph.runs[0].format.sizePt, 11.0);
        // UPI takes two lines. Category and the two flags follow after blank lines.
        QCOMPARE(body.mid(body.size() - 10), QStringList({
            "DD / Cheque / UPI Details",
            "DD No. : 445566\tDD Date : 2025-06-01\tBank Details : STATE BANK\tAmount : 5000",
            "Chq. No. : 112233\tChq. Date : 2025-05-30\tBank Details : CANARA BANK\tAmount : 2500",
            "UPI No. : UPI778, UPI Date : 2025-06-02",
            "Tran Details : TXN 99881, Amount : 1500",
            "",
            "Category\t: General Merit",
            "Scholarship ?\t: Yes",
            "",
            "Staff Category ?\t: No",
        }));

        // The checklist: only documents with a master row, "Yes" only for "D".
        const auto tables = doc.tables(Story::Body);
        // The header plus C01, C02 and C03 give four rows. The other rows are sorted below,
        // because only the serial numbers are checked for order.
        QCOMPARE(tables.size(), 1);
        const wp::Table &t = *tables[0];
        QCOMPARE(tableRows(t).first(), QString("Sl. No.|Documents|Received?|Remarks"));
        QCOMPARE(t.rowCount(), 4);
        QStringList documents;
        for (int r = 1; r < t.rowCount(); ++r) {
            QCOMPARE(t.cellText(r, 0), QString::number(r));
            documents << t.cellText(r, 1) + "|" + t.cellText(r, 2) + "|" + t.cellText(r, 3);
        }
        documents.sort();
        QCOMPARE(documents, QStringList({"Admission Ticket|Yes|original seen", "Caste Certificate|No|copy",
                                         "Study Certificate|No|"}));
        // In points: 1, 7, 0.8 and 4 inches.
        QCOMPARE(t.columnWidths(), (QList<double>{72, 504, 57.6, 288}));
        QCOMPARE(t.rowAlignment(), wp::Align::Center);
        QCOMPARE(t.cell(1, 0).valign, wp::VAlign::Center);

        // The photo floats beside the fields; the logo heads the page.
        const auto pictures = doc.pictures();
        QCOMPARE(pictures.size(), 2);
        // The photo sits at 6.5 × 72 = 468 pt from the left and 1.9 × 72 = 136.8 pt from the top.
        // The second picture is the logo in the header.
        QVERIFY(pictures[0].floating);
        QCOMPARE(pictures[0].sourcePath, m_dir.filePath("zorve/Photos/123.jpg"));
        QCOMPARE(pictures[0].leftPt, 6.5 * 72);
        QCOMPARE(pictures[0].topPt, 1.9 * 72);
        QCOMPARE(pictures[1].story, Story::Header);
        QCOMPARE(doc.tables(Story::Header)[0]->cell(0, 0).valign, wp::VAlign::Center);

        const QStringList footer = doc.lines(Story::Footer);
        QCOMPARE(footer.mid(0, 4), QStringList({"", "",
            "Candidate's Signature\tCandidate's Thumb Impression\tVerifier's Signature", ""}));
        // The date line shows the time of generation in 12-hour form, so it is matched by pattern,
        // not compared.
        QVERIFY2(QRegularExpression("^Date: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (AM|PM)$").match(footer[4]).hasMatch(),
                 qPrintable(footer[4]));
        QCOMPARE(footer.mid(5), QStringList({"",
            "Note: Candidates and parents are advised to verify the above entries. If there is any discrepancy, the"
            " same should be brought to the notice of the Verification officer / Nodal officer. No changes will be"
            " entertained at later stage.",
            "[D: Documents received]\t[N: Not Applicable]",
            "Verification Details - Date : 05/06/2025 03:04:03 PM, User : COUNSEL1, Place : BENGALURU, Comp. : 001"}));

        // Page and preview: A4 with the member's margins, shown, neither printed nor saved.
        QCOMPARE(doc.leftMarginPt(), 57.6);
        // 0.5 inch top. The left margin of 57.6 is 0.8 inch.
        QCOMPARE(doc.topMarginPt(), 36.0);
        // Preview opens exactly one document, sends no print job and leaves no Document folder.
        QCOMPARE(m_office->opened.size(), 1);
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(!QDir(programDir() + "/Document").exists());
    }

    void sparseCandidate_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("title");
        // An empty description leaves the bare title, without empty parentheses.
        QTest::newRow("no counselling description") << "" << "VERIFICATION ACKNOWLEDGEMENT";
        QTest::newRow("description") << "Second Round" << "VERIFICATION ACKNOWLEDGEMENT (Second Round)";
    }
    // No checklist, no instruments, no category row, no photo file, flags not "Yes".
    void sparseCandidate()
    {
        QFETCH(QString, desc);
        QFETCH(QString, title);
        Run().CounsellingDesc = desc;
        Candidate c = verified();
        // No category row exists for "XX", so the Category line is left out.
        c.category = "XX";
        // No file exists at this path, so no photo picture is added.
        c.photoPath = "Photos/missing.jpg";
        c.fph = "yes";
        c.flowincome = "T";
        addCandidate(c);
        auto docs = generate();
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        const QStringList body = trimmedLines(doc, Story::Body);
        QCOMPARE(body.first(), title);
        QVERIFY(!body.contains("DD / Cheque / UPI Details"));
        QCOMPARE(body.mid(body.size() - 3), QStringList({"Scholarship ?\t: No", "", "Staff Category ?\t: No"}));
        QVERIFY(!body.join('\n').contains("Category\t:"));
        const wp::Table &t = *doc.tables(Story::Body)[0];
        // With no checklist rows, the table still has its header and one empty row.
        QCOMPARE(tableRows(t), QStringList({"Sl. No.|Documents|Received?|Remarks", "|||"}));
        QCOMPARE(doc.pictures().size(), 1);   // the logo only
    }

    void onlyAVerifiedCandidateHasOne_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("registered, not verified") << "not verified";
        QTest::newRow("suspended") << "suspended";
        QTest::newRow("registration closed") << "closed";
        QTest::newRow("earlier counselling type only") << "earlier type";
        // The keys stay blank, and the desk must still answer with the same warning.
        QTest::newRow("empty keys") << "empty keys";
    }
    void onlyAVerifiedCandidateHasOne()
    {
        QFETCH(QString, change);
        Candidate c = verified();
        // An empty QVariant stores the flag as null.
        if (change == "not verified") c.fverify = QVariant();
        if (change == "suspended") c.fsuspend = "T";
        if (change == "closed") c.fcanceldate = "2025-06-06 10:00:00";
        if (change == "earlier type") c.counsellingType = "R0";
        addCandidate(c);
        auto desk = openDesk();
        // Moving focus to the name with empty keys runs no lookup. The keys set afterwards with
        // setText run none either, so View works from the raw box texts.
        desk->text[2]->setFocus();   // no lookup: the keys are only filled in
        // Clears anything raised while the desk opened.
        m_rec->clear();
        if (change != "empty keys") {
            desk->text[0]->setText("123");
            desk->text[1]->setText("4567");
        }
        // cmd[2] is View.
        desk->cmd[2]->click();
        QCOMPARE(m_rec->texts(), QStringList{"No Verified details found"});
        // A warning with an empty title, after which focus goes back to the application number and
        // nothing opens.
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(m_rec->boxes[0].title, QString());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QVERIFY(m_office->opened.isEmpty());
    }

    void viewShowsTheLookedUpCandidate()
    {
        addCandidate(verified());
        auto desk = openDeskFor(verified());
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        // Focus is set on View first, so the test shows that focus moves to the name box after
        // viewing.
        desk->cmd[2]->setFocus();
        desk->cmd[2]->click();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(m_office->opened.size(), 1);
        QVERIFY(m_office->opened[0].contains("VER-123-4567"));
        QCOMPARE(QApplication::focusWidget(), desk->text[2]);
    }

    void printAndOtherModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("printed");
        QTest::newRow("print") << "print" << true;
        QTest::newRow("preview") << "preview" << false;
        // The mode is compared exactly: "Print" behaves as preview.
        QTest::newRow("any other text") << "Print" << false;
    }
    void printAndOtherModes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, printed);
        addCandidate(verified());
        auto docs = generate(mode);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(docs.size(), size_t(1));
        const QString file = programDir() + "/Document/VER-123-4567.odt";
        if (printed) {
            QCOMPARE(m_office->printJobs.size(), 1);
            // Printing sends one job of two copies, opens nothing and keeps a saved copy under
            // Document.
            QCOMPARE(m_office->printJobs[0].copies, 2);
            QVERIFY(m_office->opened.isEmpty());
            QCOMPARE(docs[0].savedFile, file);
            QVERIFY(QFileInfo::exists(file));
            // The saved acknowledgement opens only with the password: its parts are encrypted.
            const QByteArray manifest = DocumentFixture::savedEntry(file, "META-INF/manifest.xml");
            const int content = manifest.indexOf("manifest:full-path=\"content.xml\"");
            QVERIFY(content >= 0);
            const int next = manifest.indexOf("</manifest:file-entry>", content);
            QVERIFY(manifest.mid(content, next - content).contains("encryption-data"));
        } else {
            QVERIFY(m_office->printJobs.isEmpty());
            QCOMPARE(m_office->opened.size(), 1);
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    void aDocumentWithoutDescriptionIsAnError()
    {
        addCandidate(verified());
        // C02's description is nulled, then C02 is listed so the generator meets the null.
        Db().execute("update masdoc set fdocdesc = null where fdoccode = 'C02'");
        addChecklistRow("123", "4567", "C02", "D", "");
        auto docs = generate();
        QCOMPARE(m_rec->boxes.size(), 1);
        // No icon, the text "94, Invalid use of Null", and no document produced.
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::None);
        QCOMPARE(m_rec->lastText(), QString("94, Invalid use of Null"));   // its own number
        QVERIFY(docs.empty());
    }
};

// Creates the application and runs each private slot, with init() before every test.
QTEST_MAIN(TestVerifyAcknowledgement)
#include "test_verify_acknowledgement.moc"
