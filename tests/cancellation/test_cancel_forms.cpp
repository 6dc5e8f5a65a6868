// The seat cancellation and surrender forms: their content, which row and candidate
// they are made for, the saved file, the modes; and the desk's offer after Update.
#include "CancelFixture.h"
#include "cancellation/CancelText.h"
#include "cancellation/ClosingForm.h"
#include "cancellation/FrmCancel.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace CancelFixture;
using wp::Story;

namespace {

// Removes only the empty lines at the end, so the empty lines inside the story are still compared.
QStringList trimmedLines(const wp::Document &doc, Story story)
{
    QStringList lines = doc.lines(story);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The C locale keeps the date digits and order the same on any system, in the day/month/year form
// of the form's date line.
QString today() { return QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")); }

// A candidate whose seat was cancelled on 7 June 2025 at 3:04:05 pm.
Candidate cancelled()
{
    Candidate c;
    c.appNo = "42";
    c.examRegNo = "4567";
    c.rank = 7;
    c.gender = "Female";
    c.allot();
    // Clears the registration, verification, college and fee fields that allot() set, then marks
    // the row suspended and gives it its cancellation stamps.
    c.fregister = c.fverify = c.fcollcode = c.ffeepaid = QVariant();
    c.fsuspend = "T";
    c.fcanceldate = "2025-06-07 15:04:05";
    c.fcanceluser = "ADMIN";
    c.fcancelterm = "001";
    c.fcancelremarks = "moved";
    return c;
}

Candidate surrendered()
{
    Candidate c = cancelled();
    // Clears the seat and receipt fields too, so the surrender form has no seat to print.
    c.fsubcode = c.fallotcoll = c.fallotcat = c.freserve = c.fshift = QVariant();
    c.fallotno = c.fallotdate = c.frecno = c.frecdate = c.frecamount = QVariant();
    return c;
}

// %1 is the Program value. The cancellation form puts the seat's subject there and the surrender
// form puts the candidate's course. The rank is padded to 4 digits, the application number to 5
// and the registration number to 8, so 7, 42 and 4567 read 0007, 00042 and 00004567.
const QString CandidateLines =
    "Candidate Details\n"
    "Program\t\t\t: %1\t\t\tRank No.\t\t: 0007\n"
    "App. No.\t\t: 00042\t\t\tDAVRO Id.\t\t: 00004567\n"
    "Name\t\t\t: ASHA RAO LATHA RAMESH RAO\n"
    "Date of Birth\t\t: 15/03/2006\n";

} // namespace

class TestCancelForms : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<MessageRecorder> m_rec;
    std::shared_ptr<wp::RecordingOffice> m_office;

    // The program directory is inside the temporary folder; initTestCase passes it to the code
    // under test through an environment variable.
    QString programDir() const { return m_dir.filePath("zorve/bin"); }
    QString documents() const { return programDir() + "/Document"; }

    // A new form is built on each call. The default key is the application number and registration
    // number of cancelled().
    template <class Form>
    std::vector<BuiltDocument> generate(const QString &mode = "preview", const CandidateKey &key = {"42", "4567"})
    {
        Form form;
        return form.generate(mode, key);
    }

private slots:
    void initTestCase()
    {
        qputenv("ZORVE_PROGRAM_DIR", programDir().toLocal8Bit());
        openFreshDatabase(m_dir.path());
    }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        m_office = std::make_shared<wp::RecordingOffice>();
        // The office only records conversions and does not run them, so conversions can be counted
        // without any real conversion.
        m_office->setConvertForReal(false);
        wp::Office::install(m_office);
        // Removing the document folder lets the tests check whether a form creates it.
        QDir(documents()).removeRecursively();
        QDir().mkpath(programDir());
        QImage logo(45, 45, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // The header's logo is read from ms.jpg in the program directory, so it must exist before
        // any form is built.
        QVERIFY(logo.save(programDir() + "/ms.jpg", "JPG"));
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void cancellationFormContent()
    {
        addCandidate(cancelled());
        auto docs = generate<SeatCancellationForm>();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        QCOMPARE(trimmedLines(doc, Story::Header).mid(0, 2),
                 QStringList({"DARNIC DEEMED TO BE UNIVERSITY", "Hosur Road, Bengaluru - 560029"}));
        // Exactly one picture is expected, the header logo; no candidate photo is placed in the
        // form.
        QCOMPARE(doc.pictures().size(), 1);   // the logo, no photo
        QCOMPARE(trimmedLines(doc, Story::Body).join('\n'),
                 "SEAT CANCELLATION FORM\n" + CandidateLines.arg("CSE") +
                     "Gender\t\t\t: Female\t\tCategory\t\t: Category 2A\n"
                     "\n"
                     "Seat selection Details\n"
                     "Program\t\t\t: CSE\n"
                     "College\t\t\t: C001 - RV COLLEGE, BENGALURU\n"
                     "Shift\t\t\t: 1st Shift\n"
                     "Category\t\t: General Merit-General\n"
                     "\n\n\n"
                     "I hereby confirm the cancellation of my seat allotment details mentioned above. I have no"
                     " objection with respect to ZORVE seat allotment.\n"
                     "\n\n\n\n"
                     "Date: " + today() + "\t\t\t\t\t\t\t\tCandidate Signature");
        // The cancellation stamp is printed in 12-hour form with the user and the terminal.
        QCOMPARE(trimmedLines(doc, Story::Footer),
                 QStringList({"", "Cancelled on: 07/06/2025 03:04:05 PM, by : ADMIN, System : 001"}));
        // Saved in preview too, with both passwords, and shown.
        QCOMPARE(docs[0].savedFile, documents() + "/CAN-42-4567.odt");
        QVERIFY(QFile::exists(docs[0].savedFile));
        // An encryption-data entry in the manifest shows the saved file is encrypted.
        QVERIFY(DocumentFixture::savedEntry(docs[0].savedFile, "META-INF/manifest.xml").contains("encryption-data"));
        QCOMPARE(m_office->opened.size(), 1);
        QVERIFY(m_office->printJobs.isEmpty());
    }

    void seatCategoryAndReservation_data()
    {
        QTest::addColumn<QString>("reserve");
        QTest::addColumn<QString>("seatCategory");
        QTest::addColumn<QString>("ownCategory");
        QTest::addColumn<QString>("lines");   // from the "Gender" line to the declaration
        // The common seat lines between the Gender line and the seat's Category line.
        const QString seat = "\n\nSeat selection Details\nProgram\t\t\t: CSE\n"
                             "College\t\t\t: C001 - RV COLLEGE, BENGALURU\nShift\t\t\t: 1st Shift\n";
        // The H reservation changes the suffix after the seat category's description.
        QTest::newRow("H") << "H" << "GM" << "2A"
                           << "Gender\t\t\t: Female\t\tCategory\t\t: Category 2A" + seat +
                                  "Category\t\t: General Merit-HydKar\n\n\n\n";
        // An empty reservation is printed the same way as G.
        QTest::newRow("empty reservation") << "" << "SC" << "2A"
                                           << "Gender\t\t\t: Female\t\tCategory\t\t: Category 2A" + seat +
                                                  "Category\t\t: Scheduled Caste-General\n\n\n\n";
        // An unknown seat category removes the seat's Category line and two of the blank lines
        // that follow it.
        QTest::newRow("seat category unknown") << "G" << "ZZ" << "2A"
                                               << "Gender\t\t\t: Female\t\tCategory\t\t: Category 2A" + seat +
                                                      "\n\n";
        // An unknown own category removes the Category part of the Gender line, while the seat
        // lines stay.
        QTest::newRow("own category unknown") << "K" << "GM" << "ZZ"
                                              << "Gender\t\t\t: Female" + seat +
                                                     "Category\t\t: General Merit-General\n\n\n\n";
    }
    void seatCategoryAndReservation()
    {
        QFETCH(QString, reserve);
        QFETCH(QString, seatCategory);
        QFETCH(QString, ownCategory);
        QFETCH(QString, lines);
        Candidate c = cancelled();
        c.freserve = reserve;
        c.fallotcat = seatCategory;
        c.category = ownCategory;
        addCandidate(c);
        auto docs = generate<SeatCancellationForm>();
        QCOMPARE(docs.size(), size_t(1));
        const QString body = trimmedLines(docs[0].document, Story::Body).join('\n');
        // Only the part from "Gender" up to the declaration is compared, so the title and the
        // candidate lines are left out here.
        const int from = body.indexOf("Gender");
        const int to = body.indexOf("I hereby");
        QCOMPARE(body.mid(from, to - from), lines);
    }

    void surrenderFormContent_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("lines");
        QTest::newRow("category known") << "2A"
                                        << "Gender\t\t\t: Female\t\t\tCategory\t\t: Category 2A\n\n\n\n";
        // An unknown category removes the Category part and two of the blank lines.
        QTest::newRow("category unknown") << "ZZ" << "Gender\t\t\t: Female\n\n";
    }
    void surrenderFormContent()
    {
        QFETCH(QString, category);
        QFETCH(QString, lines);
        Candidate c = surrendered();
        c.category = category;
        addCandidate(c);
        auto docs = generate<SeatSurrenderForm>();
        QCOMPARE(docs.size(), size_t(1));
        const QString body = trimmedLines(docs[0].document, Story::Body).join('\n');
        // The candidate's course under "Program"; no seat section.
        QVERIFY2(body.startsWith("SEAT SURRENDER FORM\n" + CandidateLines.arg("BTECH") + lines +
                                 "I hereby surrender the seat which i am eligible to take. I have no objections"
                                 " with respect to ZORVE seat allotment.\n\n\n\n\nDate: "),
                 qPrintable(body));
        QCOMPARE(trimmedLines(docs[0].document, Story::Footer),
                 QStringList({"", "Surrendared on: 07/06/2025 03:04:05 PM"}));
        // The surrender form's file is named with SUR- in place of CAN-.
        QCOMPARE(docs[0].savedFile, documents() + "/SUR-42-4567.odt");
    }

    // Of several closed rows the newest; the cancellation form only takes one with a college.
    void newestClosedRow()
    {
        Candidate older = cancelled();
        older.fcanceldate = "2025-06-01 10:00:00";
        older.fallotcoll = "C002";
        addCandidate(older);
        // The same candidate's later rows: a seat at C001, then a surrender without one.
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                     " fverifydate, fsubcode, fcollcode, fcatcode, freserve, fshift, fcanceldate, fcanceluser,"
                     " fcancelterm) values ('42', '4567', 7, 'BTECH', 'R1', now(), 'BENGALURU', now(), 'CSE',"
                     " 'C001', 'GM', 'G', '1st Shift', '2025-06-03 10:00:00', 'ADMIN', '002'),"
                     " ('42', '4567', 7, 'BTECH', 'R1', now(), 'BENGALURU', now(), null, null, null, null, null,"
                     " '2025-06-05 10:00:00', 'ADMIN', '003')");
        auto cancel = generate<SeatCancellationForm>();
        QCOMPARE(cancel.size(), size_t(1));
        // The cancellation form skips the newest row because it has no college, and takes the C001
        // row rather than the older C002 row.
        QVERIFY(cancel[0].document.text(Story::Body).contains("College\t\t\t: C001 - RV COLLEGE"));
        QVERIFY(cancel[0].document.text(Story::Footer).contains("System : 002"));
        auto surrender = generate<SeatSurrenderForm>();
        QCOMPARE(surrender.size(), size_t(1));
        // The surrender form takes the newest closed row, whatever its seat.
        QVERIFY(surrender[0].document.text(Story::Footer).contains("05/06/2025 10:00:00 AM"));
    }

