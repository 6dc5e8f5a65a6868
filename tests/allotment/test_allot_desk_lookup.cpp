// The allotment desk: activation with the hand-off tag, the candidate lookup with its
// refusals in order, what it shows, and the keys.
#include "AllotFixture.h"
#include "allotment/FrmSeatAllot.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace AllotFixture;

// Qt Test runs initTestCase once, then init, one slot and cleanup for each test, so every test
// starts from resetData with COUNSEL1 logged in and a fresh recorder that captures message boxes
// instead of showing them.
class TestAllotDeskLookup : public QObject {
    Q_OBJECT

    QTemporaryDir m_photos;
    // Replaced in each init, so its texts and boxes hold only the current test's messages; tests
    // read it to check which text, icon and title a refusal raised.
    std::shared_ptr<MessageRecorder> m_rec;

private slots:
    // The temporary directory becomes the photo root, which is why handOffShowsTheCandidate saves
    // its picture under m_photos.
    void initTestCase() { openFreshDatabase(m_photos.path()); }
    void init()
    {
        resetData();
        Run().LoginUser = "COUNSEL1";
        m_rec = MessageRecorder::install();
    }
    void cleanup()
    {
        // Link cuts staged by cutLinkBefore are cleared so that none reaches the next test.
        TestDb::clearCuts();
        TestDb::connect();   // a link lost twice stays lost
    }

    void handOffShowsTheCandidate()
    {
        Candidate c;
        c.photoPath = "Photos\\10001.jpg";   // a stored backslash reads as "/"
        c.fph = "Yes";
        c.flowincome = "Yes";
        addCandidate(c);
        // A seat paid in an earlier round at another centre is shown, not released here.
        addPaidEarlierRow(c, "R0", "MYSURU", "E002", "SC", "H");
        QDir(m_photos.path()).mkpath("Photos");
        QImage img(30, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_photos.filePath("Photos/10001.jpg"), "JPG"));

