// The pending-list skeleton as the "&Refresh" members use it: hidden range, the whole
// rank range, a silent empty result, errors reported without a retry, several button
// columns with per-row captions.
#include "support/PendingFixture.h"
#include "desk/PendingList.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "support/GridCells.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// rangeTyped false keeps both range boxes and their label hidden, and command names the button
// that becomes cmd0. In the tests the two button columns land at 7 and 8: the second has the
// header "Select" and shows "Open" in every row.
PendingListDesign refreshDesign()
{
    PendingListDesign d;
    d.kind = "frmtestlist";
    d.caption = "Test Pending . . .";
    d.clientTwips = {16035, 7935};
    d.rangeTyped = false;
    d.command = "&Refresh";
    d.buttons = {{"Hold", 6.87, "Hold", Qt::black, QColor()}, {"Select", 13.62, "Open", Qt::black, QColor(192, 192, 192)}};
    return d;   // empty result: grid cleared silently; errors: reported, no retry
}

// A member in a dozen lines: query, row decoration, buttons, activation.
class RefreshList : public PendingList {
public:
    RefreshList() : PendingList(refreshDesign()) {}
    // Activation refreshes, then focusFirstRow(8) puts the cursor on the "Select" column of row 1,
    // which refreshListsTheWholeRange checks.
    void activated() override
    {
        refresh();
        focusFirstRow(8);
    }
    QList<QPair<int, int>> presses;

protected:
    // from and to are the two range boxes' texts, bound as strings. After activation they are
    // "00000" and "999999", so ranks 1, 2 and 99999 all fall inside.
    PendingQuery listQuery(const QString &from, const QString &to) const override
    {
        return {"select app_no, fexamregno, fname, fmotname, ffatname, frank, fflag from student"
                " where fsubcode = ? and frank between ? and ? order by frank",
                {Run().SubjectCode, from, to}};
    }
    void decorateRow(int row, const ResultSet &record) override
    {
        // This overrides the design caption of column 7 per row: an fflag of "T" shows "Reset" in
        // red, anything else "Hold" in black.
        const bool flagged = record.text("fflag") == "T";
        spread->setButtonText(7, row, flagged ? "Reset" : "Hold");
        spread->setButtonColor(7, row, flagged ? QColor(Qt::red) : QColor(Qt::black));
    }
    // Each press is recorded as a (column, row) pair, in order.
    void buttonPressed(int col, int row) override { presses << qMakePair(col, row); }
};

} // namespace

class TestPendingSkeleton : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_boxes;

private slots:
    void initTestCase()
    {
        TestDb::resetSchema();
        TestDb::connect();
        // The subject code is set once here and bound into every listQuery.
        Run().SubjectCode = "BTECH";
    }

    void init()
    {
        m_boxes = MessageRecorder::install();
        // Each test starts from three candidates with ranks 1, 2 (flagged) and 99999, which appear
        // as rows 1 to 3 in rank order.
        PendingFixture::clearCandidates();
        PendingFixture::addCandidate({"A1", "E1", 1});
        PendingFixture::Candidate flagged{"A2", "E2", 2};
        flagged.fflag = "T";
        PendingFixture::addCandidate(flagged);
        PendingFixture::addCandidate({"A3", "E3", 99999});
    }

    void cleanup() { TestDb::clearCuts(); }

    void refreshListsTheWholeRange()
    {
        RefreshList w;
        w.show();
        // The range boxes and label stay hidden even after show, while the command button is
        // shown.
        QVERIFY(!w.text[0]->isVisible() && !w.text[1]->isVisible() && !w.lbreg->isVisible());
        QVERIFY(w.cmd0 && w.cmd0->isVisible());
        QCOMPARE(w.spread->columnHeader(1), QString("DAVRO Id."));
        QCOMPARE(w.spread->columnHeader(8), QString("Select"));
        w.activated();
        QCOMPARE(w.text[0]->text(), QString("00000"));
        QCOMPARE(w.text[1]->text(), QString("999999"));
        QCOMPARE(w.spread->maxRows(), 3);
        QCOMPARE(w.spread->text(1, 3), QString("E3"));
        QCOMPARE(w.spread->buttonText(7, 2), QString("Reset"));
        QCOMPARE(w.spread->buttonColor(7, 2), QColor(Qt::red));
        QCOMPARE(w.spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(w.spread->buttonText(8, 3), QString("Open"));
        QCOMPARE(w.spread->activeCol(), 8);
        QCOMPARE(w.spread->activeRow(), 1);
        QVERIFY(m_boxes->boxes.isEmpty());
    }

    void enterOnTheCommandButtonPressesIt()
    {
        RefreshList w;
        w.show();
        // A3 is removed before the first refresh and added back afterwards, so three rows can only
        // appear if Return on the focused cmd0 runs the query again.
        Db().execute("delete from student where app_no = 'A3'");
        w.activated();
        QCOMPARE(w.spread->maxRows(), 2);
        PendingFixture::addCandidate({"A3", "E3", 99999});
        w.cmd0->setFocus();
        QTest::keyClick(w.cmd0, Qt::Key_Return);
        QCOMPARE(w.spread->maxRows(), 3);
    }

    void buttonColumnsReportColumnAndRow()
    {
        RefreshList w;
        w.show();
        w.activateWindow();
        // The window must be active before GridCells clicks the grid.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.activated();
        GridCells::click(w.spread, 7, 2);
        GridCells::click(w.spread, 8, 3);
        QCOMPARE(w.presses, (QList<QPair<int, int>>{{7, 2}, {8, 3}}));
    }

    void emptyResultClearsTheGridSilently()
    {
        // The window is never shown, so refresh and cmd0->click work on a hidden list.
        RefreshList w;
        w.activated();
        QCOMPARE(w.spread->maxRows(), 3);
        Db().execute("delete from student");
        w.cmd0->click();
        // An empty result leaves one blank row (maxRows 1, dataRowCnt 0) and raises no box.
        QCOMPARE(w.spread->maxRows(), 1);
        QCOMPARE(w.spread->dataRowCnt(), 0);
        QVERIFY(m_boxes->boxes.isEmpty());
        QCOMPARE(w.text[1]->text(), QString("999999"));     // only the grid is emptied
    }

    void lostLinkIsReportedWithoutRetry()
    {
        RefreshList w;
        w.activated();
        // The link is cut before the first statement containing "from student". The single click
        // then yields exactly one warning box, which is not the network-connection prompt, and the
        // grid keeps its three rows.
        TestDb::cutLinkBefore("from student", 1);
        w.cmd0->click();
        TestDb::clearCuts();
        QCOMPARE(m_boxes->boxes.size(), 1);
        QCOMPARE(m_boxes->boxes[0].icon, Msg::Icon::Warning);
        QVERIFY(m_boxes->boxes[0].text != "Check for Network Connection!!");
        QCOMPARE(w.spread->maxRows(), 3);                    // what it showed stays
        // No init in this file reconnects, so the connection is reopened here for the slots that
        // follow.
        TestDb::connect();
    }
};

QTEST_MAIN(TestPendingSkeleton)
#include "test_pending_skeleton.moc"
