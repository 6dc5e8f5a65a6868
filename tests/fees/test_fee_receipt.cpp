// The fee receipt through the document model: its content (receipt line, keys, photo,
// the instruments closed by the amount received, the sum in words, the stamp line),
// who has one, and what preview and print do with the saved file; the desk's View.
#include "FeeFixture.h"
#include "fees/FeeReceipt.h"
#include "fees/FeeText.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace FeeFixture;
using wp::Story;

namespace {

// Drops the empty lines at the end, so comparisons ignore trailing blank lines.
QStringList trimmedLines(const wp::Document &doc, Story story)
{
    QStringList lines = doc.lines(story);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Each table row becomes its cells joined by '|'. A total row with an empty amount reads
// "||||Total|".
QStringList tableRows(const wp::Table &t)
{
    QStringList rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.cellText(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// The sentence below the table.
QString sentence(const wp::Document &doc)
{
    for (const QString &line : doc.lines(Story::Body))
        if (line.startsWith("Received the amount of Rs"))
            return line;
    return {};
}

} // namespace

class TestFeeReceipt : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<wp::RecordingOffice> m_office;

    // The program directory sits inside the temporary directory, and initTestCase points
    // ZORVE_PROGRAM_DIR at it.
    QString programDir() const { return m_dir.filePath("zorve/Exe"); }

    // The default key 10001/20001 is that of the fixture's default candidate, whose receipt shows
    // App. No. 10001.
    std::vector<BuiltDocument> generate(const QString &mode = "preview", const CandidateKey &key = {"10001", "20001"})
    {
        FeeReceipt receipt;
        return receipt.generate(mode, key);
    }
    // A paid candidate: receipt 00013 of 35000 in three instruments.
    qint64 paidCandidate(const Candidate &c = {})
    {
        Row r;
        r.frecno = "00013";
        r.frecdate = "2025-06-07 15:04:03";
        r.frecuser = "COUNSEL1";
        r.frecterm = "004";
        r.frecamount = 35000;
        const qint64 row = addAllotted(c, r);
        // 20000 + 10000 + 5000 = 35000, matching frecamount.
        addInstrument(c, "D", "445566", "2025-06-01", "STATE BANK OF INDIA", 20000);
        addInstrument(c, "Q", "112233", "2025-05-30", "CANARA BANK", 10000);
        addInstrument(c, "U", "778899", "2025-06-02", "TXN 99881", 5000);
        return row;
    }

private slots:
    void initTestCase()
    {
        // The environment variable is set before the database is opened. Below, ms.jpg goes into
        // the program directory and the candidate's photo into Photos.
        qputenv("ZORVE_PROGRAM_DIR", programDir().toLocal8Bit());
        openFreshDatabase(m_dir.filePath("zorve"));
        QDir().mkpath(programDir());
        QDir().mkpath(m_dir.filePath("zorve/Photos"));
        QImage img(40, 50, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(programDir() + "/ms.jpg", "JPG"));
        QVERIFY(img.save(m_dir.filePath("zorve/Photos/10001.jpg"), "JPG"));
    }
    void init()
    {
        resetData();
        // The round name that appears in the heading as "(First Round)".
        Run().CounsellingDesc = "First Round";
        MessageRecorder::install();
        // A recording office stands in, so the tests can check its opened and printJobs lists.
        m_office = DocumentFixture::installOffice(false);
        // Removes documents saved by an earlier test, so each test sees whether it saved one
        // itself.
        QDir(programDir() + "/Document").removeRecursively();
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void contentOfAPaidCandidate()
    {
        Candidate c;
        // The photo path is relative to the zorve directory, where initTestCase saved 10001.jpg.
        c.photoPath = "Photos/10001.jpg";
        paidCandidate(c);
        auto docs = generate();
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        // The stamp line carries today's date, not the receipt date.
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        // Rank and DAVRO Id. are zero-padded, showing 0011 and 00020001 here. The receipt date
        // 2025-06-07 shows as 07/06/2025.
        QCOMPARE(trimmedLines(doc, Story::Body), QStringList({
            "FEE RECEIPT / ACKNOWLEDGEMENT (First Round)",
            "",
            "Rec. No.\t: 00013\t\t\t\tRec. Date\t: 07/06/2025",
            "Program\t: BTECH\t\t\t\tRank No.\t: 0011",
            "App. No.\t: 10001\t\t\t\tDAVRO Id.\t: 00020001",
            "Name\t\t: ASHA LATHA RAO",
            "Date of Birth\t: 15/03/2006",
            "Category\t: GM",
            "",
            "Payment details:",
            "Sl. No.", "Instr. Type", "Instr. No.", "Date", "Bank", "Amount",
            "1", "D", "445566", "2025-06-01", "STATE BANK OF INDIA", "20000",
            "2", "Q", "112233", "2025-05-30", "CANARA BANK", "10000",
            "3", "U", "778899", "2025-06-02", "TXN 99881", "5000",
            "", "", "", "", "Total", "35000",
            "",
            "Received the amount of Rs Thirty Five Thousand  only.",
            "", "", "",
            "Date: " + today + "\t\t\t\t\t\t\tReceiver's Signature with seal"}));
        const auto tables = doc.tables(Story::Body);
        QCOMPARE(tables.size(), 1);
        // One heading row, three instruments and the total row make 5.
        QCOMPARE(tables[0]->rowCount(), 5);
        // The stored time 15:04:03 is shown in 12-hour form as 03:04:03 PM.
        QCOMPARE(trimmedLines(doc, Story::Footer), QStringList({"", "",
            "Payment Details - Date : 07/06/2025 03:04:03 PM, User : COUNSEL1, Place : BENGALURU, Comp. : 004"}));
        QVERIFY(doc.text(Story::Header).contains("DAVRO ADMISSIONS - 2025"));
        // The photo floats at 6.5 in from the left and 2 in from the top of the page.
        const auto pictures = doc.pictures();
        QCOMPARE(pictures.size(), 2);   // the logo in the header, the photo in the body
        QCOMPARE(pictures[0].story, Story::Body);
        QVERIFY(pictures[0].floating);
        // 468 pt is 6.5 in × 72, and 144 pt is 2 in × 72.
        QCOMPARE(pictures[0].leftPt, 468.0);
        QCOMPARE(pictures[0].topPt, 144.0);
        // The photo is 90 pt high and 75 pt wide.
        QCOMPARE(pictures[0].heightPt, 90.0);
        QCOMPARE(pictures[0].widthPt, 75.0);
    }

    void theSumInWords_data()
    {
        QTest::addColumn<QList<int>>("amounts");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("thirty-five thousand") << QList<int>{35000} << "Received the amount of Rs Thirty Five Thousand  only.";
        // 200 + 300 = 500. The blanks in these sentences are compared exactly as produced,
        // including the blank before Five Hundred.
        QTest::newRow("five hundred") << QList<int>{200, 300} << "Received the amount of Rs  Five Hundred only.";
        QTest::newRow("one lakh twenty-five thousand five hundred") << QList<int>{100000, 25500}
            << "Received the amount of Rs One Lakh Twenty Five Thousand Five Hundred only.";
        QTest::newRow("forty-eight thousand nine hundred ninety")
            << QList<int>{48990} << "Received the amount of Rs Fourty Eight Thousand Nine Hundred And Ninety  only.";
        // Without instruments, nothing but blanks stands between Rs and only.
        QTest::newRow("no instruments") << QList<int>{} << "Received the amount of Rs   only.";
    }
    void theSumInWords()
    {
        QFETCH(QList<int>, amounts);
        QFETCH(QString, sentence);
        Candidate c;
        addAllotted(c);
        // Each amount gets its own instrument number, 100000 + i.
        for (int i = 0; i < amounts.size(); ++i)
            addInstrument(c, "D", QString::number(100000 + i), "2025-06-01", "SBI", amounts[i]);
        auto docs = generate();
        QCOMPARE(docs.size(), size_t(1));
        // The :: reaches the helper function, which the local QString named sentence would
        // otherwise hide.
        QCOMPARE(::sentence(docs[0].document), sentence);
    }

    void beforeTheFeeIsTaken()
    {
        // Registration's instruments, no receipt yet: empty number, date, total and stamp.
        Candidate c;
        addAllotted(c);
        addInstrument(c, "D", "445566", "2025-06-01", "SBI", 45000);
        auto docs = generate();
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        QVERIFY(doc.lines(Story::Body).contains("Rec. No.\t: \t\t\t\tRec. Date\t: "));
        // With no receipt amount, the total cell stays empty, while the sentence still adds up the
        // instruments to 45000.
        QCOMPARE(tableRows(*doc.tables(Story::Body)[0]).last(), QString("||||Total|"));
        QCOMPARE(::sentence(doc), QString("Received the amount of Rs Fourty Five Thousand  only."));
        QCOMPARE(trimmedLines(doc, Story::Footer).last(),
                 QString("Payment Details - Date : , User : , Place : BENGALURU, Comp. : "));
        QCOMPARE(doc.pictures().size(), 1);   // no photo path: the logo alone
        // Without instruments: the heading row and one empty row.
        Db().execute("delete from studfee");
        docs = generate();
        QCOMPARE(tableRows(*docs[0].document.tables(Story::Body)[0]),
                 (QStringList{"Sl. No.|Instr. Type|Instr. No.|Date|Bank|Amount", "|||||"}));
    }

    void whoHasNone_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("not verified") << "fverify";
        QTest::newRow("not registered") << "fregister";
        QTest::newRow("suspended") << "fsuspend";
        QTest::newRow("row closed") << "cancelled";
        QTest::newRow("other course") << "course";
        QTest::newRow("no DAVRO Id.") << "key";
    }
    void whoHasNone()
    {
        QFETCH(QString, change);
        Candidate c;
        if (change == "fverify") c.fverify = QVariant();
        if (change == "fregister") c.fregister = QVariant();
        if (change == "fsuspend") c.fsuspend = "T";
        Row r;
        if (change == "cancelled") r.fcanceldate = "2025-06-08 10:00:00";
        if (change == "course") r.course = "MTECH";
        addAllotted(c, r);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        // For "key", the exam number is cleared before View. Otherwise the found candidate's
        // number is put back.
        d.w->text[1]->setText(change == "key" ? "" : c.examRegNo);
        d.w->text[2]->setFocus();
        d.msgs->clear();
        // cmd[2] is the desk's View.
        d.w->cmd[2]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::ReceiptNotFound});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Warning);
        // Focus goes back to text[0], the field that shows the application number.
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        QVERIFY(m_office->opened.isEmpty());
        // Nothing was saved, since the Document folder was never created.
        QVERIFY(!QDir(programDir() + "/Document").exists());
    }

    void previewAndPrintBothSave()
    {
        paidCandidate();
        // Saved as PAY-<app no>-<exam no>.odt under Document.
        const QString saved = programDir() + "/Document/PAY-10001-20001.odt";
        // View: shown and saved, not printed.
        Desk d;
        d.find("10001", "20001");
        d.msgs->clear();
        d.w->cmd[2]->click();
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(m_office->opened.size(), 1);
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(QFile::exists(saved));
        // Saved with the password to open (encrypted parts) and the password to modify.
        QVERIFY(DocumentFixture::savedEntry(saved, "META-INF/manifest.xml").contains("encryption-data"));
        QFile::remove(saved);
        // Print: page 1 once, saved, nothing shown.
        auto docs = generate("print");
        QCOMPARE(docs.size(), size_t(1));
        QCOMPARE(docs[0].savedFile, saved);
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        QCOMPARE(m_office->opened.size(), 1);
        // Another mode: saved, neither shown nor printed.
        QFile::remove(saved);
        // Modes are compared case-sensitively, so "Print" is neither preview nor print: the file
        // is saved but neither shown nor printed.
        generate("Print");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->opened.size(), 1);
    }

    void twoLiveRowsGiveOneReceipt()
    {
        Candidate c;
        addStudent(c);
        // The current row holds receipt 00021. A second live row for another round and centre
        // holds receipt 00002.
        Row current;
        current.frecno = "00021";
        current.frecdate = "2025-06-09 10:00:00";
        addRow(c, current);
        Row earlier;
        earlier.counsellingType = "R0";
        earlier.centre = "MYSURU";
        earlier.frecno = "00002";
        earlier.frecdate = "2025-05-01 10:00:00";
        addRow(c, earlier);
        // One document and one print job, with the receipt line taken from the current row: 00021
        // of 09/06/2025.
        auto docs = generate("print");
        QCOMPARE(docs.size(), size_t(1));
        QVERIFY(docs[0].document.lines(Story::Body).contains("Rec. No.\t: 00021\t\t\t\tRec. Date\t: 09/06/2025"));
        QCOMPARE(m_office->printJobs.size(), 1);
    }
};

QTEST_MAIN(TestFeeReceipt)
#include "test_fee_receipt.moc"