        auto desk = openDesk();
        // The tag carries the Id first and the application number second: after activation, 10001
        // is in text[0] and 20001 in text[1].
        SetTag(desk.get(), "20001,10001");
        desk->activated();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(desk->text[0]->text(), QString("10001"));
        QCOMPARE(desk->text[1]->text(), QString("20001"));
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(desk->text[4]->text(), QString("RAMESH RAO"));
        QCOMPARE(desk->text[6]->text(), QString("Female"));
        QCOMPARE(desk->text[8]->text(), QString("11"));
        QCOMPARE(desk->text[11]->text(), QString("BTECH"));
        QCOMPARE(desk->mskdt0->text(), QString("15/03/2006"));
        // The category box holds the description, 50 spaces, then the code, so "GM" sits beyond
        // the visible width.
        QCOMPARE(desk->text[7]->text(), "GM - General Merit" + QString(50, ' ') + "GM");
        QCOMPARE(desk->text[7]->cursorPosition(), 0);   // the box shows its start, not the trailing code
        QVERIFY(desk->chk[0]->isChecked());
        QVERIFY(desk->chk[1]->isChecked());
        QVERIFY(desk->imgstph->hasPicture());
        // The label sums up the earlier paid row added above: category SC with reserve H reads
        // "SCH", and college code E002 is followed by its name.
        QCOMPARE(desk->lbreg10->text(), QString("Cat. : SCH, Shift : 1st Shift, Fee paid : 45000, College : E002 - "
                                                "PES College, Mandya"));
        // The course's programs are listed as name, 100 spaces, code; with index -1 none is
        // preselected, so the operator must pick one.
        QCOMPARE(desk->cmb[0]->count(), 2);
        QCOMPARE(desk->cmb[0]->itemText(0), "Computer Science" + QString(100, ' ') + "CSE");
        QCOMPARE(desk->cmb[0]->itemText(1).right(3), QString("ECE"));
        QCOMPARE(desk->cmb[0]->currentIndex(), -1);
        // The shift list already holds "1st Shift" but stays hidden and disabled, so the operator
        // cannot change it here.
        QCOMPARE(desk->cmb[1]->currentText(), QString("1st Shift"));
        QVERIFY(desk->cmb[1]->isHidden());
        QVERIFY(!desk->cmb[1]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), desk->cmb[0]);
        // shown() exposes the candidate now on the desk; the refusal tests expect its key to be
        // empty once a lookup is refused.
        QCOMPARE(desk->shown().key, c.key());
        // The tag is kept: a later activation looks him up again.
        desk->text[2]->clear();
        // The name box was emptied first, so seeing it filled again proves the kept tag caused a
        // second lookup.
        desk->activated();
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        // The seat grid has no columns yet and Frame3 stays hidden: nothing seat-related is built
        // at lookup time.
        QCOMPARE(desk->MSF->rows(), 2);
        QCOMPARE(desk->MSF->cols(), 0);
        QVERIFY(desk->Frame3->isHidden());
    }

    // Leaving an empty application box just moves on to the Id box without a message; only when
    // both keys are empty does leaving the Id box raise the information box and send focus back.
    void emptyKeys()
    {
        auto desk = openDesk();
        desk->activated();
        leaveBox(*desk, 0);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(QApplication::focusWidget(), desk->text[1]);
        leaveBox(*desk, 1);
        QCOMPARE(m_rec->texts(), QStringList{"Application / DAVRO Id. should be entered"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    // Each row changes one field of the candidate. Rows marked false are refused as an invalid
    // number and keep the previous candidate on show; rows marked true find the candidate, refuse
    // with their own message and clear the details. Combined rows fix the order: held plus
    // suspended reports the hold, allotted plus paid reports the allotment.
    void refusalsInOrder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        const QString invalid = "Invalid Application / Register number";
        QTest::newRow("other centre") << "centre" << invalid << false;
        QTest::newRow("other counselling type") << "type" << invalid << false;
        QTest::newRow("other course") << "course" << invalid << false;
        QTest::newRow("registration closed") << "closed" << invalid << false;
        QTest::newRow("category unknown") << "category" << invalid << false;
        QTest::newRow("no rank") << "rank" << invalid << false;
        QTest::newRow("both halves of two candidates") << "mixed" << invalid << false;
        QTest::newRow("typed text is no key") << "injection" << invalid << false;
        QTest::newRow("held") << "held" << "Seat selection is Holded!!" << true;
        QTest::newRow("held and suspended") << "held suspended" << "Seat selection is Holded!!" << true;
        QTest::newRow("suspended") << "suspended" << "Seat selection is suspended for the candidate!!" << true;
        QTest::newRow("not registered") << "no regdate" << "Registration not done!!" << true;
        QTest::newRow("not verified") << "no verifydate" << "Document verification pending!!" << true;
        QTest::newRow("allotted and paid") << "allotted paid"
                                           << "Seat allottment is already done for this candidate!!" << true;
        QTest::newRow("paid") << "paid" << "Fee already received!!" << true;
    }
    void refusalsInOrder()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        // A valid candidate is called up first so each refusal can be seen either to keep or to
        // clear his details.
        Candidate shownBefore = numbered(2);
        addCandidate(shownBefore);
        Candidate c;
        if (change == "centre") c.centre = "KALABURAGI";
        if (change == "type") c.counsellingType = "R0";
        if (change == "course") c.course = "MTECH";
        if (change == "closed") c.fcanceldate = "2025-06-05 11:00:00";
        if (change == "category") c.category = "XX";
        if (change == "rank") c.rank = QVariant();
        // contains() lets combined rows set both flags: "held suspended" sets fhold and fsuspend,
        // and "allotted paid" sets fallotdate and frecdate.
        if (change.contains("held")) c.fhold = "T";
        if (change.contains("suspended")) c.fsuspend = "T";
        if (change == "no regdate") c.fregdate = QVariant();
        if (change == "no verifydate") c.fverifydate = QVariant();
        if (change.contains("allotted")) c.fallotdate = "2025-06-05 11:00:00";
        if (change.contains("paid")) c.frecdate = "2025-06-05 12:00:00";
        addCandidate(c);

        auto desk = openDesk();
        desk->activated();
        callUp(*desk, shownBefore);
        QCOMPARE(desk->text[2]->text(), shownBefore.name);
        m_rec->clear();

        // The quoted text must be matched as a literal key and so finds nobody.
        desk->text[0]->setText(change == "injection" ? "' or '1'='1" : c.appNo);
        // The "mixed" row pairs this candidate's application number with the other candidate's Id,
        // which is why it leaves the Id box (1); every other row leaves the application box with
        // the Id empty.
        desk->text[1]->setText(change == "mixed" ? shownBefore.examRegNo : QString());
        leaveBox(*desk, change == "mixed" ? 1 : 0);
        QCOMPARE(m_rec->texts(), QStringList{message});
        // All refusals use a warning icon with an empty title and send focus back to the
        // application box.
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(m_rec->boxes[0].title, QString());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QCOMPARE(desk->text[2]->text(), cleared ? QString() : shownBefore.name);
        // Nobody is on the desk for the queue any more.
        QVERIFY(desk->shown().key.appNo.isEmpty());
    }

    void courseWithoutProgramsKeepsTheDetails()
    {
        // Removing every BTECH program leaves the candidate valid but with nothing to offer: the
        // details stay, and a Caution box with an information icon reports the subject error.
        Db().execute("delete from subject where fmainsub = 'BTECH'");
        addCandidate(Candidate());
        auto desk = openDesk();
        desk->activated();
        desk->text[0]->setText("10001");
        leaveBox(*desk, 0);
        QCOMPARE(m_rec->texts(), QStringList{"Error in Subject"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    void lostLinkRerunsTheLookupOnce_data()
    {
        QTest::addColumn<int>("times");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }
    void lostLinkRerunsTheLookupOnce()
    {
        QFETCH(int, times);
        addCandidate(Candidate());
        auto desk = openDesk();
        desk->activated();
        // The link is cut before the program query the given number of times: after one cut the
        // lookup reruns and lists both programs silently; after two cuts the network box appears
        // and the name box stays empty.
        TestDb::cutLinkBefore("from subject where fmainsub", times);
        desk->text[0]->setText("10001");
        leaveBox(*desk, 0);
        if (times == 1) {
            QVERIFY(m_rec->boxes.isEmpty());
            QCOMPARE(desk->cmb[0]->count(), 2);
        } else {
            QCOMPARE(m_rec->texts(), QStringList{"Check for Network Connection!!"});
            QCOMPARE(desk->text[2]->text(), QString());
        }
    }

    void keys()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        desk->activated();
        callUp(*desk, Candidate());
        QCOMPARE(QApplication::focusWidget(), desk->cmb[0]);
        // Up leaves the program list only from its first item.
        desk->cmb[0]->setCurrentIndex(1);
        QTest::keyClick(desk->cmb[0], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->cmb[0]);
        QCOMPARE(desk->cmb[0]->currentIndex(), 0);
        QTest::keyClick(desk->cmb[0], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->text[1]);
        QTest::keyClick(desk->text[1], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        // The shift list is hidden, so Up from "College like" goes to the programs.
        desk->text[5]->setFocus();
        QTest::keyClick(desk->text[5], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->cmb[0]);
        QTest::keyClick(desk->cmb[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), desk->text[5]);
        // Typing turns into capitals; typing an application number empties the Id.
        desk->text[1]->setText("20001");
        desk->text[0]->setFocus();
        desk->text[0]->clear();
        QTest::keyClicks(desk->text[0], "ab1");
        QCOMPARE(desk->text[0]->text(), QString("AB1"));
        QCOMPARE(desk->text[1]->text(), QString());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAllotDeskLookup)
#include "test_allot_desk_lookup.moc"
