// The registration form through the document model: what the desk's View shows for a
// registered candidate, the form's choices of output, and its failures.
#include "common/RunValues.h"
#include "support/DocumentFixture.h"
#include "platform/document/RecordingOffice.h"
#include "registration/RegistrationFormDocument.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace DocumentFixture;
using wp::Story;

class TestDocumentRegistrationForm : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentFixture::Folders> m_folders;
    // m_msg records message boxes, m_office records what is opened, printed and converted, and
    // m_focused counts calls to the not-found focus callback.
    std::shared_ptr<MessageRecorder> m_msg;
    std::shared_ptr<wp::RecordingOffice> m_office;
    int m_focused = 0;

    // Builds a fresh form for each call with the default key and preview mode unless told
    // otherwise. It returns the generated documents, which are empty when nothing is found.
    std::vector<BuiltDocument> view(const CandidateKey &key = {"123", "4567"}, const QString &mode = "preview")
    {
        RegistrationFormDocument form;
        form.setNotFoundFocus([this] { ++m_focused; });
        return form.generate(mode, key);
    }

    // Drops trailing empty lines, so the comparison ignores blank padding at the end of the body.
    QStringList bodyLines(const wp::Document &doc)
    {
        QStringList lines = doc.lines(Story::Body);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        m_msg = MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
        m_folders = std::make_unique<DocumentFixture::Folders>();
    }

    // Before each test this rewrites the logo, which missingLogoLeavesTheBannerEmpty removes, and
    // deletes the Document folder, so previewShowsWithoutPrintingOrSaving can check that it stays
    // absent.
    void init()
    {
        m_msg->clear();
        m_focused = 0;
        m_office = installOffice();
        Run().CounsellingDesc = "First Round";
        m_folders->writeLogo();
        m_folders->removeDocumentFolder();
        clearCandidates();
    }

    void cleanupTestCase() { wp::Office::install(nullptr); }

    void formHoldsBannerTitleFieldsPhotoAndStamp()
    {
        addCandidate({});
        const QString queue = addRegistration({});
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        QVERIFY(m_msg->boxes.isEmpty());
        const wp::Document &doc = docs[0].document;

        // Tabs line up labels and values. App no. is padded to 5 digits, the exam registration
        // number to 8 and the rank to 4, and the place is in proper case in the body.
        QCOMPARE(bodyLines(doc), QStringList({
            "REGISTRATION FORM (First Round)",
            "Queue No. " + queue + ", Place : Zorururur",
            "Program\t\t: BTECH\t\tRank No.\t\t: 0007",
            "App. No.\t\t: 00123\t\tDAVRO Id.\t\t: 00004567",
            "Name\t\t\t: RAVI LAKSHMI KUMAR",
            "Date of Birth\t\t: 09/03/2006",
            "Gender\t\t: MALE",
            "Category\t\t: General Merit",
            "Full Postal Address\t: 12 MG ROAD, ZORURURUR",
            "PIN\t\t\t: 560001",
            "Email\t\t\t: father@example.com",
            "Phone\t\t\t: 080-2345678",
            "Mobile\t\t\t: 9876543210",
        }));
        // title and queue line bold, underlined, centred; the fields plain and justified
        const auto &blocks = doc.blocks(Story::Body);
        QCOMPARE(blocks[0].paragraph.format.align, wp::Align::Center);
        QCOMPARE(blocks[0].paragraph.format.lineSpacing, 1.2);
        QCOMPARE(blocks[1].paragraph.runs[0].format,
                 (wp::CharFormat{"Calibri", 12, true, true}));
        QCOMPARE(blocks[2].paragraph.format.align, wp::Align::Justify);
        QCOMPARE(blocks[2].paragraph.runs[0].format, (wp::CharFormat{"Calibri", 12, false, false}));

        // page: A4 with the form's margins
        QCOMPARE(doc.leftMarginPt(), 57.6);
        QCOMPARE(doc.topMarginPt(), 36.0);

        // header: one centred cell with only its bottom border, the logo and the heading
        const auto headerTables = doc.tables(Story::Header);
        QCOMPARE(headerTables.size(), 1);
        const wp::Table &banner = *headerTables[0];
        QCOMPARE(banner.rowAlignment(), wp::Align::Center);
        QCOMPARE(banner.cell(0, 0).valign, wp::VAlign::Top);
        // Of the four sides only the bottom is Single, matching the check by Side::Bottom in
        // missingLogoLeavesTheBannerEmpty.
        QCOMPARE(banner.cell(0, 0).borders,
                 (wp::CellBorders{wp::LineStyle::None, wp::LineStyle::None, wp::LineStyle::Single, wp::LineStyle::None}));
        QCOMPARE(banner.cellText(0, 0), QString("\n\nDAVRO ADMISSIONS - 2025"));

        // pictures: the logo in the header, the photo floating beside the fields
        const auto pictures = doc.pictures();
        // The body photo comes first in the list and the header logo second.
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(pictures[0].story, Story::Body);
        QVERIFY(pictures[0].floating);
        QCOMPARE(pictures[0].sourcePath, m_folders->photoBase() + "/photos/123.jpg");
        QCOMPARE(pictures[0].widthPt, 75.0);
        QCOMPARE(pictures[0].heightPt, 90.0);
        // The photo floats 6.5 inches from the left and 2 inches from the top, given here in
        // points.
        QCOMPARE(pictures[0].leftPt, 6.5 * 72);
        QCOMPARE(pictures[0].topPt, 2.0 * 72);
        QCOMPARE(pictures[1].story, Story::Header);
        QVERIFY(!pictures[1].floating);
        QCOMPARE(pictures[1].sourcePath, m_folders->logo());
        QCOMPARE(pictures[1].widthPt, 2.3 * 72);
        QCOMPARE(pictures[1].heightPt, 0.7 * 72);
        // the photo stands on the name's line, after the identity line
        QCOMPARE(blocks[4].paragraph.runs[0].kind, wp::Run::Kind::Picture);

        // footer: declaration, signatures, print date, registration stamp last
        const QStringList footer = doc.lines(Story::Footer);
        QCOMPARE(footer.mid(0, 6), QStringList({"", "", "DECLARATION BY THE CANDIDATE",
            "1. I declare that all the information given by me is true and authentic to the best of my knowledge and belief.",
            "2. I have read the instructions carefully and agreed to abide by the rules and regulations of admissions.",
            "3. I am truely aware that IMCOMPLETE APPLICATION will be rejected."}));
        QCOMPARE(footer.mid(6, 4), QStringList(4, ""));
        QCOMPARE(footer[10], QString("Candidate's Thumb Impression\t\tCandidate's Signature"));
        QCOMPARE(footer[11], QString());
        // The print date is the time of printing, so only its shape is checked. The stamp's date,
        // user, place and terminal come from the registration row.
        QVERIFY2(QRegularExpression("^Date: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (AM|PM)$").match(footer[12]).hasMatch(),
                 qPrintable(footer[12]));
        QCOMPARE(footer.mid(13, 8), QStringList(8, ""));
        // Twenty-two lines in all: the declaration, blank spacing, signatures, print date and
        // stamp.
        QCOMPARE(footer.size(), 22);
        QCOMPARE(footer.last(),
                 QString("Registration Details - Date : 01/06/2025 02:05:09 PM, User : OPER1, Place : ZORURURUR,"
                         " Comp. : T07"));
    }

    void titleCarriesTheCounsellingDescription_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("title");
        QTest::newRow("with description") << "Second Round" << "REGISTRATION FORM (Second Round)";
        QTest::newRow("empty description") << "" << "REGISTRATION FORM";
    }
    // With an empty description the title has no parentheses.
    void titleCarriesTheCounsellingDescription()
    {
        QFETCH(QString, desc);
        QFETCH(QString, title);
        Run().CounsellingDesc = desc;
        addCandidate({});
        addRegistration({});
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        QCOMPARE(docs[0].document.lines(Story::Body).first(), title);
    }

    // Null columns print as empty values, and a null middle name leaves two spaces inside the
    // name.
    void nullColumnsPrintAsNothing()
    {
        Candidate c;
        c.mother = QVariant();
        c.dob = QVariant();
        c.email = QVariant();
        c.mobile = QVariant();
        c.rank = QVariant();
        addCandidate(c);
        addRegistration(c);
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        const QStringList lines = docs[0].document.lines(Story::Body);
        QVERIFY(lines.contains("Name\t\t\t: RAVI  KUMAR"));
        QVERIFY(lines.contains("Date of Birth\t\t: "));
        QVERIFY(lines.contains("Email\t\t\t: "));
        QVERIFY(lines.contains("Mobile\t\t\t: "));
        QVERIFY(lines.contains("Program\t\t: BTECH\t\tRank No.\t\t: "));
    }

    // Shorter numbers are zero-padded and longer ones pass through unchanged. "NEW dELHI centre"
    // becomes "New Delhi Centre" in the body, while the footer stamp keeps it as stored.
    void numbersPaddedAndCentreInProperCase_data()
    {
        QTest::addColumn<QString>("appNo");
        QTest::addColumn<QString>("examRegNo");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("queue");
        QTest::newRow("short") << "123" << "4567890" << 7 << "ZORURURUR"
                               << "Rank No.\t\t: 0007" << "App. No.\t\t: 00123\t\tDAVRO Id.\t\t: 04567890"
                               << ", Place : Zorururur";
        QTest::newRow("long") << "1234567" << "123456789" << 12345 << "NEW dELHI centre"
                              << "Rank No.\t\t: 12345" << "App. No.\t\t: 1234567\t\tDAVRO Id.\t\t: 123456789"
                              << ", Place : New Delhi Centre";
    }
    void numbersPaddedAndCentreInProperCase()
    {
        QFETCH(QString, appNo);
        QFETCH(QString, examRegNo);
        QFETCH(int, rank);
        QFETCH(QString, place);
        QFETCH(QString, program);
        QFETCH(QString, ids);
        QFETCH(QString, queue);
        Candidate c;
        c.appNo = appNo;
        c.examRegNo = examRegNo;
        c.rank = rank;
        addCandidate(c);
        Registration r;
        r.place = place;
        addRegistration(c, r);
        auto docs = view({appNo, examRegNo});
        QCOMPARE(docs.size(), size_t(1));
        const QStringList lines = docs[0].document.lines(Story::Body);
        QVERIFY2(lines[1].endsWith(queue), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(program), qPrintable(lines[2]));
        QCOMPARE(lines[3], ids);
        // the stamp line keeps the centre as stored
        QVERIFY(docs[0].document.lines(Story::Footer).last().contains(", Place : " + place + ", Comp."));
    }

    void photoOnlyWhenItsFileExists_data()
    {
        QTest::addColumn<QVariant>("photo");
        QTest::addColumn<bool>("placed");
        QTest::newRow("stored path") << QVariant("photos/123.jpg") << true;
        QTest::newRow("backslashes") << QVariant("photos\\123.jpg") << true;
        QTest::newRow("null") << QVariant() << false;
        QTest::newRow("blanks") << QVariant("   ") << false;
        QTest::newRow("file missing") << QVariant("photos/999.jpg") << false;
    }
    // A photo is placed only when the stored path is non-blank and the file exists under the photo
    // folder. Backslashes are accepted as separators.
    void photoOnlyWhenItsFileExists()
    {
        QFETCH(QVariant, photo);
        QFETCH(bool, placed);
        Candidate c;
        c.photo = photo;
        addCandidate(c);
        addRegistration(c);
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        QVERIFY(m_msg->boxes.isEmpty());
        int inBody = 0;
        for (const auto &p : docs[0].document.pictures())
            inBody += p.story == Story::Body;
        QCOMPARE(inBody, placed ? 1 : 0);
        // the lines are the same either way
        QCOMPARE(docs[0].document.lines(Story::Body)[4], QString("Name\t\t\t: RAVI LAKSHMI KUMAR"));
    }

    // Without a logo the banner table and its bottom border remain, but the cell is empty and the
    // heading is gone.
    void missingLogoLeavesTheBannerEmpty()
    {
        m_folders->removeLogo();
        addCandidate({});
        addRegistration({});
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        const wp::Document &doc = docs[0].document;
        QCOMPARE(doc.tables(Story::Header).size(), 1);
        const wp::Table &banner = *doc.tables(Story::Header)[0];
        QCOMPARE(banner.cellText(0, 0), QString());
        QCOMPARE(banner.cell(0, 0).borders[int(wp::Side::Bottom)], wp::LineStyle::Single);
        QCOMPARE(doc.pictures().size(), 1); // the photo only
        QVERIFY(!doc.text(Story::Header).contains("DAVRO ADMISSIONS"));
    }

    void categoryLineOnlyWithACategoryRow()
    {
        Candidate c;
        c.category = "XX";
        addCandidate(c);
        addRegistration(c);
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        const QStringList lines = docs[0].document.lines(Story::Body);
        QCOMPARE(lines[6], QString("Gender\t\t: MALE"));
        QCOMPARE(lines[7], QString("Full Postal Address\t: 12 MG ROAD, ZORURURUR"));
    }

    // Registered again after a reset: the form is that of the live registration only
    // (the closed row's form was printed while it was live).
    void registeredAgainAfterResetGivesTheLiveForm()
    {
        // The closed row has earlier dates and another terminal; the form must take its queue and
        // stamp date from the live row.
        addCandidate({});
        Registration closed;
        closed.date = "2025-05-30 09:15:00";
        closed.canceldate = "2025-05-31 11:00:00";
        closed.terminal = "T01";
        addRegistration({}, closed);
        const QString newQueue = addRegistration({});
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        QCOMPARE(docs[0].document.lines(Story::Body)[0], QString("REGISTRATION FORM (First Round)"));
        QCOMPARE(docs[0].document.lines(Story::Body)[1], "Queue No. " + newQueue + ", Place : Zorururur");
        QVERIFY(docs[0].document.lines(Story::Footer).last().contains("Date : 01/06/2025 02:05:09 PM"));
        QCOMPARE(m_office->opened.size(), 1);
    }

    void noRegisteredCandidateIsNotFound_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unknown key") << "";
        QTest::newRow("registration reset") << "update student set fregister = null";
        QTest::newRow("registration row closed") << "update seatallot set fcanceldate = now()";
        QTest::newRow("suspended") << "update student set fsuspend = 'T'";
        QTest::newRow("other counselling type") << "update seatallot set fcountype = 'R2'";
        QTest::newRow("other course") << "update seatallot set fmainsub = 'MTECH'";
        QTest::newRow("typed text is a value") << "' or '1'='1";
    }
    // Each case makes the lookup fail. The quoted key checks that typed text is bound as a value
    // and not read as part of the query.
    void noRegisteredCandidateIsNotFound()
    {
        QFETCH(QString, change);
        addCandidate({});
        addRegistration({});
        CandidateKey key{"123", "4567"};
        // An empty change means an unknown app no., a leading quote means the text itself is the
        // key, and anything else is SQL run to break the registration.
        if (change.isEmpty())
            key = {"124", "4567"};
        else if (change.startsWith("'"))
            key = {change, change};
        else
            Db().execute(change);
        auto docs = view(key);
        QVERIFY(docs.empty());
        QCOMPARE(m_msg->boxes.size(), 1);
        QCOMPARE(m_msg->boxes[0].text, QString("Candidate details not found"));
        QCOMPARE(m_msg->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(m_msg->boxes[0].title, QString("Caution"));
        // The focus callback runs once for each not-found.
        QCOMPARE(m_focused, 1);
        // the word processor is not touched
        QVERIFY(m_office->opened.isEmpty());
        QVERIFY(m_office->conversions.isEmpty());
    }

    // Preview opens the file in the office program without printing, saves nothing and does not
    // create the Document folder.
    void previewShowsWithoutPrintingOrSaving()
    {
        addCandidate({});
        addRegistration({});
        auto docs = view();
        QCOMPARE(docs.size(), size_t(1));
        QCOMPARE(m_office->opened.size(), 1);
        QCOMPARE(docs[0].previewFile, m_office->opened[0]);
        QVERIFY(docs[0].previewFile.endsWith("/REG-123-4567.odt"));
        QVERIFY(QFileInfo::exists(docs[0].previewFile));
        QVERIFY(m_office->printJobs.isEmpty());
        QVERIFY(docs[0].savedFile.isEmpty());
        QVERIFY(!QDir(m_folders->programDir() + "/Document").exists());
    }

    // Print mode sends one copy without opening the file and saves under Document, using the key
    // as typed, uppercase "A12", though the database holds "a12".
    void printPrintsOnceAndSavesUnderTheKeyAsTyped()
    {
        addCandidate({});
        addRegistration({});
        // the key as typed in the boxes names the file (the database compares without case)
        Db().execute("update student set app_no = 'a12' where app_no = '123'");
        Db().execute("update seatallot set fappno = 'a12' where fappno = '123'");
        auto docs = view({"A12", "4567"}, "print");
        QCOMPARE(docs.size(), size_t(1));
        QVERIFY(m_office->opened.isEmpty());
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        QCOMPARE(docs[0].savedFile, m_folders->programDir() + "/Document/REG-A12-4567.odt");
        QVERIFY(QFileInfo(docs[0].savedFile).size() > 0);
    }

    void lostLinkReconnectsAndEndsQuietly()
    {
        addCandidate({});
        addRegistration({});
        // The link is cut just before the form's query runs. The generator reconnects, shows no
        // box and returns no document, and the next view succeeds.
        TestDb::cutLinkBefore("from student, seatallot");
        auto docs = view();
        TestDb::clearCuts();
        QVERIFY(docs.empty());
        QVERIFY2(m_msg->boxes.isEmpty(), qPrintable(m_msg->texts().join('|')));
        QVERIFY(m_office->opened.isEmpty());
        // the run's connection was rebuilt
        QCOMPARE(Db().query("select 1").text(0), QString("1"));
        QCOMPARE(view().size(), size_t(1));
    }

    void otherErrorsShowTheGeneratorBox()
    {
        addCandidate({});
        addRegistration({});
        // Renaming the table makes the query fail. The box then has no icon and no title, and its
        // text starts with the database error number and names the table.
        Db().execute("rename table mascategory to mascategory_away");
        auto docs = view();
        Db().execute("rename table mascategory_away to mascategory");
        QVERIFY(docs.empty());
        QCOMPARE(m_msg->boxes.size(), 1);
        QCOMPARE(m_msg->boxes[0].icon, Msg::Icon::None);
        QCOMPARE(m_msg->boxes[0].title, QString());
        QVERIFY2(QRegularExpression("^1146, .*mascategory").match(m_msg->boxes[0].text).hasMatch(),
                 qPrintable(m_msg->boxes[0].text));
        QVERIFY(m_office->opened.isEmpty());
    }
};

QTEST_MAIN(TestDocumentRegistrationForm)
#include "test_document_registration_form.moc"
