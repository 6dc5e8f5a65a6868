// The provisional admission letter: its two copies, who has one, a letter for each live
// paid seat issued on its own row, the issue stamp written only once page 1 has printed,
// duplicates, two counters at once, other counters' work going on while a letter prints,
// and a lost link.
#include "AdmissionFixture.h"
#include "admission/AdmissionText.h"
#include "admission/AdmissionWrites.h"
#include "admission/ProvisionalAdmissionLetter.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "fees/FeeWrites.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include "support/StatementRecorder.h"
#include <QDate>
#include <QElapsedTimer>
#include <atomic>
#include <thread>
#include <QDir>
#include <QGuiApplication>
#include <QtTest>

using namespace AdmissionFixture;
using wp::Story;

namespace {

const QString Today = QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));

QString admissionSentence(const QString &honorific, const QString &relation, const QString &programPart)
{
    return honorific + " RAVI " + relation +
           " KUMAR, DAVRO Application No. 4567, DAVRO Rank No. 00007 has been provisionally selected for"
           " admission to the" + programPart + " for the academic year 2025-26 under GM category at RV COLLEGE OF"
           " ENGINEERING a constituent college of Darnic (Deemed to be University), Tellmora in the In-person"
           " Counselling held on 2025-06-06 11:22:33.";
}

const QString FeeSentence =
    "He/She should submit the documents required for admission, settle the prescribed fee for the first year and"
    " get himself/herself admitted to the program. Received a sum of Rs. 98500 towards the Tuition fee for the"
    " first year.";

} // namespace

