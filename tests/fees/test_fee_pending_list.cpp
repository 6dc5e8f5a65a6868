// The fee pending list: who is listed, and "Pay Now" handing a candidate to the fee desk.
#include "support/ActiveWindow.h"
#include "FeeFixture.h"
#include "fees/FeeText.h"
#include "fees/FrmPaymentList.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowHost.h"
#include "platform/grid/SpreadGrid.h"
#include "support/GridCells.h"
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace FeeFixture;
using GridCells::column;

namespace {

// The exam number and name are derived from the application number: "10001" gives E10001 and
// CANDIDATE 10001.
Candidate numbered(const QString &app, int rank)
{
    Candidate c;
    c.appNo = app;
    c.examRegNo = "E" + app;
    c.rank = rank;
    c.name = "CANDIDATE " + app;
    return c;
}

} // namespace

class TestFeePendingList : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    // QPointer turns null if the desk is deleted, and the factory below then builds a new one.
    QPointer<FrmPayment> m_desk;
    // Counts the times the factory was asked to show the desk. It is reset to 0 in init.
    int m_deskShown = 0;

    std::unique_ptr<FrmPaymentList> openList()
    {
        // The test owns the list, and it is destroyed when the unique_ptr goes out of scope.
        return OpenActive<FrmPaymentList>();
    }

private slots:
    void initTestCase()
    {
        openFreshDatabase();
        // The menu's part: the desk's one instance, shown and activated.
        WindowHost::install([this](const QString &kind, bool show) -> QWidget * {
            // Only the frmpayment kind is served. Any other kind gets null.
            if (kind != "frmpayment")
                return nullptr;
            // One desk is kept across tests and built on the first request.
            if (!m_desk)
                m_desk = new FrmPayment;
            if (show) {
                ++m_deskShown;
                m_desk->show();
                m_desk->activated();
            }
            return m_desk;
        });
    }
    void cleanupTestCase()
    {
        // The factory is removed before the desk is deleted, so nothing can hand out the dead
        // desk.
        WindowHost::install({});
        delete m_desk;
    }
    void init()
    {
        resetData();
        // A fresh recorder for each test, so its boxes start empty.
        m_rec = MessageRecorder::install();
        m_deskShown = 0;
        // The desk is kept from earlier tests, so its tag is reset to an empty string.
        if (m_desk)
            SetTag(m_desk, QString());
    }

    void listsAllottedUnpaidCandidatesOfThisCentre()
    {
        // Builds a numbered candidate, lets the lambda change the candidate or its row, then
        // stores it as allotted.
        auto add = [](const QString &app, int rank, auto change) {
            Candidate c = numbered(app, rank);
            Row r;
            change(c, r);
            addAllotted(c, r);
        };
        add("10005", 50, [](Candidate &, Row &) {});
        add("10001", 10, [](Candidate &, Row &) {});
        add("10003", 300000, [](Candidate &, Row &) {});                    // a six-digit rank too
        // Candidates 10010 to 10019 each differ from a listed one in a single way, and none of
        // them may appear.
        add("10010", 5, [](Candidate &, Row &r) { r.centre = "MYSURU"; });
        add("10011", 6, [](Candidate &, Row &r) { r.counsellingType = "R2"; });
        add("10012", 7, [](Candidate &, Row &r) { r.course = "MTECH"; });
        add("10013", 8, [](Candidate &c, Row &) { c.fsuspend = "T"; });
        add("10014", 9, [](Candidate &, Row &r) { r.fcanceldate = "2025-06-08 10:00:00"; });
        add("10015", 11, [](Candidate &, Row &r) { r.fallotdate = QVariant(); r.college = QVariant(); });
        add("10016", 12, [](Candidate &, Row &r) { r.fverifydate = QVariant(); });
        add("10017", 13, [](Candidate &, Row &r) { r.frecdate = "2025-06-08 10:00:00"; r.frecno = "00001"; });
        add("10018", 14, [](Candidate &c, Row &) { c.category = "XX"; });   // no category row
        add("10019", 15, [](Candidate &c, Row &) { c.rank = QVariant(); });
        auto list = openList();
        QCOMPARE(list->windowTitle(), FeeText::ListCaption);
        // Only 10001, 10005 and 10003 are listed, ordered by rank 10, 50, 300000. That order is
        // numeric, since as text "300000" would sort before "50".
        QCOMPARE(column(list->spread, 2), (QStringList{"10001", "10005", "10003"}));
        QCOMPARE(column(list->spread, 1), (QStringList{"E10001", "E10005", "E10003"}));
        QCOMPARE(column(list->spread, 3), (QStringList{"CANDIDATE 10001", "CANDIDATE 10005", "CANDIDATE 10003"}));
        // Columns 4 and 5 carry LATHA and RAO for every row, as the fixture candidates share them.
        QCOMPARE(column(list->spread, 4), (QStringList{"LATHA", "LATHA", "LATHA"}));
        QCOMPARE(column(list->spread, 5), (QStringList{"RAO", "RAO", "RAO"}));
        QCOMPARE(column(list->spread, 6), (QStringList{"10", "50", "300000"}));
        // Column 7 of the last listed row carries the Pay Now button.
        QCOMPARE(list->spread->buttonText(7, 3), QString("Pay Now"));
        QVERIFY(!list->text[0]->isVisible());
        QVERIFY(m_rec->boxes.isEmpty());
        // The cursor starts on row 1's Pay Now cell.
        QCOMPARE(list->spread->activeRow(), 1);
        QCOMPARE(list->spread->activeCol(), 7);
    }

    void noCandidateLeavesOneEmptyRow()
    {
        auto list = openList();
        // With nobody to list, the grid keeps one empty row rather than none.
        QCOMPARE(list->spread->maxRows(), 1);
        QCOMPARE(column(list->spread, 2), QStringList{""});
        QVERIFY(m_rec->boxes.isEmpty());
        // Pay Now on that row hands nothing over.
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(m_deskShown, 0);
    }

    void payNowHandsOverAndAPaymentDropsHimOut()
    {
        addAllotted(numbered("10001", 10));
        addAllotted(numbered("10002", 20));
        // Every college's fee becomes 1000, so the one 1000 instrument below pays the payable in
        // full.
        Db().execute("update college set ffee = 1000");
        auto list = openList();
        // Row 2 is 10002 by rank order.
        GridCells::click(list->spread, 7, 2);
        // The factory was asked to show the desk exactly once.
        QCOMPARE(m_deskShown, 1);
        QVERIFY(m_desk);
        QCOMPARE(m_desk->text[1]->text(), QString("E10002"));
        QCOMPARE(m_desk->text[0]->text(), QString("10002"));
        QCOMPARE(m_desk->text[2]->text(), QString("CANDIDATE 10002"));
        QVERIFY(m_rec->boxes.isEmpty());

        // He pays; the list, activated again, no longer shows him.
        m_desk->spread->setText(1, 1, "D");
        m_desk->spread->setText(2, 1, "111111");
        m_desk->spread->setText(3, 1, "01/05/2025");
        m_desk->spread->setText(4, 1, "SBI");
        m_desk->spread->setText(5, 1, "1000");
        // Queues No as the answer to the next box, which the check below shows to be the print
        // question.
        m_rec->answerNext(Msg::Answer::No);
        m_desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), QStringList{FeeText::AskPrint});
        // Activating the list again re-reads it: 10002 has gone and 10001 remains.
        list->activated();
        QCOMPARE(column(list->spread, 2), QStringList{"10001"});
    }
};

QTEST_MAIN(TestFeePendingList)
#include "test_fee_pending_list.moc"
