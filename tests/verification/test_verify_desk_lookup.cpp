// The verification desk: activation, the candidate lookup and what it shows.
#include "VerifyFixture.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "support/TestDb.h"
#include "verification/FrmVerify.h"
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace VerifyFixture;

// Drives FrmVerify's activation and key lookup against a fresh database. Each test starts from
// reset candidates, the COUNSEL1 login and a new message recorder, so every box the desk raises is
// checked through m_rec.
class TestVerifyDeskLookup : public QObject {
    Q_OBJECT

    QTemporaryDir m_photos;
    // Replaced in init() for each test. boxes holds each message request the desk raised, in
    // order, and texts() returns their wording.
    std::shared_ptr<MessageRecorder> m_rec;

    // A second candidate with keys 10002/20002, rank 12, Male and category 2A. A lookup can tell
    // it apart from the default Candidate(), whose keys the tests show as 10001/20001.
    static Candidate other()
    {
        Candidate c;
        c.appNo = "10002";
        c.examRegNo = "20002";
        c.rank = 12;
        c.name = "VIJAY K";
        c.gender = "Male";
        c.category = "2A";
        return c;
    }

private slots:
    // The database gets the temporary directory as its photo folder. A relative path such as
    // Photos/10001.jpg is then written and read under it.
    void initTestCase() { openFreshDatabase(m_photos.path()); }

    // Each test gets the same candidate rows, the non-ADMIN login COUNSEL1 and a recorder holding
    // no earlier boxes.
    void init()
    {
        resetCandidates();
        Run().LoginUser = "COUNSEL1";
        m_rec = MessageRecorder::install();
    }
    // Link cuts set by cutLinkBefore are dropped after every test, even one that failed before
    // restoring its own connection.
    void cleanup() { TestDb::clearCuts(); }