    void noFormForCandidatesWithoutOne_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("suspension lifted") << "lifted";
        QTest::newRow("row still live") << "live";
        QTest::newRow("other counselling type") << "type";
        QTest::newRow("other course") << "course";
        QTest::newRow("unknown key") << "key";
    }
    void noFormForCandidatesWithoutOne()
    {
        QFETCH(QString, change);
        Candidate c = cancelled();
        // Each change leaves no closed row that matches the key, counselling type and course.
        if (change == "lifted") c.fsuspend = QVariant();
        if (change == "live") c.fcanceldate = QVariant();
        if (change == "type") c.counsellingType = "R0";
        if (change == "course") c.course = "MTECH";
        addCandidate(c);
        const CandidateKey key{"42", change == "key" ? "9999" : "4567"};
        for (int form = 0; form < 2; ++form) {
            m_rec->clear();
            // Both forms are tried with the same key and must give the same result.
            auto docs = form ? generate<SeatSurrenderForm>("preview", key) : generate<SeatCancellationForm>("preview", key);
            QVERIFY(docs.empty());
            // Each form shows exactly one box, with the not-found text.
            QCOMPARE(m_rec->texts(), QStringList{CancelText::FormNotFound});
            QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
            QCOMPARE(m_rec->boxes[0].title, CancelText::Caution);
        }
        // When no form is found, nothing is saved, so the document folder is never created.
        QVERIFY(!QDir(documents()).exists());
    }

    void modes()
    {
        addCandidate(cancelled());
        QVERIFY(!QDir(documents()).exists());
        auto printed = generate<SeatCancellationForm>("print");
        // Print mode prints one copy and does not open the document.
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        QCOMPARE(m_office->conversions.size(), 1);
        // The one conversion recorded ends with "|1", as the recording office writes it.
        QVERIFY(m_office->conversions[0].endsWith("|1"));
        QVERIFY(m_office->opened.isEmpty());
        QVERIFY(QFile::exists(printed[0].savedFile));   // the folder was created
        // Any other mode: built and saved, neither shown nor printed.
        auto other = generate<SeatCancellationForm>("Preview");
        QVERIFY(m_office->opened.isEmpty());
        QCOMPARE(m_office->printJobs.size(), 1);
        // The same key gives the same file name, so the saved file is written over.
        QCOMPARE(other[0].savedFile, printed[0].savedFile);
    }

    void aKeyNeverLeavesTheDocumentFolder()
    {
        Candidate c = surrendered();
        // Both parts of the key hold path separators and "..".
        c.appNo = "../../x";
        c.examRegNo = "a/b";
        addCandidate(c);
        auto docs = generate<SeatSurrenderForm>("preview", {"../../x", "a/b"});
        QCOMPARE(docs.size(), size_t(1));
        // The file still lands directly in the document folder, and it is the only file there.
        QCOMPARE(QFileInfo(docs[0].savedFile).absolutePath(), QDir(documents()).absolutePath());
        QCOMPARE(QDir(documents()).entryList(QDir::Files).size(), 1);
    }

    // After Update the desk offers the form; Yes shows the one of the step just taken.
    void deskOffersTheMatchingForm_data()
    {
        QTest::addColumn<bool>("holder");
        QTest::addColumn<QString>("file");
        QTest::newRow("cancellation") << true << "CAN-10001-20001.odt";
        QTest::newRow("surrender") << false << "SUR-10001-20001.odt";
    }
    void deskOffersTheMatchingForm()
    {
        QFETCH(bool, holder);
        QFETCH(QString, file);
        Candidate c;
        // An allotted candidate is a seat holder and gets the cancellation form; a candidate
        // without a seat gets the surrender form.
        if (holder)
            c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        // One queued Yes answer for each of the two boxes the click raises, which the text count
        // below checks.
        m_rec->answerNext(Msg::Answer::Yes);
        m_rec->answerNext(Msg::Answer::Yes);
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts().size(), 2);
        // Only the form for the step just taken is saved, and it is opened once.
        QCOMPARE(QDir(documents()).entryList(QDir::Files), QStringList{file});
        QCOMPARE(m_office->opened.size(), 1);
        QCOMPARE(desk->text[0]->text(), QString());   // cleared after the form
    }
};

QTEST_MAIN(TestCancelForms)
#include "test_cancel_forms.moc"
