// The provisional admission letter: its two copies, who has one, the issue stamp written
// only once page 1 has printed, duplicates, two counters at once and a lost link.
#include "AdmissionFixture.h"
#include "admission/AdmissionText.h"
#include "admission/AdmissionWrites.h"
#include "admission/ProvisionalAdmissionLetter.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include "support/StatementRecorder.h"
#include <QDate>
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

    // A fee-paid live row of an earlier counselling type: the letter prints, but only a
    // live, paid row of the current type is stamped, so he stays pending.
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
        QCOMPARE(count("select count(*) from seatallot where fadmorddate is not null"), 0);
        QCOMPARE(labels(docs[0].document), QStringList({"Candidate Copy", "University Copy"}));
    }

    // Two counters print the same candidate at once: while one prints, the other's claim
    // waits (here it gives up after a second) and the stamp is not yet visible; once the
    // first has printed, the other's letter is the duplicate.
    void twoCountersAtOnceGiveOneOriginal()
    {
        addCandidate({});
        auto other = TestDb::openExtra();
        other->execute("set session innodb_lock_wait_timeout = 1");
        bool waited = false;
        QVariant stampWhilePrinting = "not read";
        m_office->whilePrinting = [&] {
            stampWhilePrinting = value("select fadmorddate from seatallot where fappno = '123'");
            Transaction tx(*other);
            try {
                ClaimLetter(*other, {"123", "4567"});
            } catch (const DbError &e) {
                waited = e.number() == 1205;
            }
        };
        auto first = letter();
        m_office->whilePrinting = {};
        QVERIFY(waited);
        QVERIFY(!stampWhilePrinting.isValid());
        QCOMPARE(labels(first[0].document), QStringList({"Candidate Copy", "University Copy"}));
        QVERIFY(stampOf().date.isValid());

        useCounter("CLERK2", "002");
        auto second = letter();
        QCOMPARE(labels(second[0].document), QStringList({"Candidate Copy [Duplicate]", "University Copy [Duplicate]"}));
    }

    void claimRefusesOutsideATransaction()
    {
        addCandidate({});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ClaimLetter(Db(), {"123", "4567"}));
    }

    // The link goes before the claim, at the stamp after the print, or at its COMMIT (which
    // landed): one letter on paper, one stamp stored, nothing reported.
    void lostLink_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("before the claim") << "for update";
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
        auto docs = letter();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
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
