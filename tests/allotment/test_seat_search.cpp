// The read-only seat search: its boxes, the categories and college patterns of a
// search, and a search that finds nothing keeping the previous grid.
#include "AllotFixture.h"
#include "allotment/FrmSeatSearch.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/StatementRecorder.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AllotFixture;

namespace {

// Headings from column 2, "|", then the college codes of the rows.
QStringList shape(const FlexGrid *g)
{
    QStringList s;
    // Headings before column 2 are left out of the comparison.
    for (int c = 2; c < g->cols(); ++c)
        s << g->textMatrix(0, c);
    s << "|";
    // Row 0 holds the headings, so the college codes start at row 1.
    for (int r = 1; r < g->rows(); ++r)
        s << g->textMatrix(r, 0);
    return s;
}

} // namespace

// Drives the read-only seat search window, using the recorder to check message boxes and the
// FlexGrid for what a search shows.
class TestSeatSearch : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;

    // The window must be active for the focus checks; if it does not become active, this only
    // warns.
    std::unique_ptr<FrmSeatSearch> openSearch()
    {
        auto w = std::make_unique<FrmSeatSearch>();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the search did not become active");
        return w;
    }

    // The program is found by its item data and the category by its text. findText("") matches no
    // item and gives -1, which leaves the category unchosen for the "no category" rows.
    static void choose(FrmSeatSearch &w, const QString &program, const QString &category, const QString &college)
    {
        w.cmb[0]->setCurrentIndex(w.cmb[0]->findData(program));
        w.cmb[2]->setCurrentIndex(w.cmb[2]->findText(category));
        w.text5->setText(college);
        w.cmd0->click();
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        addSeat("CSE", "E001", "GM", "G", 4);
        addSeat("CSE", "E001", "GM", "H", 1);
        addSeat("CSE", "E001", "SC", "G", 2);
        addSeat("CSE", "E002", "GM", "G", 3);
        addSeat("CSE", "E002", "2A", "G", 6);
        // The two E003 rows differ only in shift, with 0 seats in the 1st Shift row and 9 in the
        // 2nd.
        addSeat("CSE", "E003", "GM", "G", 0);
        addSeat("CSE", "E003", "GM", "G", 9, "GEN", "2nd Shift");
        addSeat("ECE", "E001", "GM", "G", 8);
    }

    // Each program item pads its name with 100 spaces before the code, and nothing is chosen at
    // first. The shift box is hidden and fixed on 1st Shift. The empty grid is 2 by 2.
    void openingFillsTheBoxes()
    {
        auto w = openSearch();
        QCOMPARE(w->cmb[0]->count(), 2);
        QCOMPARE(w->cmb[0]->itemText(0), "Computer Science" + QString(100, ' ') + "CSE");
        QCOMPARE(w->cmb[0]->currentIndex(), -1);
        QCOMPARE(w->cmb[1]->currentText(), QString("1st Shift"));
        QVERIFY(w->cmb[1]->isHidden());
        // Categories with a non-zero fvuskfee, in display order.
        QStringList categories;
        for (int i = 0; i < w->cmb[2]->count(); ++i)
            categories << w->cmb[2]->itemText(i);
        QCOMPARE(categories, (QStringList{"GM", "SC", "2A"}));
        QCOMPARE(w->MSF->rows(), 2);
        QCOMPARE(w->MSF->cols(), 2);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // The expected grid shape comes from shape(). The GM headings are always present, and a chosen
    // category's headings follow them. Only category and reservation pairs found in the listed
    // colleges appear: E003 alone gives just GMG. The row marked E000 stands for an expected "Seat
    // Matrix Error" box instead of a grid.
    void searches_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("college");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no category: GM only") << "" << "" << QStringList{"GMG", "GMH", "|", "E001", "E002", "E003"};
        QTest::newRow("GM chosen") << "GM" << "" << QStringList{"GMG", "GMH", "|", "E001", "E002", "E003"};
        QTest::newRow("SC after GM by order") << "SC" << "" << QStringList{"GMG", "GMH", "SCG", "|", "E001", "E002", "E003"};
        QTest::newRow("name pattern") << "2A" << "%PES%" << QStringList{"GMG", "2AG", "|", "E002"};
        QTest::newRow("town pattern") << "" << "%MYSURU%" << QStringList{"GMG", "|", "E003"};
        QTest::newRow("exact code") << "" << "E001" << QStringList{"GMG", "GMH", "|", "E001"};
        QTest::newRow("blank filter ignored") << "" << "   " << QStringList{"GMG", "GMH", "|", "E001", "E002", "E003"};
        // The typed quote text is used as a college pattern, so it matches nothing.
        QTest::newRow("typed text is only a pattern") << "" << "' OR '1'='1" << QStringList{"", "|", "E000"};
    }
    void searches()
    {
        QFETCH(QString, category);
        QFETCH(QString, college);
        QFETCH(QStringList, expected);
        auto w = openSearch();
        choose(*w, "CSE", category, college);
        // For the error row, only the message box is checked.
        if (expected.last() == "E000") {
            QCOMPARE(m_rec->texts(), QStringList{"Seat Matrix Error"});
            return;
        }
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(shape(w->MSF), expected);
        // Every heading must be read in full, with none cut short.
        QCOMPARE(cutHeadings(w->MSF), QStringList());   // every heading read whole
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->MSF));
    }

    // A second search that finds nothing shows a Caution box with an Information icon. It leaves
    // the earlier E002 grid in place, sends focus back to the program box and writes nothing. A
    // search with no program chosen gives the same box.
    void searchWithoutResultKeepsTheGrid()
    {
        auto w = openSearch();
        choose(*w, "CSE", "", "E002");
        QCOMPARE(shape(w->MSF), (QStringList{"GMG", "|", "E002"}));
        StatementRecorder::recordStatements();
        choose(*w, "CSE", "", "%NOWHERE%");
        QCOMPARE(m_rec->texts(), QStringList{"Seat Matrix Error"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(shape(w->MSF), (QStringList{"GMG", "|", "E002"}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmb[0]));
        QVERIFY(!StatementRecorder::wroteAnything());
        // No program chosen finds nothing too.
        m_rec->clear();
        w->cmb[0]->setCurrentIndex(-1);
        w->text5->clear();
        w->cmd0->click();
        QCOMPARE(m_rec->texts(), QStringList{"Seat Matrix Error"});
    }

    // When every category has a zero fee, no categories load and "Error in Subject" shows, though
    // the two programs still load. With no subject rows, the same message appears under the
    // Caution title.
    void noProgramOrNoCategoryIsASubjectError()
    {
        Db().execute("update mascategory set fvuskfee = 0");
        auto w = openSearch();
        QCOMPARE(m_rec->texts(), QStringList{"Error in Subject"});
        QCOMPARE(w->cmb[0]->count(), 2);
        QCOMPARE(w->cmb[2]->count(), 0);
        Db().execute("delete from subject");
        m_rec->clear();
        auto w2 = openSearch();
        QCOMPARE(m_rec->texts(), QStringList{"Error in Subject"});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
    }

    // A click paints the clicked cell and the row's college cell yellow, and leaves the other
    // cells white. Enter moves focus forward through program, category, college and Search, and Up
    // moves back. Typed college text turns upper case, and Escape closes the window.
    void clickHighlightsAndKeysMove()
    {
        auto w = openSearch();
        choose(*w, "CSE", "SC", "");
        emit w->MSF->cellClicked(1, 3);
        QCOMPARE(w->MSF->cellBackColor(1, 0), QColor(255, 255, 0));
        QCOMPARE(w->MSF->cellBackColor(1, 3), QColor(255, 255, 0));
        QCOMPARE(w->MSF->cellBackColor(1, 2), QColor(255, 255, 255));
        w->cmb[0]->setFocus();
        QTest::keyClick(w->cmb[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmb[2]));
        QTest::keyClick(w->cmb[2], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->text5));
        QTest::keyClicks(w->text5, "e0");
        QCOMPARE(w->text5->text(), QString("E0"));
        QTest::keyClick(w->text5, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmb[2]));
        // Enter from the college box reaches Search, and Enter there searches.
        w->text5->setText("E002");
        // Enter from the category box moves focus to the college box, so the next Enter can move
        // it on to Search.
        QTest::keyClick(w->cmb[2], Qt::Key_Return);
        QTest::keyClick(w->text5, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmd0));
        QTest::keyClick(w->cmd0, Qt::Key_Return);
        QCOMPARE(shape(w->MSF).mid(shape(w->MSF).indexOf("|")), (QStringList{"|", "E002"}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->MSF));
        w->cmb[2]->setFocus();
        QTest::keyClick(w->cmb[2], Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestSeatSearch)
#include "test_seat_search.moc"
