// The fee desk's activation and lookup: who is found, the refusals, what is shown,
// a paid candidate, the row of the current counselling type, and the hand-off tag.
#include "FeeFixture.h"
#include "fees/FeeText.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "support/GridCells.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace FeeFixture;

class TestFeeDeskLookup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        Run().LoginUser = "COUNSEL1";
    }

    // The first five changes make the lookup find nobody, and the typed keys stay. The last four
    // find a candidate but refuse him, and the desk is cleared.
    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("unknown key") << "key" << FeeText::NotFound << false;
        QTest::newRow("no seat yet") << "no college" << FeeText::NotFound << false;
        QTest::newRow("row closed") << "cancelled" << FeeText::NotFound << false;
        QTest::newRow("other course") << "course" << FeeText::NotFound << false;
        QTest::newRow("no rank") << "rank" << FeeText::NotFound << false;
        QTest::newRow("suspended") << "suspended" << FeeText::Suspended << true;
        QTest::newRow("not registered") << "regdate" << FeeText::NotRegistered << true;
        QTest::newRow("not verified") << "verifydate" << FeeText::NotVerified << true;
        QTest::newRow("not allotted") << "allotdate" << FeeText::NotAllotted << true;
    }
    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        Candidate c;
        Row r;
        // Each case breaks exactly one condition of an otherwise allotted candidate.
        if (change == "no college") r.college = QVariant();
        if (change == "cancelled") r.fcanceldate = "2025-06-07 10:00:00";
        if (change == "course") r.course = "MTECH";
        if (change == "rank") c.rank = QVariant();
        if (change == "suspended") c.fsuspend = "T";
        if (change == "regdate") r.fregdate = QVariant();
        if (change == "verifydate") r.fverifydate = QVariant();
        if (change == "allotdate") r.fallotdate = QVariant();
        addAllotted(c, r);
        Desk d;
        // 10009 matches no application number, so the lookup finds nobody.
        d.find(change == "key" ? "10009" : c.appNo, c.examRegNo);
        QCOMPARE(d.msgs->texts(), QStringList{message});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(d.msgs->boxes[0].title, QString());
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        // A key that finds nobody stays as typed; a refused candidate is cleared away.
        QCOMPARE(d.w->text[1]->text(), cleared ? QString() : c.examRegNo);
        QCOMPARE(d.w->text[2]->text(), QString());
        // After every refusal the grid is back to one row and focus is on the application number.
        QCOMPARE(d.w->spread->maxRows(), 1);
    }

    void bothBoxesEmpty()
    {
        Desk d;
        // A blank application number and an id of only a space both count as empty, and the notice
        // uses the Information icon.
        d.find("", " ");
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::EnterIds});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
    }

    void showsTheAllottedCandidate()
    {
        Candidate c;
        c.category = "SC";
        Row r;
        r.college = "C002";
        r.seatCategory = "2A";
        addAllotted(c, r);
        addInstrument(c, "Q", "222222", "2025-05-02", "CANARA BANK", 10000);
        addInstrument(c, "D", "111111", "2025-05-01", "STATE BANK OF INDIA", 20000);
        Desk d;
        // Only the DAVRO Id.: found by it, and both boxes then show his key.
        d.find("", c.examRegNo);
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        FrmPayment &w = *d.w;
        QCOMPARE(w.text[0]->text(), c.appNo);
        QCOMPARE(w.text[1]->text(), c.examRegNo);
        QCOMPARE(w.text[8]->text(), QString("11"));
        QCOMPARE(w.text[2]->text(), QString("ASHA"));
        QCOMPARE(w.text[3]->text(), QString("LATHA"));
        QCOMPARE(w.text[4]->text(), QString("RAO"));
        QCOMPARE(w.mskdt0->text(), QString("15/03/2006"));
        QCOMPARE(w.cmb0->currentText(), QString("SC"));
        QCOMPARE(w.text[11]->text(), QString("BTECH"));
        QCOMPARE(w.text[5]->text(), QString("C002 - PES COLLEGE, MANDYA"));
        // The seat category 2A is shown by its alternate code, 2AA.
        QCOMPARE(w.text[6]->text(), QString("2AA"));   // the seat category's alternate code
        QCOMPARE(w.text[9]->text(), QString("30000"));
        QVERIFY(w.cmd[0]->isEnabled());
        // The instruments by number, dates as dd/mm/yyyy, in five rows of height 18.
        QCOMPARE(GridCells::column(w.spread, 2), (QStringList{"111111", "222222", "", "", ""}));
        QCOMPARE(GridCells::column(w.spread, 3), (QStringList{"01/05/2025", "02/05/2025", "", "", ""}));
        QCOMPARE(GridCells::column(w.spread, 5), (QStringList{"20000", "10000", "", "", ""}));
        QCOMPARE(w.spread->rowHeight(1), 18.0);
        QCOMPARE(d.focused(), static_cast<QWidget *>(w.spread));
        QCOMPARE(w.spread->activeRow(), 1);
        QCOMPARE(w.spread->activeCol(), 1);
        // Both halves typed must name one candidate.
        d.find(c.appNo, "20002");
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::NotFound});
    }

    // Only the exact "ADMIN" keeps Submit enabled on a paid candidate and shows the delete button;
    // "admin" in small letters is treated as a counter user.
    void aPaidCandidateIsShownForView_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("submitEnabled");
        QTest::newRow("counter user") << "COUNSEL1" << false;
        QTest::newRow("ADMIN") << "ADMIN" << true;
        QTest::newRow("admin in small letters") << "admin" << false;
    }
    void aPaidCandidateIsShownForView()
    {
        QFETCH(QString, user);
        QFETCH(bool, submitEnabled);
        Run().LoginUser = user;
        Candidate c;
        c.ffeepaid = "T";
        Row r;
        r.frecno = "00003";
        r.frecdate = "2025-06-07 12:00:00";
        addAllotted(c, r);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::PaidContinueForView});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));
        QCOMPARE(d.w->text[9]->text(), QString("45000"));
        QCOMPARE(d.w->cmd[0]->isEnabled(), submitEnabled);
        QCOMPARE(d.w->cmd[3]->isVisible(), user == "ADMIN");
        // The next lookup enables Submit again before it looks.
        Candidate other;
        other.appNo = "10002";
        other.examRegNo = "20002";
        addAllotted(other);
        d.find(other.appNo, other.examRegNo);
        QVERIFY(d.w->cmd[0]->isEnabled());
    }

    // The R0 row was added later and already has receipt 00001. The lookup still shows the current
    // type's C001 row and leaves Submit enabled.
    void twoLiveRowsTheCurrentTypesRowIsUsed()
    {
        // A paid seat of the earlier counselling type registered at another centre is
        // not released; the new allotment of this type waits for its fee.
        Candidate c;
        addStudent(c);
        Row current;
        current.college = "C001";
        addRow(c, current);
        // Written after it, so the newest row is not the one to use.
        Row earlier;
        earlier.counsellingType = "R0";
        earlier.centre = "MYSURU";
        earlier.college = "C002";
        earlier.frecno = "00001";
        earlier.frecdate = "2025-05-01 10:00:00";
        addRow(c, earlier);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(d.w->text[5]->text(), QString("C001 - RV COLLEGE, BENGALURU"));
        QCOMPARE(d.w->text[9]->text(), QString("45000"));
        QVERIFY(d.w->cmd[0]->isEnabled());
    }

    // The tag carries the exam registration number first, then the application number. Activation
    // looks it up once and empties the tag. A later activation finds an empty tag, so the grid
    // entries and the category stay.
    void handOffIsLookedUpOnce()
    {
        Candidate c;
        addAllotted(c);
        Desk d;
        SetTag(d.w.get(), c.examRegNo + "," + c.appNo);
        d.msgs->clear();
        d.w->activated();
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(d.w->text[0]->text(), c.appNo);
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
        QCOMPARE(Tag(d.w.get()), QString());
        // Coming back to the desk keeps what was typed since, and his category.
        d.w->spread->setText(1, 1, "D");
        d.w->spread->setText(5, 1, "45000");
        d.w->activated();
        QVERIFY(d.msgs->boxes.isEmpty());
        QCOMPARE(d.w->spread->text(5, 1), QString("45000"));
        QCOMPARE(d.w->cmb0->currentText(), QString("GM"));
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
    }

    // With no categories the desk still opens. It shows a Caution notice and leaves the category
    // list empty.
    void activationWithoutCategories()
    {
        Db().execute("delete from mascategory");
        Desk d;
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::NoCategories});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(d.msgs->boxes[0].title, FeeText::Caution);
        QCOMPARE(d.w->cmb0->count(), 0);
    }

    // Leaving the id box starts a lookup only when focus moves into the grid or to Submit. The
    // targets are found by object name.
    void whereTheFocusGoesDecidesTheLookup_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("looksUp");
        QTest::newRow("into the grid") << "spread" << true;
        QTest::newRow("to Submit") << "cmd(0)" << true;
        QTest::newRow("to Clear") << "cmd(1)" << false;
        QTest::newRow("to View") << "cmd(2)" << false;
        QTest::newRow("back to App. no.") << "text(0)" << false;
    }
    void whereTheFocusGoesDecidesTheLookup()
    {
        QFETCH(QString, target);
        QFETCH(bool, looksUp);
        Candidate c;
        addAllotted(c);
        Desk d;
        d.focus(d.w->text[1]);
        d.w->text[1]->setText(c.examRegNo);
        d.focus(d.w->findChild<QWidget *>(target));
        QCOMPARE(d.w->text[2]->text(), looksUp ? QString("ASHA") : QString());
        // Leaving the application number starts nothing.
        d.w->clear();
        d.w->text[0]->setText(c.appNo);
        d.focus(d.w->text[1]);
        QCOMPARE(d.w->text[2]->text(), QString());
    }

    // Any edit of the application number empties the id box. Return moves focus on to the id box,
    // and Up in the id box moves it back.
    void typingAnApplicationNumberEmptiesTheId()
    {
        Candidate c;
        addAllotted(c);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        d.focus(d.w->text[0]);
        QTest::keyClick(d.w->text[0], Qt::Key_End);
        QTest::keyClick(d.w->text[0], Qt::Key_Backspace);
        QCOMPARE(d.w->text[1]->text(), QString());
        QTest::keyClicks(d.w->text[0], "1");
        QTest::keyClick(d.w->text[0], Qt::Key_Return);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[1]));
        QTest::keyClick(d.w->text[1], Qt::Key_Up);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
    }
};

QTEST_MAIN(TestFeeDeskLookup)
#include "test_fee_desk_lookup.moc"
