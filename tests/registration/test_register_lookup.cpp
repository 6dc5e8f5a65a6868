// The registration desk's window: candidate lookup, hand-off, keys and the Reset rule.
#include "fixtures/RegisterDeskFixture.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/SpreadGrid.h"
#include "desk/PendingList.h"
#include "desk/PendingListHandOff.h"
#include "common/WindowHost.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace RegisterDeskFixture;

namespace {

// Builds a Candidate with only the application number, the exam register number and the rank set,
// leaving every other field to the Candidate defaults. The default rank of 100 falls inside the
// desk's range for these tests, while 700 in the "rank outside the range" row does not. Passing
// QVariant() leaves the candidate with no rank at all.
Candidate person(const QString &app, const QString &id, const QVariant &rank = 100)
{
    Candidate c;
    c.appNo = app;
    c.examRegNo = id;
    c.rank = rank;
    return c;
}

// These must match the desk's message texts character for character, because rows compare whole
// message lists against them.
const QString NotFound = QStringLiteral("Invalid Application / Register number.");
const QString Suspended = QStringLiteral("Seat selection is suspended for the candidate!!");

} // namespace

// Qt Test runs the slots in declaration order. The rows seeded by initTestCase serve only the
// data-driven lookup test, and every later slot calls resetData to start from its own rows.
class TestRegisterLookup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The run settings are set up before any data is written, and the data set is emptied
        // first. Each candidate below backs one row of lookupByEitherHalfInsideTheRange_data.
        initRun();
        resetData();
        addCandidate(person("100001", "DV00000001"));

        Candidate flagged = person("100002", "DV00000002");
        flagged.fflag = "T";
        addCandidate(flagged);

        Candidate registered = person("100003", "DV00000003");
        registered.fregister = "T";
        addCandidate(registered);
        // addRegistration follows addCandidate for the same candidate. With no Registration
        // passed, the row keeps its default fields, which give the "Registration already done"
        // status.
        addRegistration(registered);

        Candidate verified = person("100004", "DV00000004");
        verified.fregister = verified.fverify = "T";
        addCandidate(verified);
        // This row carries only a verify date. It is also the base copied for the allotted and
        // fee-paid rows, so those candidates read as verified too.
        Registration vr;
        vr.verifydate = "2025-06-02 10:00:00";
        addRegistration(verified, vr);

        Candidate allotted = person("100005", "DV00000005");
        allotted.fregister = allotted.fverify = "T";
        allotted.fcollcode = "C01";
        addCandidate(allotted);
        // The copy keeps the verify date and adds an allotment with category GM, which is the
        // category the "allotted" row expects in its status.
        Registration ar = vr;
        ar.allotdate = "2025-06-03 10:00:00";
        ar.allotcat = "GM";
        // An older closed row comes second: the live one supplies centre and category.
        Registration closed = ar;
        closed.place = "VUZADEZ";
        closed.allotcat = "SC";
        closed.canceldate = "2025-06-01 10:00:00";
        // The closed row is written before the live one. The expected status says "under GM" and
        // names the same centre as the other rows, so the closed row's SC category and its place
        // must be ignored.
        addRegistration(allotted, closed);
        addRegistration(allotted, ar);

        // The copy keeps the registered, verified and college-code flags and changes only the keys
        // and the fee flag. Its one registration row reuses the allotment with the category
        // switched to SC, which gives "under SC. Fee Paid".
        Candidate paid = allotted;
        paid.appNo = "100006";
        paid.examRegNo = "DV00000006";
        paid.ffeepaid = "T";
        addCandidate(paid);
        ar.allotcat = "SC";
        addRegistration(paid, ar);

        Candidate suspended = person("100007", "DV00000007");
        suspended.fsuspend = suspended.fregister = "T";
        // The candidate is registered as well as suspended. The row expects the Suspended message
        // and no status, so the suspension check wins over the registration status.
        addCandidate(suspended);

        // Each of the next candidates breaks one rule that the lookup filters on: a rank of 700,
        // another course, no rank, a category missing from the master, and an empty Id. Each one
        // is expected to give NotFound.
        addCandidate(person("100008", "DV00000008", 700));
        Candidate otherCourse = person("100009", "DV00000009");
        otherCourse.course = "MTECH";
        addCandidate(otherCourse);
        addCandidate(person("100010", "DV00000010", QVariant()));
        Candidate noCategory = person("100011", "DV00000011");
        noCategory.category = "XX";
        addCandidate(noCategory);
        addCandidate(person("100012", ""));
        // This candidate exists only so that its Id. can be paired with 100001's application
        // number in the "halves of two candidates" row.
        addCandidate(person("100013", "DV00000013"));
    }

    void lookupByEitherHalfInsideTheRange_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("id");
        // An empty message means no box is expected. An empty shownApp means the lookup failed and
        // the window was cleared.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownApp");     // text(0) afterwards
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("registerEnabled");
        QTest::addColumn<bool>("flagTicked");

        QTest::newRow("by application number") << "100001" << "" << "" << "100001" << "" << true << false;
        QTest::newRow("by DAVRO Id.") << "" << "DV00000001" << "" << "100001" << "" << true << false;
        QTest::newRow("both halves") << "100001" << "DV00000001" << "" << "100001" << "" << true << false;
        // When the two halves belong to different candidates, the lookup refuses them with
        // NotFound instead of picking either one.
        QTest::newRow("halves of two candidates") << "100001" << "DV00000013" << NotFound << "" << "" << true << false;
        QTest::newRow("flagged") << "100002" << "" << "" << "100002" << "" << true << true;
        QTest::newRow("registered") << "100003" << "" << "" << "100003"
                                    << "Registration already done\nCenter : Zorururur" << false << false;
        QTest::newRow("verified") << "100004" << "" << "" << "100004"
                                  << "Verification already done\nCenter : Zorururur" << false << false;
        QTest::newRow("allotted") << "100005" << "" << "" << "100005"
                                  << "Seat allotted at C01 under GM\nCenter : Zorururur" << false << false;
        QTest::newRow("fee paid") << "100006" << "" << "" << "100006"
                                  << "Seat allotted at C01 under SC. Fee Paid\nCenter : Zorururur" << false << false;
        QTest::newRow("suspended, though registered") << "100007" << "" << Suspended << "" << "" << true << false;
        QTest::newRow("rank outside the range") << "100008" << "" << NotFound << "" << "" << true << false;
        QTest::newRow("another course") << "100009" << "" << NotFound << "" << "" << true << false;
        QTest::newRow("no rank") << "100010" << "" << NotFound << "" << "" << true << false;
        QTest::newRow("category not in the master") << "100011" << "" << NotFound << "" << "" << true << false;
        QTest::newRow("empty DAVRO Id.") << "100012" << "" << NotFound << "" << "" << true << false;
        // Quote characters typed in the Id. box still give NotFound, so the typed text only ever
        // acts as a value to match.
        QTest::newRow("typed SQL finds nobody") << "" << "' or '1'='1" << NotFound << "" << "" << true << false;
    }
    void lookupByEitherHalfInsideTheRange()
    {
        QFETCH(QString, app);
        QFETCH(QString, id);
        QFETCH(QString, message);
        QFETCH(QString, shownApp);
        QFETCH(QString, status);
        QFETCH(bool, registerEnabled);
        QFETCH(bool, flagTicked);
        Desk d;
        // The Flag box starts in the opposite state from the expected one, so a found candidate's
        // own flag has to overwrite whatever was ticked.
        d.w->chk[0]->setChecked(!flagTicked);   // whatever the operator had ticked
        d.find(app, id);

        QCOMPARE(d.msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Only the NotFound box has its title checked. The Suspended box's title is not pinned
        // here.
        if (message == NotFound)
            QCOMPARE(d.msgs->boxes.first().title, QString("Caution"));
        QCOMPARE(d.w->text[0]->text(), shownApp);
        QCOMPARE(d.w->lbstatus->toPlainText(), status);
        QCOMPARE(d.w->cmd[0]->isEnabled(), registerEnabled);
        // On a find, focus moves to the grid. The status box background is 255,255,192 when the
        // status is empty and the darker 255,255,128 when it holds text. On a miss, both Id. boxes
        // are emptied and focus returns to the application number box.
        if (!shownApp.isEmpty()) {
            QCOMPARE(d.w->chk[0]->isChecked(), flagTicked);
            QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
            QCOMPARE(d.w->lbstatus->palette().color(QPalette::Base),
                     status.isEmpty() ? QColor(255, 255, 192) : QColor(255, 255, 128));
        } else {
            QCOMPARE(d.w->text[1]->text(), QString());   // the window is cleared
            QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        }
    }

    void foundCandidateFillsTheWindow()
    {
        // This clears the shared rows from initTestCase so that only this candidate and its
        // instruments exist.
        resetData();
        Candidate c = person("200001", "DV20000001", 42);
        c.photo = "photos\\200001.jpg";   // a stored "\" is read as "/"
        c.gender = "Transgender";          // longer than the box's typing limit: shown whole
        // The file is written under the photo base directory with "/", while the stored path uses
        // "\". The picture loads only if the desk swaps the separator.
        writePhoto("photos/200001.jpg");
        addCandidate(c);
        // The instruments are added in the reverse of the order the grid shows them. The D row has
        // both the lower number and the earlier date, so this test cannot tell which of the two
        // the grid sorts by.
        addInstrument(c, "Q", "500002", "2025-05-02", "CANARA BANK", 2000);
        addInstrument(c, "D", "500001", "2025-05-01", "STATE BANK OF INDIA", 15000);

        Desk d;
        d.find("200001");
        QVERIFY(d.msgs->boxes.isEmpty());
        // The boxes are read in the order of the expected list, not by index. Values the person()
        // helper does not set come from the Candidate defaults.
        const QStringList shown{d.w->text[0]->text(), d.w->text[1]->text(), d.w->text[8]->text(),
                                d.w->text[2]->text(), d.w->text[4]->text(), d.w->text[5]->text(),
                                d.w->text[6]->text(), d.w->text[7]->text(), d.w->text[11]->text(),
                                d.w->text[9]->text(), d.w->text[10]->text(), d.w->text[12]->text(),
                                d.w->text[13]->text()};
        // Dates come back as day/month/year, and the rank box, text[8], shows the rank 42.
        QCOMPARE(shown, (QStringList{"200001", "DV20000001", "42", "RAVI KUMAR", "KUMAR SWAMY", "09/03/2006",
                                     "Transgender", "GM", "BTECH", "father@example.com", "9876543210",
                                     "ravi@example.com", "9123456780"}));
        QVERIFY(d.w->imgstph->hasPicture());

        SpreadGrid *g = d.w->spread;
        // The grid keeps five rows even when there are only two instruments. Of the five columns
        // shown, the amount appears without decimals.
        QCOMPARE(g->maxRows(), 5);
        QCOMPARE(g->dataRowCnt(), 2);
        const QStringList row1{g->text(1, 1), g->text(2, 1), g->text(3, 1), g->text(4, 1), g->text(5, 1)};
        QCOMPARE(row1, (QStringList{"D", "500001", "01/05/2025", "STATE BANK OF INDIA", "15000"}));
        QCOMPARE(g->text(2, 2), QString("500002"));

        // A missing photo file leaves the box empty without a message.
        QFile::remove(photoBase() + "/photos/200001.jpg");
        // The same window looks the candidate up again. The earlier picture has to be dropped, not
        // kept, when the file is gone.
        d.find("200001");
        QVERIFY(!d.w->imgstph->hasPicture());
        QVERIFY(d.msgs->boxes.isEmpty());
    }

    void everyStoredInstrumentIsShown()
    {
        resetData();
        Candidate c = person("200002", "DV20000002");
        addCandidate(c);
        // Seven instruments with amounts 100 to 700 are added, so the grid has to grow past its
        // five-row floor. Row 7's amount is 100 * 7 = 700.
        for (int i = 1; i <= 7; ++i)
            addInstrument(c, "D", QString("60000%1").arg(i), "2025-05-01", "CANARA BANK", 100 * i);
        Desk d;
        d.find("200002");
        QCOMPARE(d.w->spread->maxRows(), 7);
        QCOMPARE(d.w->spread->text(5, 7), QString("700"));
        // Without instruments the cursor waits in the first cell.
        addCandidate(person("200003", "DV20000003"));
        // This lookup goes by Id. alone, on the same window. The grid shrinks back to five rows,
        // so no leftover rows from the earlier candidate remain.
        d.find("", "DV20000003");
        QCOMPARE(d.w->spread->maxRows(), 5);
        QCOMPARE(d.w->spread->activeRow(), 1);
        QCOMPARE(d.w->spread->activeCol(), 1);
    }

    void emptyIdBoxes()
    {
        resetData();
        Desk d;
        // Leaving an empty application number goes on to the DAVRO Id. box quietly.
        d.focus(d.w->text[0]);
        // With both boxes empty, Enter from the application box only moves focus on. The refusal
        // happens from the Id. box.
        d.key(Qt::Key_Return);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[1]));
        QVERIFY(d.msgs->boxes.isEmpty());
        // From the DAVRO Id. box both empty is refused.
        d.key(Qt::Key_Return);
        QCOMPARE(d.msgs->texts(), QStringList{"Application / DAVRO Id. should be entered"});
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
    }

    void lookupRunsOnlyWhenTheFocusMovesForward_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("looksUp");
        // A lookup runs only when focus goes on to Register, the grid or Flag. Going back to the
        // application box, or to the Clear, View or Reset buttons, must leave the window
        // untouched.
        QTest::newRow("forward to Register") << "register" << true;
        QTest::newRow("forward to the grid") << "grid" << true;
        QTest::newRow("forward to Flag") << "flag" << true;
        QTest::newRow("back to the application number") << "app" << false;
        QTest::newRow("to Clear") << "clear" << false;
        QTest::newRow("to View") << "view" << false;
        QTest::newRow("to Reset") << "reset" << false;
    }
    void lookupRunsOnlyWhenTheFocusMovesForward()
    {
        QFETCH(QString, to);
        QFETCH(bool, looksUp);
        resetData();
        addCandidate(person("100001", "DV00000001"));
        // The desk is built as ADMIN so that the Reset button is shown and can take focus.
        // resetOnlyForAdmin shows that its visibility is fixed at construction, so restoring the
        // counter user afterwards does not hide it.
        Run().LoginUser = "ADMIN";
        Desk d;
        Run().LoginUser = "COUNSEL1";
        // Only the Id. box is typed into. The application box is filled only if a lookup runs,
        // which makes it the measure of looksUp.
        d.typeId(1, "DV00000001");
        QWidget *target = to == "register" ? static_cast<QWidget *>(d.w->cmd[0])
                          : to == "grid"   ? static_cast<QWidget *>(d.w->spread)
                          : to == "flag"   ? static_cast<QWidget *>(d.w->chk[0])
                          : to == "app"    ? static_cast<QWidget *>(d.w->text[0])
                          : to == "clear"  ? static_cast<QWidget *>(d.w->cmd[1])
                          : to == "view"   ? static_cast<QWidget *>(d.w->cmd[2])
                                           : static_cast<QWidget *>(d.w->cmd[3]);
        d.focus(target);
        QCOMPARE(d.w->text[0]->text(), looksUp ? QString("100001") : QString());
        QVERIFY(d.msgs->boxes.isEmpty());
    }

    void upArrowAndTypingInTheIdBoxes()
    {
        resetData();
        addCandidate(person("100001", "DV00000001"));
        Desk d;
        // Lower-case typing is turned into capitals as it is typed.
        d.typeId(1, "dv00000001");
        QCOMPARE(d.w->text[1]->text(), QString("DV00000001"));   // typed in capitals
        d.key(Qt::Key_Up);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        // The rank box stays empty, which shows that moving up with the arrow key did not run a
        // lookup.
        QCOMPARE(d.w->text[8]->text(), QString());   // backwards: no lookup
        // The Id. box still holds the earlier text at this point. Typing into the application box
        // empties it, so a stale Id. cannot pair with the new number.
        QTest::keyClicks(d.w->text[0], "1");
        QCOMPARE(d.w->text[1]->text(), QString());   // a new number is looked up by itself
    }

    void enterWithRegisterDisabledLooksUpAndGoesToClear()
    {
        resetData();
        Candidate registered = person("100003", "DV00000003");
        registered.fregister = "T";
        addCandidate(registered);
        addCandidate(person("100001", "DV00000001"));
        Desk d;
        // A registered candidate leaves Register disabled. The next lookup, done by Id., enables
        // it again, yet focus lands on Clear rather than Register.
        d.find("100003");
        QVERIFY(!d.w->cmd[0]->isEnabled());
        d.find("", "DV00000001");
        QCOMPARE(d.w->text[0]->text(), QString("100001"));
        QVERIFY(d.w->cmd[0]->isEnabled());
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->cmd[1]));
    }

    void handOffIsUsedOnceInTheHandedRange()
    {
        resetData();
        addCandidate(person("100008", "DV00000008", 700));
        addCandidate(person("100001", "DV00000001"));
        Desk d;
        // The tag holds four comma-separated fields in this order: Id., application number, from
        // rank and to rank. The desk reads it when activated.
        SetTag(d.w.get(), "DV00000008,100008,600,800");
        d.w->activated();
        // Rank 700 is found here even though it is NotFound in the default range, because the
        // handed range of 600 to 800 applies.
        QCOMPARE(d.w->text[8]->text(), QString("700"));
        QCOMPARE(d.w->FromRank, QString("600"));
        QCOMPARE(d.w->ToRank, QString("800"));
        QVERIFY(d.msgs->boxes.isEmpty());
        // The tag is emptied after use, so a later activation does not repeat the hand-off.
        QCOMPARE(Tag(d.w.get()), QString());
        // The operator types another number; coming back keeps it, in the handed range.
        d.w->text[0]->setText("100001");
        d.w->text[1]->clear();
        // With no tag, activation keeps the number the operator typed and keeps the handed range
        // instead of restoring the default one.
        d.w->activated();
        QCOMPARE(d.w->text[0]->text(), QString("100001"));
        QCOMPARE(d.w->FromRank, QString("600"));
    }

    // The boxes limit typing, not what the program puts there: a stored key longer than
    // the box's typing limit is handed over and found whole.
    void longStoredKeysAreNotCut()
    {
        resetData();
        // Both keys are one character longer than the boxes accept from the keyboard. The
        // application box stops typing at six characters, as shown below.
        addCandidate(person("1000008", "DV000000008"));
        Desk d;
        SetTag(d.w.get(), "DV000000008,1000008,1,500");
        d.w->activated();
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(d.w->text[0]->text(), QString("1000008"));
        QCOMPARE(d.w->text[1]->text(), QString("DV000000008"));
        // Rank 100 lies inside the handed range of 1 to 500, so the lookup succeeds.
        QCOMPARE(d.w->text[8]->text(), QString("100"));
        // Typing still stops at six characters.
        d.w->text[0]->clear();
        d.typeId(0, "12345678");
        QCOMPARE(d.w->text[0]->text(), QString("123456"));
    }

    void handOffFromTheRegistrationPendingList()
    {
        resetData();
        addCandidate(person("100008", "DV00000008", 700));
        Desk d;
        QWidget *desk = d.w.get();
        // The host factory answers only for "frmregister". It returns this desk and calls
        // activated when asked to show it, much as a real host would bring the window forward.
        WindowHost::install([&](const QString &kind, bool show) -> QWidget * {
            if (kind != "frmregister")
                return nullptr;
            if (show)
                d.w->activated();
            return desk;
        });
        SpreadGrid list;
        // The grid is made only as wide as ColAppNo. Row 1 holds the two keys that the hand-off
        // reads and passes on together with the range 600 to 800.
        list.setMaxCols(PendingList::ColAppNo);
        list.setText(PendingList::ColExamRegNo, 1, "DV00000008");
        list.setText(PendingList::ColAppNo, 1, "100008");
        // The hand-off returns the window it opened, which must be this desk.
        QCOMPARE(PendingListHandOff(&list, 1, "frmregister", {"600", "800"}), desk);
        // The factory is removed before the slot ends. Its lambda holds d by reference, so it must
        // not outlive this slot.
        WindowHost::install({});
        QCOMPARE(d.w->text[8]->text(), QString("700"));
        QVERIFY(d.msgs->boxes.isEmpty());
    }

    void rangeFromTheControlRow_data()
    {
        QTest::addColumn<bool>("controlRow");
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<QString>("fromRank");
        QTest::addColumn<QString>("toRank");
        QTest::addColumn<bool>("found");
        QTest::newRow("scheduled range") << true << QVariant(1) << QVariant(500) << "1" << "500" << true;
        // With a control row but no range set, the desk falls back to 0 to 99999. With no control
        // row at all, both bounds stay empty and no lookup finds anyone.
        QTest::newRow("not scheduled") << true << QVariant() << QVariant() << "0" << "99999" << true;
        // The range 1 to 99 stops short of the default rank 100, so this row expects NotFound.
        QTest::newRow("range below him") << true << QVariant(1) << QVariant(99) << "1" << "99" << false;
        QTest::newRow("no control row") << false << QVariant() << QVariant() << "" << "" << false;
    }
    void rangeFromTheControlRow()
    {
        QFETCH(bool, controlRow);
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(QString, fromRank);
        QFETCH(QString, toRank);
        QFETCH(bool, found);
        resetData();
        addCandidate(person("100001", "DV00000001"));
        // The range is written before the Desk is built, because FromRank and ToRank are checked
        // right after construction.
        if (controlRow)
            setRange(from, to);
        else
            removeControlRow();
        Desk d;
        QCOMPARE(d.w->FromRank, fromRank);
        QCOMPARE(d.w->ToRank, toRank);
        d.find("100001");
        QCOMPARE(d.w->text[8]->text(), found ? QString("100") : QString());
        QCOMPARE(d.msgs->saw(NotFound), !found);
    }

    void resetOnlyForAdmin_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("shown");
        QTest::newRow("ADMIN") << "ADMIN" << true;
        QTest::newRow("counter user") << "COUNSEL1" << false;
        // Only "ADMIN" in capitals shows and enables Reset. The same name in small letters does
        // not.
        QTest::newRow("admin in small letters") << "admin" << false;
    }
    void resetOnlyForAdmin()
    {
        QFETCH(QString, user);
        QFETCH(bool, shown);
        Run().LoginUser = user;
        Desk d;
        // The user is restored after construction so that later slots run as the counter user.
        Run().LoginUser = "COUNSEL1";
        QCOMPARE(d.w->cmd[3]->isVisible(), shown);
        QCOMPARE(d.w->cmd[3]->isEnabled(), shown);
    }

    void escClosesTheWindow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("id box") << "box";
        QTest::newRow("button") << "button";
        QTest::newRow("grid") << "grid";
        QTest::newRow("cell being typed") << "editor";
    }
    void escClosesTheWindow()
    {
        QFETCH(QString, from);
        resetData();
        Desk d;
        if (from == "box")
            d.focus(d.w->text[0]);
        else if (from == "button")
            d.focus(d.w->cmd[1]);
        else
            d.focus(d.w->spread);
        if (from == "editor") {
            // Column 4 of the grid is the bank column. Typing a letter into it opens a cell editor
            // that takes focus away from the grid, and Esc pressed inside that editor must still
            // close the whole window.
            d.w->spread->setActiveCell(4, 1);
            QTest::keyClicks(d.w->spread, "S");
            QVERIFY(d.focused() != d.w->spread);
        }
        d.key(Qt::Key_Escape);
        QVERIFY(!d.w->isVisible());
    }
};

// QTEST_MAIN supplies main() and the application object for the slots above.
QTEST_MAIN(TestRegisterLookup)
#include "test_register_lookup.moc"
