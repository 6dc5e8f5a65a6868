// The suspension reset list: who is listed, the rank range, and the reset that lifts
// only the suspension; the menu opens the desk and the list for ADMIN only.
#include "support/ActiveWindow.h"
#include "CancelFixture.h"
#include "cancellation/CancelText.h"
#include "cancellation/FrmCancel.h"
#include "cancellation/FrmReset.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "shell/MdiMainMenu.h"
#include "shell/WindowRegistry.h"
#include "support/GridCells.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace CancelFixture;
using GridCells::column;

namespace {

// A suspended candidate with a closed, verified row at this centre.
Candidate suspended(const QString &app, int rank)
{
    // A suspended candidate whose row is closed: register and verify are cleared and a cancel date
    // is set. The exam number is "E" plus the application number and the name is "CANDIDATE " plus
    // it, so grid columns can be checked by pattern.
    Candidate c;
    c.appNo = app;
    c.examRegNo = "E" + app;
    c.rank = rank;
    c.name = "CANDIDATE " + app;
    c.fregister = c.fverify = QVariant();
    c.fsuspend = "T";
    c.fcanceldate = "2025-06-07 10:00:00";
    return c;
}

// Returns '-' when fsuspend is null, so a lifted suspension compares as "-".
QString fsuspend(const QString &app)
{
    return value("select ifnull(fsuspend, '-') from student where app_no = ?", {app}).toString();
}

} // namespace