class TestAdmissionLetter : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentFixture::Folders> m_folders;
    std::shared_ptr<MessageRecorder> m_rec;
    std::shared_ptr<PrintingOffice> m_office;

    QString savedFile() const { return m_folders->programDir() + "/Document/ORD-123-4567.odt"; }

    std::vector<BuiltDocument> letter(const QString &mode = "print", const CandidateKey &key = {"123", "4567"})
    {
        ProvisionalAdmissionLetter l;
        return l.generate(mode, key);
    }

    // The labels of the two copies (the last paragraph with text in each banner).
    static QStringList labels(const wp::Document &doc)
    {
        QStringList out;
        for (const wp::Table *t : doc.tables(Story::Body)) {
            QStringList lines = t->cellText(0, 0).split('\n');
            lines.removeAll(QString());
            out << lines.last();
        }
        return out;
    }

    void useCounter(const QString &user, const QString &terminal)
    {
        Run().LoginUser = user;
        Run().TerminalCode = terminal;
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
        useCounter("CLERK1", "001");
        Run().CounsellingType = "R1";
        m_folders->writeLogo();
        m_folders->removeDocumentFolder();
        m_rec = MessageRecorder::install();
        m_office = installPrintingOffice();
    }
    void cleanup()
    {
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
        ProvisionalAdmissionLetter::setClaimWaitSeconds(20);
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void firstPrintIssuesTheLetter()
    {
        addCandidate({});
        const QString before = value("select now()").toString();
        auto docs = letter();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;

        // Two copies on one page, page 1 printed once, saved with both passwords.
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        QVERIFY(m_office->opened.isEmpty());
        QCOMPARE(docs[0].savedFile, savedFile());
        QVERIFY(QFileInfo::exists(savedFile()));
        QVERIFY(DocumentFixture::savedEntry(savedFile(), "META-INF/manifest.xml").contains("encryption-data"));

        // Stamped by this counter, after the print.
        const Stamp stamp = stampOf();
        QVERIFY(stamp.date.isValid());
        QVERIFY2(stamp.date.toString() >= before, qPrintable(stamp.date.toString() + " / " + before));
        QCOMPARE(stamp.user.toString(), QString("CLERK1"));
        QCOMPARE(stamp.terminal.toString(), QString("001"));

        QCOMPARE(labels(doc), QStringList({"Candidate Copy", "University Copy"}));
        const auto tables = doc.tables(Story::Body);
        QCOMPARE(tables.size(), 2);
        for (int n = 0; n < 2; ++n) {
            const wp::Table &t = *tables[n];
            QCOMPARE(t.rowCount(), 2);
            QCOMPARE(t.columnCount(), 1);
            QCOMPARE(t.rowAlignment(), wp::Align::Center);
            QCOMPARE(t.columnWidth(0), 13 * 72.0);
            for (int r = 0; r < 2; ++r)
                QCOMPARE(t.cell(r, 0).borders, (wp::CellBorders{wp::LineStyle::Single, wp::LineStyle::Single,
                                                                 wp::LineStyle::Single, wp::LineStyle::Single}));
            QCOMPARE(t.cellText(0, 0), QString("\n\nDAVRO ADMISSIONS - 2025\nPROVISIONAL ADMISSION LETTER\n") +
                                           labels(doc)[n] + "\n");
            const QString signature = n == 0 ? "Date: " + Today + "\t\t\t\t\t\t\t\tFor Admission Committee"
                                             : "Date: " + Today + "\t\t\tCandidate Signature\t\t\tFor Admission Committee";
            QCOMPARE(t.cellText(1, 0),
                     admissionSentence("Sri", "S/o", " 4 Year B.Tech Program in Computer Science and Engineering") +
                         "\n" + FeeSentence + "\n\n\n\n" + signature);
        }

        // Bold where the letter names the candidate, his seat and the sum; Roboto.
        const wp::Paragraph &sentence = tables[0]->cell(1, 0).paragraphs[0];
        QStringList boldPieces;
        for (const wp::Run &run : sentence.runs) {
            QCOMPARE(run.format.fontName, QString("Roboto"));
            if (run.format.bold)
                boldPieces << run.text;
        }
        QCOMPARE(boldPieces, QStringList({"RAVI S/o KUMAR", "4567", "00007",
                                          " 4 Year B.Tech Program in Computer Science and Engineering",
                                          "GM category at RV COLLEGE OF ENGINEERING", "2025-06-06 11:22:33."}));
        QCOMPARE(sentence.format.align, wp::Align::Justify);
        QCOMPARE(sentence.format.lineSpacing, 1.5);
        QCOMPARE(sentence.runs[0].format.sizePt, 10.0);

        // The logo heads each copy; the photo floats beside each, from the page's edges.
        const auto pictures = doc.pictures();
        QCOMPARE(pictures.size(), 4);
        QStringList placed;
        for (const wp::PictureInfo &p : pictures)
            placed << QString("%1 %2x%3 at %4,%5").arg(p.floating ? "photo" : "logo").arg(p.widthPt).arg(p.heightPt)
                          .arg(p.leftPt).arg(p.topPt);
        QCOMPARE(placed, QStringList({"logo 129.6x36 at 0,0", "photo 60x65 at 468,57.6", "logo 129.6x36 at 0,0",
                                      "photo 60x65 at 468,439.2"}));
        QCOMPARE(doc.leftMarginPt(), 36.0);
        QCOMPARE(doc.topMarginPt(), 28.8);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void reprintIsMarkedAndRenewsTheStamp()
    {
        addCandidate({});
        letter();
        const Stamp first = stampOf();
        QTest::qWait(1100);   // the second stamp is a later second
        useCounter("CLERK2", "002");
        auto docs = letter();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
        const Stamp second = stampOf();
        QVERIFY(second.date.toString() > first.date.toString());
        QCOMPARE(second.user.toString(), QString("CLERK2"));
        QCOMPARE(second.terminal.toString(), QString("002"));
        QCOMPARE(m_office->printJobs.size(), 2);
        QVERIFY(QFileInfo::exists(savedFile()));
    }

    void genderWording_data()
    {
        QTest::addColumn<QVariant>("gender");
        QTest::addColumn<QString>("honorific");
        QTest::addColumn<QString>("relation");
        QTest::newRow("Male") << QVariant("Male") << "Sri" << "S/o";
        QTest::newRow("Female") << QVariant("Female") << "Kum" << "D/o";
        QTest::newRow("Transgender") << QVariant("Transgender") << "Kum" << "D/o";
        QTest::newRow("MALE") << QVariant("MALE") << "Kum" << "D/o";
        QTest::newRow("male") << QVariant("male") << "Kum" << "D/o";
        QTest::newRow("empty") << QVariant("") << "Kum" << "D/o";
        QTest::newRow("null") << QVariant() << "Kum" << "D/o";
    }
    void genderWording()
    {
        QFETCH(QVariant, gender);
        QFETCH(QString, honorific);
        QFETCH(QString, relation);
        Candidate c;
        c.gender = gender;
        addCandidate(c);
        auto docs = letter("preview");
        QCOMPARE(docs.size(), size_t(1));
        for (const wp::Table *t : docs[0].document.tables(Story::Body))
            QVERIFY(t->cellText(1, 0).startsWith(honorific + " RAVI " + relation + " KUMAR, "));
    }

    // Without the logo: no logo and no headings, the first label not bold; without the
    // photo file: no photo; without a subject row: no program in the sentence.
    void missingLogoPhotoAndProgram()
    {
        Candidate c;
        c.photo = "photos/missing.jpg";
        c.program = "XYZ";
        addCandidate(c);
        m_folders->removeLogo();
        auto docs = letter();
        QVERIFY(m_rec->boxes.isEmpty());
        const wp::Document &doc = docs[0].document;
        QVERIFY(doc.pictures().isEmpty());
        const auto tables = doc.tables(Story::Body);
        QCOMPARE(tables[0]->cellText(0, 0), QString("Candidate Copy\n"));
        QCOMPARE(tables[1]->cellText(0, 0), QString("University Copy\n"));
        QVERIFY(!tables[0]->cell(0, 0).paragraphs[0].runs[0].format.bold);
        QVERIFY(tables[0]->cellText(1, 0).startsWith(admissionSentence("Sri", "S/o", "")));
        QCOMPARE(m_office->printJobs.size(), 1);
        QVERIFY(stampOf().date.isValid());
    }

    void noLetterRow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("key of an empty grid row") << "empty key";
        QTest::newRow("fee receipt deleted") << "no receipt";
        QTest::newRow("seat not allotted") << "not allotted";
        QTest::newRow("registration closed") << "closed";
        QTest::newRow("college without a row") << "unknown college";
    }
    void noLetterRow()
    {
        QFETCH(QString, change);
        Candidate c;
        if (change == "no receipt") c.frecno = c.frecdate = QVariant();
        if (change == "not allotted") c.fallotdate = c.frecno = c.frecdate = QVariant();
        if (change == "closed") c.fcanceldate = "2025-06-08 10:00:00";
        if (change == "unknown college") c.college = "C999";
        addCandidate(c);
        auto docs = letter("print", change == "empty key" ? CandidateKey{} : CandidateKey{"123", "4567"});
        QVERIFY(docs.empty());
        QCOMPARE(m_rec->texts(), QStringList{"Fee details not found"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(!QFileInfo::exists(savedFile()));
        QCOMPARE(count("select count(*) from seatallot where fadmorddate is not null"), 0);
    }

    // The stamp follows the print: a print that fails leaves the candidate pending and
    // nothing saved.
    void failedPrintLeavesHimPending()
    {
        addCandidate({});
        m_office->printer.clear();   // no default printer
        auto docs = letter();
        QCOMPARE(m_rec->boxes.size(), 1);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::None);
        QVERIFY2(m_rec->lastText().contains("No default printer"), qPrintable(m_rec->lastText()));
        QVERIFY(docs.empty() || !docs[0].printed);
        QVERIFY(!stampOf().date.isValid());
        QVERIFY(!QFileInfo::exists(savedFile()));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!Db().inTransaction());

        // Printed later, it is an original.
        m_office->printer = "Counter-Printer";
        m_rec->clear();
        docs = letter();
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QVERIFY(stampOf().date.isValid());
    }

    void otherModesNeitherPrintNorStamp_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("preview") << "preview" << true;
        QTest::newRow("any other text") << "Print" << false;
    }
    void otherModesNeitherPrintNorStamp()
    {
        QFETCH(QString, mode);
        QFETCH(bool, shown);
        addCandidate({});
        auto docs = letter(mode);
        QVERIFY(m_rec->boxes.isEmpty());
        QVERIFY(m_office->printJobs.isEmpty());
        QCOMPARE(m_office->opened.size(), shown ? 1 : 0);
        QVERIFY(QFileInfo::exists(savedFile()));
        QVERIFY(!stampOf().date.isValid());
    }

    // A fee-paid live row of an earlier counselling type: its letter is issued on that
    // row, so he moves to the issued list and a reprint is marked; a live row of this
    // type without a receipt has no letter and no stamp.
    void rowOfAnotherCounsellingType()
    {
        Candidate c;
        c.counsellingType = "R0";
        addCandidate(c);
        // An earlier registration of this type, closed with its seat and receipt.
        Db().execute("insert into seatallot (fappno, fexamregno, fmainsub, fcountype, fcollcode, fallotdate, frecno,"
                     " frecdate, fcanceldate) values ('123', '4567', 'BTECH', 'R1', 'C001', '2025-06-01 10:00:00',"
                     " '00001', '2025-06-01 11:00:00', '2025-06-02 10:00:00')");
        // ... and a live one of this type, allotted but not paid yet.
        Db().execute("insert into seatallot (fappno, fexamregno, fmainsub, fcountype, fcollcode, fallotdate)"
                     " values ('123', '4567', 'BTECH', 'R1', 'C001', '2025-06-09 10:00:00')");
        auto docs = letter();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QCOMPARE(count("select count(*) from seatallot where fadmorddate is not null"), 1);
        QCOMPARE(stampOf("123", "R0").user.toString(), QString("CLERK1"));

        docs = letter();
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
        QCOMPARE(count("select count(*) from seatallot where fadmorddate is not null"), 1);
    }

    // Two live paid seats: an earlier one of another counselling type at another centre,
    // and this type's. One press prints both letters, each issued on the row it was
    // printed from; the saved file holds both, each on a page of its own; a reprint
    // marks both.
    void twoLivePaidSeatsGiveTwoLettersEachIssuedOnItsRow()
    {
        Candidate earlier;
        earlier.counsellingType = "R0";
        earlier.centre = "MYSURU";
        earlier.program = "ECE";
        earlier.frecno = "00011";
        addCandidate(earlier);
        addRow(Candidate{});
        auto docs = letter();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(2));
        QCOMPARE(m_office->printJobs.size(), 2);
        QVERIFY(docs[0].document.text(Story::Body).contains(" 4 Year B.Tech Program in Electronics for"));
        QVERIFY(docs[1].document.text(Story::Body).contains(" Program in Computer Science and Engineering for"));
        for (const BuiltDocument &d : docs)
            QCOMPARE(labels(d.document), QStringList({"Candidate Copy", "University Copy"}));
        for (const QString type : {"R0", "R1"}) {
            const Stamp s = stampOf("123", type);
            QVERIFY2(s.date.isValid(), qPrintable(type));
            QCOMPARE(s.user.toString(), QString("CLERK1"));
        }

        const QByteArray content = DocumentFixture::openedEntry(savedFile(), "content.xml", DocumentOpenPassword);
        QVERIFY(!content.isEmpty());
        QCOMPARE(content.count("Candidate Copy"), 2);
        QCOMPARE(content.count(" 4 Year B.Tech Program in Electronics"), 2);
        QCOMPARE(content.count(" 4 Year B.Tech Program in Computer Science and Engineering"), 2);
        QVERIFY(content.indexOf("Electronics") < content.indexOf("Computer Science"));
        QCOMPARE(content.count("fo:break-after=\"page\""), 1);
        // Each letter's photos stand on its own page.
        QCOMPARE(content.count("text:anchor-page-number=\"1\""), 2);
        QCOMPARE(content.count("text:anchor-page-number=\"2\""), 2);

        useCounter("CLERK2", "002");
        docs = letter();
        QCOMPARE(docs.size(), size_t(2));
        for (const BuiltDocument &d : docs)
            QCOMPARE(labels(d.document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
        for (const QString type : {"R0", "R1"})
            QCOMPARE(stampOf("123", type).user.toString(), QString("CLERK2"));
    }

    // The second letter of a press fails at the printer: the first stays issued and
    // saved, the second pending; the next press prints the second as an original.
    void aFailedSecondPrintLeavesItsRowPending()
    {
        Candidate earlier;
        earlier.counsellingType = "R0";
        earlier.program = "ECE";
        earlier.frecno = "00011";
        addCandidate(earlier);
        addRow(Candidate{});
        m_office->whilePrinting = [this] {
            if (m_office->printJobs.size() == 2)
                throw wp::DocumentError("The printer is out of paper.");
        };
        letter();
        m_office->whilePrinting = {};
        QCOMPARE(m_rec->texts(), QStringList{"-1, The printer is out of paper."});
        QVERIFY(stampOf("123", "R0").date.isValid());
        QVERIFY(!stampOf("123", "R1").date.isValid());
        const QByteArray content = DocumentFixture::openedEntry(savedFile(), "content.xml", DocumentOpenPassword);
        QCOMPARE(content.count("Candidate Copy"), 1);
        QVERIFY(content.contains("Electronics"));

        auto docs = letter();
        QCOMPARE(docs.size(), size_t(2));
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
        QCOMPARE(labels(docs[1].document), QStringList({"Candidate Copy", "University Copy"}));
        QVERIFY(stampOf("123", "R1").date.isValid());
    }

    // Two counters print the same candidate at once: while one prints, the other's claim
    // waits (here it gives up after a second) and the stamp is not yet visible; once the
    // first has printed, the claim is free and the other's letter is the duplicate.
    void twoCountersAtOnceGiveOneOriginal()
    {
        addCandidate({});
        const qint64 row = rowCodeOf();
        auto other = TestDb::openExtra();
        bool otherClaimed = true;
        qint64 waitedMs = 0;
        QVariant stampWhilePrinting = "not read";
        m_office->whilePrinting = [&] {
            stampWhilePrinting = value("select fadmorddate from seatallot where fappno = '123'");
            QElapsedTimer waited;
            waited.start();
            otherClaimed = ClaimLetterRow(*other, row, 1);
            waitedMs = waited.elapsed();
        };
        auto first = letter();
        m_office->whilePrinting = {};
        QVERIFY(!otherClaimed);
        QVERIFY2(waitedMs >= 900, qPrintable(QString::number(waitedMs)));
        QVERIFY(!stampWhilePrinting.isValid());
        QCOMPARE(labels(first[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QVERIFY(stampOf().date.isValid());

        QVERIFY(ClaimLetterRow(*other, row, 0));
        ReleaseLetterRow(*other, row);
        useCounter("CLERK2", "002");
        auto second = letter();
        QCOMPARE(labels(second[0].document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
    }

    // Two counters print two candidates' letters at once: each claim is named after its
    // own row, so neither waits for the other. The other counter is printing 124's
    // letter while this one prints 123's; while 123's is at the printer, the other
    // starts on 124's again and gets its claim without a wait.
    void twoCandidatesLettersDoNotWaitOnEachOther()
    {
        addCandidate({});
        Candidate next;
        next.appNo = "124";
        next.examRegNo = "4568";
        next.rank = 8;
        next.frecno = "00043";
        addCandidate(next);
        const qint64 theirs = rowCodeOf("124");
        QVERIFY(theirs != rowCodeOf());
        auto other = TestDb::openExtra();
        QVERIFY(ClaimLetterRow(*other, theirs, 0));
        bool theirsClaimedMeanwhile = false;
        m_office->whilePrinting = [&] {
            ReleaseLetterRow(*other, theirs);
            theirsClaimedMeanwhile = ClaimLetterRow(*other, theirs, 0);
        };
        // Were the claims to share a name, this print would wait for 124's: the wait is
        // shortened so that such a fault fails in a second instead of twenty.
        ProvisionalAdmissionLetter::setClaimWaitSeconds(1);
        auto docs = letter();
        ProvisionalAdmissionLetter::setClaimWaitSeconds(20);
        m_office->whilePrinting = {};
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QVERIFY(stampOf().date.isValid());
        QVERIFY(theirsClaimedMeanwhile);
        QVERIFY(!stampOf("124").date.isValid());
    }

    // A counter that holds the letter longer than this one waits: this one says so and
    // neither prints nor stamps.
    void aLetterHeldAtAnotherCounterIsNotPrinted()
    {
        addCandidate({});
        auto other = TestDb::openExtra();
        QVERIFY(ClaimLetterRow(*other, rowCodeOf(), 0));
        ProvisionalAdmissionLetter::setClaimWaitSeconds(1);
        auto docs = letter();
        ProvisionalAdmissionLetter::setClaimWaitSeconds(20);
        QCOMPARE(m_rec->texts(), QStringList{"1205, " + AdmissionText::LetterBeingPrinted});
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(!stampOf().date.isValid());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Every way out of a print lets its claims go.
    void claimsAreLetGo_data()
    {
        QTest::addColumn<bool>("printerSet");
        QTest::newRow("printed") << true;
        QTest::newRow("print failed") << false;
    }
    void claimsAreLetGo()
    {
        QFETCH(bool, printerSet);
        addCandidate({});
        if (!printerSet)
            m_office->printer.clear();
        letter();
        QCOMPARE(m_office->printJobs.size(), printerSet ? 1 : 0);
        auto other = TestDb::openExtra();
        QVERIFY(ClaimLetterRow(*other, rowCodeOf(), 0));
    }

    // While a letter is converted and printed no row is held: an ADMIN takes the same
    // candidate's fee again and another candidate's receipt is drawn at other counters
    // meanwhile, neither waiting; the letter then stamps its row.
    void otherCountersGoOnWhileALetterPrints()
    {
        addCandidate({});
        Candidate next;
        next.appNo = "124";
        next.examRegNo = "4568";
        next.rank = 8;
        next.frecno = next.frecdate = QVariant();
        addCandidate(next);
        auto request = [](const QString &appNo, const QString &examRegNo, const QString &number) {
            FeeRequest r;
            r.key = {appNo, examRegNo};
            r.total = 98500;
            Instrument in;
            in.row = 1;
            in.type = "D";
            in.number = number;
            in.date = "2025-06-10";
            in.bank = "SBI";
            in.amount = 98500;
            r.instruments.rows = {in};
            return r;
        };
        auto retaker = TestDb::openExtra();
        auto cashier = TestDb::openExtra();
        // Were the letter to hold his rows, the ADMIN would wait on them with the receipt
        // counter locked, longer than the other counter waits for the counter.
        retaker->execute("set session innodb_lock_wait_timeout = 5");
        cashier->execute("set session innodb_lock_wait_timeout = 1");

        FeeOutcome retaken, drawn;
        QString retakeError, drawError;
        int printingWhileTheyRan = -1;
        QVariant stampWhilePrinting = "not read";
        m_office->whilePrinting = [&] {
            printingWhileTheyRan = m_office->printJobs.size();
            stampWhilePrinting = value("select fadmorddate from seatallot where fappno = '123'");
            const QString clerk = Run().LoginUser;
            Run().LoginUser = "ADMIN";
            std::atomic<bool> adminDone = false;
            std::thread admin([&] {
                try {
                    SubmitFee(*retaker, request("123", "4567", "700001"), retaken);
                } catch (const DbError &e) {
                    retakeError = e.description();
                }
                adminDone = true;
            });
            // The ADMIN's step is done, or waits on a lock.
            QElapsedTimer t;
            t.start();
            while (!adminDone && t.elapsed() < 1500 &&
                   count("select count(*) from information_schema.innodb_trx where trx_state = 'LOCK WAIT'") == 0)
                QTest::qSleep(20);
            try {
                SubmitFee(*cashier, request("124", "4568", "700002"), drawn);
            } catch (const DbError &e) {
                drawError = e.description();
            }
            admin.join();
            Run().LoginUser = clerk;
        };
        auto docs = letter();
        m_office->whilePrinting = {};

        QCOMPARE(printingWhileTheyRan, 1);   // the letter was on its way to the printer
        QVERIFY(!stampWhilePrinting.isValid());
        QVERIFY2(retakeError.isEmpty(), qPrintable(retakeError));
        QVERIFY2(drawError.isEmpty(), qPrintable(drawError));
        QCOMPARE(int(retaken.kind), int(FeeOutcome::Kind::Paid));
        QVERIFY(retaken.retaking);
        QCOMPARE(int(drawn.kind), int(FeeOutcome::Kind::Paid));
        QCOMPARE(value("select frecno from seatallot where fappno = '123'").toString(), retaken.receiptNumber);
        QCOMPARE(value("select frecno from seatallot where fappno = '124'").toString(), drawn.receiptNumber);

        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QCOMPARE(stampOf().user.toString(), QString("CLERK1"));
    }

    // The link goes before the claim, at the stamp after the print, or at its COMMIT (which
    // landed): one letter on paper, one stamp stored, nothing reported.
    void lostLink_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("before the claim") << "get_lock";
        QTest::newRow("at the stamp") << "update seatallot set fadmorddate";
        QTest::newRow("at the commit, landed") << "after commit";
    }
    void lostLink()
    {
        QFETCH(QString, where);
        addCandidate({});
        if (where == "after commit") {
            DbConnection::setAfterCommitHook([](DbConnection &) {
                DbConnection::setAfterCommitHook({});
                throw DbError(2013, "08S01", "Lost connection to server during query");
            });
        } else {
            TestDb::cutLinkBefore(where);
        }
        const QString link = Db().query("select connection_id()").text(0);
        auto docs = letter();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QVERIFY(Db().query("select connection_id()").text(0) != link);   // the link did go
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
        const Stamp stamp = stampOf();
        QVERIFY(stamp.date.isValid());
        QCOMPARE(stamp.user.toString(), QString("CLERK1"));
        QVERIFY(QFileInfo::exists(savedFile()));
    }

    // The link goes right after the stamp's COMMIT landed: the step looks, finds its
    // stamp and writes none again.
    void aStampThatLandedIsNotWrittenAgain()
    {
        addCandidate({});
        TestDb::cutLinkAfterCommit();
        StatementRecorder::recordStatements();
        letter();
        QCOMPARE(TestDb::cutsFired(), 1);
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(StatementRecorder::countContaining("update seatallot set fadmorddate"), 1);
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(stampOf().user.toString(), QString("CLERK1"));
    }
};

QTEST_MAIN(TestAdmissionLetter)
#include "test_admission_letter.moc"
