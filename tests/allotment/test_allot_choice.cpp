// The seat-matrix grid after the release, the leftmost-available rule, the
// confirmation panel, "&Allot" up to the hand-over, "No" and "&Cancel".
#include "AllotFixture.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/SeatGrid.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace AllotFixture;

namespace {

// Returns the heading text of every column, taken from row 0.
QStringList headings(const FlexGrid *g)
{
    QStringList h;
    for (int c = 0; c < g->cols(); ++c)
        h << g->textMatrix(0, c);
    return h;
}

// Returns the text of every column in row r, in column order.
QStringList row(const FlexGrid *g, int r)
{
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->textMatrix(r, c);
    return cells;
}

} // namespace

// init resets the data, installs a recorder, and adds the candidate and seats behind the matrix
// traced below. E002's GM fee is set to NULL and E003's fee rows are deleted.
class TestAllotChoice : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    // The default candidate with scholarship "Yes", so SC seats are offered as well as GM ones.
    Candidate m_mine;

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        m_mine = Candidate();
        m_mine.fph = "Yes";   // Scholarship: SC seats too
        addCandidate(m_mine);
        // E001: GMG 0, GMH 2, SCG 3; E002: GMG 2, GMH 5, SCG NULL; E003: GMH 4 only.
        addSeat("CSE", "E001", "GM", "G", 0);
        addSeat("CSE", "E001", "GM", "H", 2);
        addSeat("CSE", "E001", "SC", "G", 3);
        addSeat("CSE", "E002", "GM", "G", 2);
        addSeat("CSE", "E002", "GM", "H", 5);
        addSeat("CSE", "E002", "SC", "G", QVariant());
        addSeat("CSE", "E003", "GM", "H", 4);
        addSeat("CSE", "E001", "2A", "G", 9);            // not his category
        // Despite its count of 7, this row with extra arguments is not shown: E001's GMG cell
        // stays 0 in the grid.
        addSeat("CSE", "E001", "GM", "G", 7, "GEN", "2nd Shift");
        addFees();
        Db().execute("update coursefee set ffee = null where fcollcode = 'E002' and fcatcode = 'GM'");
        Db().execute("delete from coursefee where fcollcode = 'E003'");
    }

    void gridShowsEachCountUnderItsOwnHeading()
    {
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        const FlexGrid *g = desk->MSF;
        QCOMPARE(headings(g), (QStringList{"Code", "College name", "GMG", "GMH", "SCG"}));
        QCOMPARE(row(g, 1), (QStringList{"E001", "RV College, Bengaluru", "0", "2", "3"}));
        // A NULL count is an empty cell in its own column; a missing row leaves its cell empty.
        QCOMPARE(row(g, 2), (QStringList{"E002", "PES College, Mandya", "2", "5", ""}));
        QCOMPARE(row(g, 3), (QStringList{"E003", "SJ College, Mysuru", "", "4", ""}));
        QVERIFY(qAbs(g->colWidthTwips(0) - 1300) < 15);   // 1300 twips in whole pixels
        // Count columns are centred.
        QCOMPARE(g->colAlignment(2), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->MSF));
    }

    // Each expected list holds the headings from column 2 onward, then "|" glued to the first
    // college code, then the remaining codes. A single list thus checks both the columns and the
    // rows.
    void categoriesOnOffer_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("scholarship");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");   // headings from column 2, then college codes
        // Without scholarship the SC column is gone, while E003 still gets a row for its GMH
        // seats.
        QTest::newRow("no scholarship") << "GM" << "No" << "" << QStringList{"GMG", "GMH", "|E001", "E002", "E003"};
        QTest::newRow("own category 2A") << "2A" << "No" << "" << QStringList{"GMG", "GMH", "2AG", "|E001", "E002", "E003"};
        // 2A is given order 100 and SC a NULL order. SCG comes before 2AG, which matches a numeric
        // order with the missing value taken as 99.
        QTest::newRow("order is numeric, missing as 99") << "2A" << "Yes" << "order"
                                                      << QStringList{"GMG", "GMH", "SCG", "2AG", "|E001", "E002", "E003"};
        QTest::newRow("pattern on name and town") << "GM" << "No" << "%PES%" << QStringList{"GMG", "GMH", "|E002"};
        // The pattern is given in capitals while the grid shows "RV College, Bengaluru", and it
        // still selects E001.
        QTest::newRow("start of the name") << "GM" << "No" << "RV COLL%" << QStringList{"GMG", "GMH", "|E001"};
        // E003 offers only GMH, so a single count column is built.
        QTest::newRow("code") << "GM" << "No" << "E003" << QStringList{"GMH", "|E003"};
        // A seat under quota MGMT at E001 gets a row of its own, so E001 appears twice.
        QTest::newRow("other quota on a row of its own") << "GM" << "No" << "quota"
                                                         << QStringList{"GMG", "GMH", "|E001", "E001", "E002", "E003"};
    }
    void categoriesOnOffer()
    {
        QFETCH(QString, category);
        QFETCH(QString, scholarship);
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        Db().execute("update student set fcatcode = ?, fph = ?", {category, scholarship});
        if (pattern == "order") {
            // Text order would put 100 before 99.
            Db().execute("update mascategory set forder = 100 where fcategory = '2A'");
            Db().execute("update mascategory set forder = null where fcategory = 'SC'");
        }
        if (pattern == "quota")
            addSeat("CSE", "E001", "GM", "G", 1, "MGMT");
        auto desk = openDesk();
        callUp(*desk, m_mine);
        // text[5] takes the college pattern; the order and quota cases search without one.
        if (pattern != "order" && pattern != "quota")
            desk->text[5]->setText(pattern);
        waitAndExitAfter(*desk, 2000);
        QStringList got = headings(desk->MSF).mid(2);
        got << "|" + desk->MSF->textMatrix(1, 0);
        for (int r = 2; r < desk->MSF->rows(); ++r)
            got << desk->MSF->textMatrix(r, 0);
        QCOMPARE(got, expected);
    }

    // A pattern that matches no college gives "Seat Matrix Error". The candidate stays on the
    // desk, focus returns to text[0], and nothing is released.
    void nothingOnOfferIsASeatMatrixError()
    {
        auto desk = openDesk();
        callUp(*desk, m_mine);
        desk->text[5]->setText("%NOWHERE%");
        waitAndExitAfter(*desk, 2000);
        QCOMPARE(m_rec->texts(), QStringList{"Seat Matrix Error"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QCOMPARE(desk->text[2]->text(), m_mine.name);
        QVERIFY(desk->released().key.appNo.isEmpty());
    }

    // The database link is cut just before the statement containing GROUP_CONCAT, so the failure
    // happens while the grid is being built.
    void lostLinkAtTheGridLooksTheCandidateUpAgain()
    {
        auto desk = openDesk();
        callUp(*desk, m_mine);
        TestDb::cutLinkBefore("GROUP_CONCAT");
        waitAndExitAfter(*desk, 2000);
        TestDb::clearCuts();
        QVERIFY(m_rec->boxes.isEmpty());
        // He is on the desk again and must pass the wait once more to see a grid.
        QCOMPARE(desk->text[2]->text(), m_mine.name);
        QCOMPARE(desk->cmb[0]->count(), 2);
        QCOMPARE(desk->MSF->cols(), 0);
        QVERIFY(desk->released().key.appNo.isEmpty());
    }

    // E001 holds GMG 0, GMH 2 and SCG 3; E002 holds GMG 2, GMH 5 and SCG NULL; E003 holds only GMH
    // 4. A cell is accepted only if it is the first cell from the left with seats. E003's GMH
    // passes that rule but has no fee row.
    void leftmostAvailableRule_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("seat");   // college, category, reservation on the panel
        QTest::newRow("code column") << 1 << 0 << "Invalid Selection" << "";
        QTest::newRow("name column") << 1 << 1 << "Invalid Selection" << "";
        QTest::newRow("heading row") << 0 << 3 << "Invalid Selection" << "";
        QTest::newRow("count 0") << 1 << 2 << "Invalid Selection" << "";
        QTest::newRow("first with seats after a 0") << 1 << 3 << "" << "E001 GM H";
        QTest::newRow("seats further left") << 1 << 4 << "Invalid Selection" << "";
        QTest::newRow("leftmost") << 2 << 2 << "" << "E002 GM G";
        QTest::newRow("2 left of 5") << 2 << 3 << "Invalid Selection" << "";
        QTest::newRow("NULL count") << 2 << 4 << "Invalid Selection" << "";
        QTest::newRow("no fee row") << 3 << 3 << "No Seats available for the given selection" << "";
    }
    void leftmostAvailableRule()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, message);
        QFETCH(QString, seat);
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        m_rec->clear();
        desk->gridDoubleClicked(row, col);
        QCOMPARE(m_rec->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(desk->Frame3->isVisible(), !seat.isEmpty());
        if (seat.isEmpty())
            return;
        const QStringList parts = seat.split(' ');
        // Each label ends with its code after the padding, so the right-hand characters give the
        // college, the category and the reservation.
        QCOMPARE(desk->lblfinal[1]->text().right(4).trimmed(), parts[0]);
        QCOMPARE(desk->lblfinal[2]->text().right(4).trimmed(), parts[1]);
        QCOMPARE(desk->lblfinal[3]->text().right(1), parts[2]);
        QVERIFY(desk->cmd[0]->isEnabled());
    }

    void panelShowsTheSeatAndNoEmptiesIt()
    {
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(2, 2);
        // Each label's value is separated from its code by 200 spaces, or 500 for the college.
        QCOMPARE(desk->lblfinal[0]->text(), "Program : BTECH" + QString(200, ' ') + "CSE");
        QCOMPARE(desk->lblfinal[1]->text(), "College : PES College, Mandya" + QString(500, ' ') + "E002");
        QCOMPARE(desk->lblfinal[2]->text(), "Category : GM" + QString(200, ' ') + "GM");
        QCOMPARE(desk->lblfinal[3]->text(), "Reservation : General" + QString(200, ' ') + "G");
        QCOMPARE(desk->lblfinal[4]->text(), "Course : Computer Science" + QString(200, ' ') + "CSE");
        QCOMPARE(desk->lblfinal[5]->text(), QString("Fee : 0"));   // NULL fee
        // A failing choice keeps the open panel's seat.
        desk->gridDoubleClicked(2, 3);
        QCOMPARE(desk->lblfinal[1]->text().right(4), QString("E002"));
        QVERIFY(desk->Frame3->isVisible());
        desk->gridDoubleClicked(1, 3);
        QCOMPARE(desk->lblfinal[5]->text(), QString("Fee : 50000"));

        m_rec->clear();
        // Answering No clears the first four labels, leaves the Course label, hides the panel and
        // writes no allotment date.
        m_rec->answerNext(Msg::Answer::No);
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), QStringList{"Confirm Selection ?"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Question);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(desk->lblfinal[i]->text(), QString());
        QCOMPARE(desk->lblfinal[4]->text().left(25), QString("Course : Computer Science"));
        QVERIFY(desk->Frame3->isHidden());
        QCOMPARE(count("select count(*) from seatallot where fallotdate is not null"), 0);
    }

    // In the main window's work area (a 1600 x 1000 screen) the desk has its designed
    // size, every heading of the seat grid is read whole (GMG told from GMH), and the
    // open panel, buttons included, lies inside the window even when the window is lower
    // than designed.
    void headingsAndPanelFitTheDesk()
    {
        QMdiArea area;
        // 960 pixels of height leaves room for the main window's frame on a 1000-pixel screen.
        area.resize(1600, 960);
        auto *desk = new FrmSeatAllot;
        QMdiSubWindow *sub = area.addSubWindow(desk);
        sub->adjustSize();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(desk->size(), QSize(980, 586));

        // The window is made 100 pixels lower than its designed height before the panel is opened.
        sub->resize(sub->width(), sub->height() - 100);
        addSeat("CSE", "E001", "GM", "W", 1);   // a wide heading: GMW
        releaseToGrid(*desk, m_mine);
        FlexGrid *g = desk->MSF;
        QStringList headings;
        for (int c = 0; c < g->cols(); ++c)
            headings << g->textMatrix(0, c);
        QCOMPARE(headings, QStringList({"Code", "College name", "GMG", "GMH", "GMW", "SCG"}));
        // An empty list from cutHeadings means that no heading text is cut off.
        QCOMPARE(cutHeadings(g), QStringList());
        desk->gridDoubleClicked(2, 2);
        QVERIFY(desk->Frame3->isVisible());
        // The panel must lie within its parent's own rectangle, buttons included.
        const QRect inside = desk->Frame3->parentWidget()->rect();
        QVERIFY(inside.contains(desk->Frame3->geometry()));
    }

    // Cancel hides the panel and drops the grid's columns while keeping 2 rows. Focus goes to
    // cmb[0] and the candidate stays loaded.
    void cancelDropsTheGrid()
    {
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(2, 2);
        desk->cmd[1]->click();
        QVERIFY(desk->Frame3->isHidden());
        QCOMPARE(desk->MSF->rows(), 2);
        QCOMPARE(desk->MSF->cols(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->cmb[0]));
        QCOMPARE(desk->text[2]->text(), m_mine.name);
    }

    void aNewLookupClosesThePanelAndTheGrid()
    {
        // Calling up a second candidate closes the open panel, clears the grid and releases
        // nobody.
        Candidate other = numbered(5);
        addCandidate(other);
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(2, 2);
        callUp(*desk, other);
        QVERIFY(desk->Frame3->isHidden());
        QCOMPARE(desk->MSF->cols(), 0);
        QVERIFY(desk->released().key.appNo.isEmpty());
    }

    // A click paints the row's code and name cells and the clicked cell yellow, leaving the other
    // counts white. The next click clears the earlier highlight first.
    void singleClickHighlightsTheRowAndCell()
    {
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridClicked(2, 3);
        const QColor yellow(255, 255, 0), white(255, 255, 255);
        QCOMPARE(desk->MSF->cellBackColor(2, 0), yellow);
        QCOMPARE(desk->MSF->cellBackColor(2, 1), yellow);
        QCOMPARE(desk->MSF->cellBackColor(2, 3), yellow);
        QCOMPARE(desk->MSF->cellBackColor(2, 2), white);
        desk->gridClicked(1, 2);
        QCOMPARE(desk->MSF->cellBackColor(2, 0), white);
        QCOMPARE(desk->MSF->cellBackColor(1, 2), yellow);
        desk->gridClicked(0, 2);   // the heading row is never painted
        QCOMPARE(desk->MSF->cellBackColor(1, 2), white);
        QVERIFY(desk->MSF->cellBackColor(0, 2) != yellow);
    }
};

QTEST_MAIN(TestAllotChoice)
#include "test_allot_choice.moc"