class TestResetList : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;

    // OpenActive opens the reset list; its grid is filled as it opens.
    std::unique_ptr<FrmReset> openList()
    {
        return OpenActive<FrmReset>();
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        // Every test logs in as ADMIN; menuOpensThemForAdminOnly overrides the user per row.
        Run().LoginUser = "ADMIN";
    }

    // Of eight candidates only 101, 102 and 103 are listed. Another centre, another course, a
    // lifted suspension, a live row and an unverified row are each left out, while counselling
    // type R0 is kept.
    void listsTheSuspendedOfThisCentreAndCourse()
    {
        addCandidate(suspended("103", 30));
        addCandidate(suspended("101", 10));
        Candidate earlierType = suspended("102", 20);
        earlierType.counsellingType = "R0";   // any counselling type is listed
        addCandidate(earlierType);
        Candidate otherCentre = suspended("104", 40);
        otherCentre.centre = "KALABURAGI";
        addCandidate(otherCentre);
        Candidate otherCourse = suspended("105", 50);
        otherCourse.course = "MTECH";
        addCandidate(otherCourse);
        Candidate lifted = suspended("106", 60);
        lifted.fsuspend = QVariant();
        addCandidate(lifted);
        Candidate live = suspended("107", 70);   // suspended but his row is not closed
        live.fcanceldate = QVariant();
        addCandidate(live);
        Candidate unverified = suspended("108", 80);
        unverified.fverifydate = QVariant();
        addCandidate(unverified);

        auto list = openList();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        // Listed by rank, 10, 20 and 30, although 103 was added first.
        QCOMPARE(column(list->spread, 2), QStringList({"101", "102", "103"}));
        QCOMPARE(column(list->spread, 1), QStringList({"E101", "E102", "E103"}));
        QCOMPARE(column(list->spread, 3), QStringList({"CANDIDATE 101", "CANDIDATE 102", "CANDIDATE 103"}));
        QCOMPARE(column(list->spread, 4).first(), QString("LATHA"));
        QCOMPARE(column(list->spread, 5).first(), QString("RAMESH RAO"));
        QCOMPARE(column(list->spread, 6), QStringList({"10", "20", "30"}));
        // Each row has a Reset button in ResetCol.
        QCOMPARE(list->spread->buttonText(FrmReset::ResetCol, 2), QString("Reset"));
        // The default rank range runs from 00000 to 999999.
        QCOMPARE(list->text[0]->text(), QString("00000"));
        QCOMPARE(list->text[1]->text(), QString("999999"));
        // The grid opens focused on the first row's Reset cell.
        QCOMPARE(QApplication::focusWidget(), list->spread);
        QCOMPARE(list->spread->activeCol(), FrmReset::ResetCol);
        QCOMPARE(list->spread->activeRow(), 1);
    }

    void twoClosedRowsAreTwoGridRows()
    {
        Candidate c = suspended("101", 10);
        addCandidate(c);
        // A second closed row for 101 in type R0 makes two grid rows for one candidate.
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                     " fverifydate, fcanceldate) values ('101', 'E101', 10, 'BTECH', 'R0', now(), 'BENGALURU',"
                     " now(), now())");
        auto list = openList();
        QCOMPARE(column(list->spread, 2), QStringList({"101", "101"}));
        m_rec->answerNext(Msg::Answer::Yes);
        // Resetting from row 2 lifts 101's suspension, since the reset acts on the candidate.
        GridCells::click(list->spread, FrmReset::ResetCol, 2);
        QCOMPARE(fsuspend("101"), QString("-"));
    }

    void typedRangeIsFormattedAndFilters()
    {
        addCandidate(suspended("101", 99));
        addCandidate(suspended("102", 150));
        addCandidate(suspended("103", 201));
        auto list = openList();
        list->text[0]->setFocus();
        // The range is typed as 100 and 200. Tabbing out of the upper box formats both to five
        // digits and relists.
        list->text[0]->setText("100");
        list->text[1]->setText("200");
        list->text[1]->setFocus();
        QTest::keyClick(list->text[1], Qt::Key_Tab);
        QCOMPARE(list->text[0]->text(), QString("00100"));
        QCOMPARE(list->text[1]->text(), QString("00200"));
        // Ranks 99 and 201 fall outside 100 to 200, so only 150's candidate, 102, is listed.
        QCOMPARE(column(list->spread, 2), QStringList({"102"}));
    }

    void resetLiftsOnlyTheSuspension()
    {
        Candidate a = suspended("101", 10);
        a.fhold = "T";
        addCandidate(a);
        addCandidate(suspended("102", 20));
        auto list = openList();
        // A narrow range is set so the relisting after a reset can be checked to keep it.
        list->text[0]->setText("00001");
        list->text[1]->setText("00050");

        // No to ConfirmReset leaves the suspension in place.
        m_rec->answerNext(Msg::Answer::No);
        GridCells::click(list->spread, FrmReset::ResetCol, 1);
        QCOMPARE(m_rec->texts(), QStringList{CancelText::ConfirmReset});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Question);
        QCOMPARE(fsuspend("101"), QString("T"));

        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        GridCells::click(list->spread, FrmReset::ResetCol, 1);
        // Yes lifts only 101's suspension and raises no further box.
        QCOMPARE(m_rec->texts(), QStringList{CancelText::ConfirmReset});   // no confirmation after it
        QCOMPARE(fsuspend("101"), QString("-"));
        QCOMPARE(fsuspend("102"), QString("T"));
        // Flags, hold and the closed row stay as the desk left them.
        QCOMPARE(value("select concat_ws('/', ifnull(fregister,'-'), ifnull(fverify,'-'), ifnull(fcollcode,'-'),"
                       " fhold) from student where app_no = '101'")
                     .toString(),
                 QString("-/-/-/T"));
        QCOMPARE(count("select count(*) from seatallot where fappno = '101' and fcanceldate is not null"), 1);
        // Listed again with the same range.
        QCOMPARE(column(list->spread, 2), QStringList({"102"}));
        // After the reset the list is refilled with the same range, so only 102 remains.
        QCOMPARE(list->text[1]->text(), QString("00050"));

        // The last one: nobody is left, the message and the window cleared.
        m_rec->clear();
        // Resetting the last candidate gives the "no candidates" message. The range box is cleared
        // and the grid is left with one empty row.
        m_rec->answerNext(Msg::Answer::Yes);
        GridCells::click(list->spread, FrmReset::ResetCol, 1);
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmReset, "No candidates found for the given range"}));
        QCOMPARE(list->text[0]->text(), QString());
        QCOMPARE(list->spread->maxRows(), 1);
        QCOMPARE(list->spread->text(2, 1), QString());
        // The empty row's button does nothing.
        m_rec->clear();
        // Clicking Reset on the empty row raises no box.
        GridCells::click(list->spread, FrmReset::ResetCol, 1);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // Escape in a range box closes the list.
    void escCloses()
    {
        auto list = openList();
        list->text[0]->setFocus();
        QTest::keyClick(list->text[0], Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    // The menu items open the desk and the list for ADMIN only.
    void menuOpensThemForAdminOnly_data()
    {
        // Only the exact upper-case login ADMIN opens the windows; "admin" is refused.
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("opens");
        QTest::newRow("ADMIN") << "ADMIN" << true;
        QTest::newRow("counsellor") << "COUNSEL1" << false;
        QTest::newRow("lower-case admin") << "admin" << false;
    }
    void menuOpensThemForAdminOnly()
    {
        QFETCH(QString, user);
        QFETCH(bool, opens);
        addCandidate(suspended("101", 10));
        // The window registry is cleared and refilled, so the menu finds this program's windows.
        WindowRegistry::clear();
        WindowRegistry::registerProgramWindows();
        Run().LoginUser = user;
        MdiMainMenu main;
        main.resize(1100, 800);
        main.show();
        // Both items are enabled before triggering, so only the login decides whether the windows
        // open.
        main.control("N2B")->setEnabled(true);
        main.control("N24")->setEnabled(true);
        main.control("N2B")->trigger();
        main.control("N24")->trigger();
        // Processing events lets any triggered sub-windows open before they are counted.
        QCoreApplication::processEvents();
        QStringList open;
        for (QMdiSubWindow *sub : main.area()->subWindowList())
            open << sub->widget()->objectName();
        open.sort();
        // Object names are sorted, so the order the windows opened in does not matter.
        QCOMPARE(open, opens ? QStringList({"frmcancel", "frmreset"}) : QStringList());
        if (opens) {
            auto *list = main.area()->findChild<FrmReset *>();
            QVERIFY(list);
            QCOMPARE(column(list->spread, 2), QStringList({"101"}));
        }
        // Refused users see no message box either.
        QVERIFY(m_rec->boxes.isEmpty());
    }
};

QTEST_MAIN(TestResetList)
#include "test_reset_list.moc"