    // Activation without a hand-off fills both boxes but selects nothing in either, raises no box
    // and leaves focus on the application-number field.
    void activationFillsTheBoxesWithoutSelection()
    {
        auto desk = openDesk();
        desk->activated();
        // The gender box holds three fixed items, Female first and Transgender last.
        QCOMPARE(desk->cmb[1]->count(), 3);
        QCOMPARE(desk->cmb[1]->itemText(0), QString("Female"));
        QCOMPARE(desk->cmb[1]->itemText(2), QString("Transgender"));
        QCOMPARE(desk->cmb[1]->currentIndex(), -1);
        // Every category but SC, in order, as code, description, 100 blanks and code.
        QCOMPARE(desk->cmb[0]->count(), 3);
        QCOMPARE(desk->cmb[0]->itemText(0), "GM - General Merit" + QString(100, ' ') + "GM");
        // The other items are compared on their first two characters only. SC is missing, so 2A
        // and ST follow GM directly.
        QCOMPARE(desk->cmb[0]->itemText(1).left(2), QString("2A"));
        QCOMPARE(desk->cmb[0]->itemText(2).left(2), QString("ST"));
        QCOMPARE(desk->cmb[0]->currentIndex(), -1);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    // A long description is read whole in the category box, and a longer one in the
    // list it drops down.
    void longCategoryDescriptionsAreRead()
    {
        // Both descriptions are written before the desk opens, so its activation reads them. ST
        // gets a 31-character text and 2A a 54-character one.
        const QString longOne = "OTHER BACKWARD CLASSES - CREAMY";
        const QString longer = "OTHER BACKWARD CLASSES - NON CREAMY LAYER OF THE STATE";
        Db().execute("update mascategory set fdescpn = ? where fcategory = 'ST'", {longOne});
        Db().execute("update mascategory set fdescpn = ? where fcategory = '2A'", {longer});
        auto desk = openDesk();
        desk->activated();
        QComboBox *box = desk->cmb[0];
        box->setCurrentIndex(2);
        QCOMPARE(box->currentText().left(5), QString("ST - "));
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        // The edit field's rectangle comes from a style option built from the box. The check
        // measures the space the text is painted in, not the whole widget with its arrow.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        // Only "ST - " plus the description must fit; the blanks and trailing code after it are
        // not measured. The field width goes into the failure message.
        QVERIFY2(box->fontMetrics().horizontalAdvance("ST - " + longOne) <= field.width(),
                 qPrintable(QString::number(field.width())));
        // The dropped-down list is checked on its own: its minimum width must hold the whole
        // longer 2A entry.
        QVERIFY(box->view()->minimumWidth() >= box->view()->fontMetrics().horizontalAdvance("2A - " + longer));
    }

    // With no category rows the desk reports a Caution information box. It does not go on to look
    // up the handed-off candidate, so the name stays empty.
    void activationWithoutCategoriesStops()
    {
        Db().execute("delete from mascategory");
        Candidate c;
        addCandidate(c);
        auto desk = openDeskFor(c);
        QCOMPARE(m_rec->texts(), QStringList{"Category details not found"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(desk->cmb[0]->count(), 0);
        QCOMPARE(desk->text[2]->text(), QString());   // no lookup
    }

    // The first query for categories loses its link once. Activation must reconnect and rerun it
    // without any message, ending with the usual three categories.
    void activationReconnectsOnceAfterALostLink()
    {
        TestDb::cutLinkBefore("from mascategory c where c.fcategory <> 'SC'");
        auto desk = openDesk();
        desk->activated();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->cmb[0]->count(), 3);
    }

    // A full hand-off: a candidate with a photo file, fph Yes, flowincome No and one checklist row
    // for C02, followed by a check of every field.
    void handOffLooksTheCandidateUp()
    {
        Candidate c;
        c.photoPath = "Photos/10001.jpg";
        c.fph = "Yes";
        c.flowincome = "No";
        addCandidate(c);
        // A real 30x40 JPEG is written where the stored relative path points, so hasPicture()
        // reflects a file that was loaded.
        QDir(m_photos.path()).mkpath("Photos");
        QImage img(30, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_photos.filePath("Photos/10001.jpg"), "JPG"));
        addChecklistRow("10001", "20001", "C02", "D", "original seen");

        auto desk = openDeskFor(c);
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(desk->text[0]->text(), QString("10001"));
        QCOMPARE(desk->text[1]->text(), QString("20001"));
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(desk->text[4]->text(), QString("RAMESH RAO"));
        QCOMPARE(desk->text[5]->text(), QString("father@example.in"));
        QCOMPARE(desk->text[6]->text(), QString("9000000001"));
        QCOMPARE(desk->text[7]->text(), QString("asha@example.in"));
        QCOMPARE(desk->text[9]->text(), QString("9000000002"));
        QCOMPARE(desk->text[8]->text(), QString("11"));
        QCOMPARE(desk->text[11]->text(), QString("CSE"));
        QCOMPARE(desk->mskdt0->text(), QString("15/03/2006"));
        QCOMPARE(desk->cmb[1]->currentText(), QString("Female"));
        QCOMPARE(desk->cmb[0]->currentText().left(2), QString("GM"));
        // chk[1] follows fph = Yes and chk[0] follows flowincome = No. chk[9] is the verified
        // tick, off for a candidate not yet verified.
        QVERIFY(desk->chk[1]->isChecked());
        QVERIFY(!desk->chk[0]->isChecked());
        QVERIFY(!desk->chk[9]->isChecked());
        QVERIFY(desk->imgstph->hasPicture());
        // A registered, unverified candidate leaves Submit enabled and the status line empty.
        QVERIFY(desk->cmd[0]->isEnabled());
        QCOMPARE(desk->lbstatus->text(), QString());
        // Every master document in order; the candidate's own status where recorded.
        QCOMPARE(desk->spread->maxRows(), 3);
        QCOMPARE(desk->spread->text(1, 1), QString("C01"));
        QCOMPARE(desk->spread->text(2, 1), QString("Admission Ticket"));
        QCOMPARE(desk->spread->text(3, 1), QString());
        QCOMPARE(desk->spread->text(1, 2), QString("C02"));
        QCOMPARE(desk->spread->text(3, 2), QString("D"));
        QCOMPARE(desk->spread->text(4, 2), QString("original seen"));
        // The row height is compared to 25 within half a unit rather than exactly.
        QVERIFY(qAbs(desk->spread->rowHeight(1) - 25.0) < 0.5);
        // After a successful lookup, focus moves on to the name field.
        QCOMPARE(QApplication::focusWidget(), desk->text[2]);
    }

    // Each row types one or both keys and leaves the box named by "leaving". Every combination
    // must find the 10002 candidate.
    void lookupByEitherKey_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("leaving");
        QTest::newRow("application number") << "10002" << "" << 0;
        QTest::newRow("DAVRO Id.") << "" << "20002" << 1;
        QTest::newRow("both") << "10002" << "20002" << 1;
    }
    void lookupByEitherKey()
    {
        QFETCH(QString, app);
        QFETCH(QString, id);
        QFETCH(int, leaving);
        addCandidate(Candidate());
        addCandidate(other());
        auto desk = openDesk();
        desk->activated();
        desk->text[0]->setText(app);
        desk->text[1]->setText(id);
        // Leaving the box runs the lookup. Afterwards both key fields are filled from the found
        // row, including the one left blank.
        leaveBox(*desk, leaving);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text[2]->text(), QString("VIJAY K"));
        QCOMPARE(desk->text[0]->text(), QString("10002"));
        QCOMPARE(desk->text[1]->text(), QString("20002"));
    }

    // "cleared" separates two kinds of row. In one the candidate is found but refused: the window
    // is emptied and an untitled Warning shown. In the other the keys match nobody: a Caution
    // information box appears and the window is kept.
    void refusedAndUnknownCandidates_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        const QString invalid = "Invalid Application / Register number.";
        QTest::newRow("other centre") << "centre" << invalid << false;
        QTest::newRow("other counselling type") << "type" << invalid << false;
        QTest::newRow("other course") << "course" << invalid << false;
        QTest::newRow("no registration row") << "no row" << invalid << false;
        QTest::newRow("registration closed") << "closed" << invalid << false;
        QTest::newRow("category unknown") << "category" << invalid << false;
        QTest::newRow("no rank") << "rank" << invalid << false;
        QTest::newRow("typed text is no key") << "injection" << invalid << false;
        QTest::newRow("suspended") << "suspended" << "Seat selection is suspended for the candidate!!" << true;
        QTest::newRow("registration date empty") << "no regdate" << "Registration not done!!" << true;
    }
    void refusedAndUnknownCandidates()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        addCandidate(other());
        Candidate c;
        // Each change moves the default candidate 10001 out of what the lookup accepts.
        // "injection" keeps him valid but types a key with quotes that is not his number.
        if (change == "centre") c.centre = "KALABURAGI";
        if (change == "type") c.counsellingType = "R0";
        if (change == "course") c.course = "MTECH";
        if (change == "no row") c.registrationRow = false;
        if (change == "closed") c.fcanceldate = "2025-06-05 11:00:00";
        if (change == "category") c.category = "XX";
        if (change == "rank") c.rank = QVariant();
        if (change == "suspended") c.fsuspend = "T";
        if (change == "no regdate") c.fregdate = QVariant();
        addCandidate(c);

        auto desk = openDesk();
        desk->activated();
        // The window shows another candidate first.
        desk->text[0]->setText("10002");
        leaveBox(*desk, 0);
        QCOMPARE(desk->text[2]->text(), QString("VIJAY K"));
        // A status text is planted so the test can show that a failed lookup clears it.
        desk->lbstatus->setText("Verification already Completed");
        // Messages from the first lookup are dropped, so only the second lookup's box is checked.
        m_rec->clear();

        desk->text[0]->setText(change == "injection" ? "' or '1'='1" : "10001");
        desk->text[1]->setText("");
        leaveBox(*desk, 0);
        QCOMPARE(m_rec->texts(), QStringList{message});
        const Msg::Request box = m_rec->boxes[0];
        QCOMPARE(box.icon, cleared ? Msg::Icon::Warning : Msg::Icon::Information);
        QCOMPARE(box.title, cleared ? QString() : QString("Caution"));
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QCOMPARE(desk->lbstatus->text(), QString());
        // Not found: the other fields keep what they showed; refused: the window is emptied.
        QCOMPARE(desk->text[2]->text(), cleared ? QString() : QString("VIJAY K"));
        // A refused lookup resets the grid to its single empty row. A failed one keeps the three
        // document rows of the candidate still shown.
        QCOMPARE(desk->spread->maxRows(), cleared ? 1 : 3);
    }

    // Submit turns off once a seat is allotted or the fee is paid, unless the login is exactly
    // ADMIN. The comparison is case-sensitive, so "admin" gets no exception.
    void statusLineAndSubmitByStep_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("submitEnabled");
        QTest::newRow("registered") << "COUNSEL1" << "registered" << "" << true;
        QTest::newRow("verified") << "COUNSEL1" << "verified" << "Verification already Completed" << true;
        QTest::newRow("allotted") << "COUNSEL1" << "allotted" << "Seat already allotted!!" << false;
        QTest::newRow("paid") << "COUNSEL1" << "paid" << "Fee already received!!" << false;
        QTest::newRow("allotted, ADMIN") << "ADMIN" << "allotted" << "Seat already allotted!!" << true;
        QTest::newRow("paid, ADMIN") << "ADMIN" << "paid" << "Fee already received!!" << true;
        QTest::newRow("paid, admin in small letters") << "admin" << "paid" << "Fee already received!!" << false;
    }
    void statusLineAndSubmitByStep()
    {
        QFETCH(QString, user);
        QFETCH(QString, step);
        QFETCH(QString, status);
        QFETCH(bool, submitEnabled);
        Run().LoginUser = user;
        Candidate c;
        // Each later step includes the earlier ones: verified sets the flag and stamp, allotted
        // adds a college and allotment date, and paid adds the receipt date.
        if (step != "registered") {
            c.fverify = "T";
            c.fverifydate = "2025-06-05 10:00:00";
        }
        if (step == "allotted" || step == "paid") {
            c.fcollcode = "E001";
            c.fallotdate = "2025-06-05 11:00:00";
        }
        if (step == "paid") {
            c.ffeepaid = "T";
            c.frecdate = "2025-06-05 12:00:00";
        }
        addCandidate(c);
        auto desk = openDeskFor(c);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->lbstatus->text(), status);
        QCOMPARE(desk->cmd[0]->isEnabled(), submitEnabled);
        // The verified tick mirrors the stored flag for every step past registration.
        QCOMPARE(desk->chk[9]->isChecked(), step != "registered");
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));

        // The next lookup enables Submit again.
        addCandidate(other());
        // Looking up a registered candidate re-enables Submit even after the previous candidate
        // had it disabled.
        desk->text[0]->setText("10002");
        leaveBox(*desk, 0);
        QVERIFY(desk->cmd[0]->isEnabled());
    }

    // A stored value the box does not offer leaves the box unselected, never showing
    // the previous candidate's choice.
    void valuesNotInTheBoxesLeaveThemUnselected_data()
    {
        QTest::addColumn<QVariant>("gender");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("shownGender");
        QTest::addColumn<QString>("shownCategory");
        QTest::newRow("transgender") << QVariant("Transgender") << "GM" << "Transgender" << "GM";
        QTest::newRow("gender in small letters") << QVariant("female") << "GM" << "" << "GM";
        QTest::newRow("gender empty") << QVariant() << "GM" << "" << "GM";
        QTest::newRow("category SC") << QVariant("Male") << "SC" << "Male" << "";
    }
    void valuesNotInTheBoxesLeaveThemUnselected()
    {
        QFETCH(QVariant, gender);
        QFETCH(QString, category);
        QFETCH(QString, shownGender);
        QFETCH(QString, shownCategory);
        // This is other() with Female for gender, so both boxes start on a selection (Female, 2A)
        // that the second candidate may not match.
        Candidate first = other();   // Male, 2A
        first.gender = "Female";
        addCandidate(first);
        Candidate c;
        c.gender = gender;
        c.category = category;
        addCandidate(c);
        auto desk = openDeskFor(first);
        QCOMPARE(desk->cmb[1]->currentText(), QString("Female"));
        QCOMPARE(desk->cmb[0]->currentText().left(2), QString("2A"));

        typeAppNo(*desk, "10001");
        leaveBox(*desk, 0);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(desk->cmb[1]->currentText(), shownGender);
        // Transgender is offered, so it shows. "female" differs in case from the item and an empty
        // gender matches nothing, so the box goes to no selection. SC is not in the category box,
        // so that box does the same.
        QCOMPARE(desk->cmb[0]->currentText().left(2), shownCategory);
    }

    // Leaving the empty application box just moves on. Leaving the empty exam-number box then
    // raises an untitled information box and sends focus back to the application number.
    void blankKeys()
    {
        auto desk = openDesk();
        desk->activated();
        leaveBox(*desk, 0);   // silently on to the DAVRO Id.
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(QApplication::focusWidget(), desk->text[1]);
        leaveBox(*desk, 1);
        QCOMPARE(m_rec->texts(), QStringList{"Application / DAVRO Id. should be entered"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(m_rec->boxes[0].title, QString());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    // Missing master documents still let the candidate show. The grid keeps one row with no data,
    // and focus returns to the application number.
    void noMasterDocument()
    {
        Db().execute("delete from masdoc");
        Candidate c;
        addCandidate(c);
        auto desk = openDeskFor(c);
        QCOMPARE(m_rec->texts(), QStringList{"Document details not found"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(desk->spread->maxRows(), 1);
        QCOMPARE(desk->spread->dataRowCnt(), 0);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    void photoMissingOrUnnamed_data()
    {
        QTest::addColumn<QVariant>("path");
        QTest::newRow("no path") << QVariant();
        QTest::newRow("blank path") << QVariant("  ");
        QTest::newRow("no such file") << QVariant("Photos\\missing.jpg");
    }
    void photoMissingOrUnnamed()
    {
        QFETCH(QVariant, path);
        Candidate c;
        c.photoPath = path;
        addCandidate(c);
        auto desk = openDesk();
        // A picture is set beforehand, so the test proves the lookup removes it when no photo can
        // be loaded.
        desk->imgstph->setPicture(QPixmap(10, 10));
        // The tag holds the exam registration number, then the application number, separated by a
        // comma. Activation looks the candidate up from it as a hand-off would.
        SetTag(desk.get(), "20001,10001");
        desk->activated();
        QVERIFY(!desk->imgstph->hasPicture());
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
    }

    // The hand-off is used once: coming back to the desk keeps the corrections typed,
    // the choices in the lists included.
    void reactivationKeepsUnsavedCorrections()
    {
        Candidate c;
        addCandidate(c);
        auto desk = openDeskFor(c);
        // openDeskFor hands the candidate over through the tag, and activation empties it. A
        // second activation has nothing to look up and keeps what is on screen.
        QCOMPARE(Tag(desk.get()), QString());
        desk->text[2]->setText("CHANGED BUT NOT SUBMITTED");
        desk->cmb[1]->setCurrentIndex(desk->cmb[1]->findText("Male"));
        const int category = desk->cmb[0]->findText("2A", Qt::MatchStartsWith);
        desk->cmb[0]->setCurrentIndex(category);
        desk->activated();
        QCOMPARE(desk->text[2]->text(), QString("CHANGED BUT NOT SUBMITTED"));
        QCOMPARE(desk->cmb[1]->currentText(), QString("Male"));
        QCOMPARE(desk->cmb[0]->currentIndex(), category);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // The boxes limit typing, not what the lookup puts there.
    void longStoredValuesAreNotCut()
    {
        // A seven-digit application number, an 11-character exam number and a 15-character mobile
        // number with blanks must come back unchanged.
        Candidate c;
        c.appNo = "1000001";
        c.examRegNo = "E0000000001";
        addCandidate(c);
        Db().execute("update student set fmobile = '+91 98450 12345' where app_no = '1000001'");
        auto desk = openDeskFor(c);
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(desk->text[0]->text(), QString("1000001"));
        QCOMPARE(desk->text[1]->text(), QString("E0000000001"));
        QCOMPARE(desk->text[6]->text(), QString("+91 98450 12345"));
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
    }

    // Unlike activation, a link cut during the lookup query is not retried. Exactly one Warning
    // box appears, not the network message, and the name stays empty.
    void lostLinkInTheLookupIsReportedNotRetried()
    {
        Candidate c;
        addCandidate(c);
        auto desk = openDesk();
        desk->activated();
        TestDb::cutLinkBefore("from student s, mascategory c, seatallot a");
        desk->text[0]->setText("10001");
        leaveBox(*desk, 0);
        QCOMPARE(m_rec->boxes.size(), 1);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QVERIFY(m_rec->lastText() != "Check for Network Connection!!");
        QCOMPARE(desk->text[2]->text(), QString());
        // The link is restored so later tests start with a working connection.
        Reconnect_Db();
    }
};

QTEST_MAIN(TestVerifyDeskLookup)
#include "test_verify_desk_lookup.moc"
