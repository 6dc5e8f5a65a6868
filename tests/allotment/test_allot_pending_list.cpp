// The allotment pending list: who is listed under the centre, counselling type and
// course filters, held candidates for "ADMIN" only, the hold toggle, and the hand-off
// to the allotment desk.
#include "support/ActiveWindow.h"
#include "AllotFixture.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/FrmSeatAllotList.h"
#include "common/RunValues.h"
#include "common/WindowHost.h"
#include "platform/grid/SpreadGrid.h"
#include "support/GridCells.h"
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace AllotFixture;
using GridCells::column;

// Every test starts from resetData with COUNSEL1 logged in; the desk opened by the list is shared
// across tests through m_desk.
class TestAllotPendingList : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    // A QPointer becomes null when the desk is deleted, so enterOnTheButtonHandsOver can delete it
    // and then check whether a new desk was created.
    QPointer<FrmSeatAllot> m_desk;

    std::unique_ptr<FrmSeatAllotList> openList()
    {
        return OpenActive<FrmSeatAllotList>();
    }

    // Reads the stored hold flag: "T" means held, and a null value means not held.
    static QVariant fhold(const Candidate &c)
    {
        return value("select fhold from student where app_no = ?", {c.appNo});
    }

private slots:
    void initTestCase()
    {
        openFreshDatabase();
        // The hook answers only "frmseatallot", creates the desk at most once while it lives, and
        // activates it when it is shown so the desk reads the hand-off.
        WindowHost::install([this](const QString &kind, bool show) -> QWidget * {
            if (kind != "frmseatallot")
                return nullptr;
            if (!m_desk)
                m_desk = new FrmSeatAllot;
            if (show) {
                m_desk->show();
                m_desk->activated();
            }
            return m_desk;
        });
    }
    void cleanupTestCase()
    {
        // The hook is removed before the desk is deleted, so nothing can create a new one.
        WindowHost::install({});
        delete m_desk;
    }
    void init()
    {
        resetData();
        Run().LoginUser = "COUNSEL1";
        m_rec = MessageRecorder::install();
    }

    // Only the exact login "ADMIN" sees the held candidate 30003; "admin" sees the same rows as a
    // counter user.
    void listsVerifiedCandidatesWithoutASeatInRankOrder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("counter user") << "COUNSEL1" << QStringList{"30002", "30009", "30010"};
        QTest::newRow("ADMIN sees the held one") << "ADMIN" << QStringList{"30002", "30003", "30009", "30010"};
        QTest::newRow("admin in small letters") << "admin" << QStringList{"30002", "30009", "30010"};
    }
    void listsVerifiedCandidatesWithoutASeatInRankOrder()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, listed);
        Run().LoginUser = user;
        auto add = [](int i, auto change) {
            Candidate c = numbered(i);
            change(c);
            addCandidate(c);
        };
        // numbered(i) gets rank 100+i unless it is changed, so the order is 102, 109, 1000.
        // Candidates 3 to 8, 11 and 12 each fail one filter: held, suspended, other centre, other
        // counselling type, other course, not verified, allotted, registration closed.
        add(10, [](Candidate &c) { c.rank = 1000; });   // rank order is numeric: 1000 after 109
        add(9, [](Candidate &) {});
        add(2, [](Candidate &) {});
        add(3, [](Candidate &c) { c.fhold = "T"; });
        add(4, [](Candidate &c) { c.fsuspend = "T"; });
        add(5, [](Candidate &c) { c.centre = "MYSURU"; });
        add(6, [](Candidate &c) { c.counsellingType = "R0"; });
        add(7, [](Candidate &c) { c.course = "MTECH"; });
        add(8, [](Candidate &c) { c.fverifydate = QVariant(); });
        add(11, [](Candidate &c) { c.fallotdate = "2025-06-05 11:00:00"; });
        add(12, [](Candidate &c) { c.fcanceldate = "2025-06-05 11:00:00"; });
        auto list = openList();
        QCOMPARE(column(list->spread, 2), listed);
        QCOMPARE(list->spread->text(6, 1), QString("102"));
        QCOMPARE(list->spread->buttonText(8, 1), QString("Allot Seat"));
        // Grid rows start at 1, so indexOf plus one gives the held row; when he is not listed, -1
        // becomes 0 and the check is skipped.
        const int held = listed.indexOf("30003") + 1;
        if (held > 0) {
            QCOMPARE(list->spread->buttonText(7, held), QString("Reset"));
            QCOMPARE(list->spread->buttonColor(7, held), QColor(Qt::red));
        }
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
    }

    void holdToggleOfTheAdministrator()
    {
        const Candidate c = numbered(2);
        addCandidate(c);
        auto list = openList();
        // A counter user gets "Not Permitted!!" and the flag stays null; the login changed below
        // applies to the already open list.
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(m_rec->texts(), QStringList{"Not Permitted!!"});
        QCOMPARE(fhold(c), QVariant());

        Run().LoginUser = "ADMIN";
        m_rec->clear();
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(fhold(c).toString(), QString("T"));
        QCOMPARE(list->spread->buttonText(7, 1), QString("Reset"));
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::red));
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(fhold(c), QVariant());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::black));
        QVERIFY(m_rec->boxes.isEmpty());
    }

    void holdOfACandidateAllottedMeanwhileChangesNothing()
    {
        const Candidate c = numbered(2);
        addCandidate(c);
        Run().LoginUser = "ADMIN";
        auto list = openList();
        // Another connection gives him a college after the listing, so the Hold click must leave
        // the flag and button unchanged.
        TestDb::openExtra()->execute("update student set fcollcode = 'E001' where app_no = ?", {c.appNo});
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(fhold(c), QVariant());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
    }

    void emptyListAndTheLoneComma()
    {
        auto list = openList();
        // An empty list still keeps one blank row, and clicking Hold on it raises no box.
        QCOMPARE(list->spread->maxRows(), 1);
        QCOMPARE(list->spread->text(2, 1), QString());
        QVERIFY(m_rec->boxes.isEmpty());
        Run().LoginUser = "ADMIN";
        GridCells::click(list->spread, 7, 1);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    void allotSeatHandsTheCandidateToTheDesk()
    {
        const Candidate c = numbered(2);
        addCandidate(c);
        auto list = openList();
        // The column 8 button opens the desk through the host hook, filled with his application
        // number, Id and name.
        GridCells::click(list->spread, 8, 1);
        QVERIFY(m_desk);
        QCOMPARE(m_desk->text[0]->text(), c.appNo);
        QCOMPARE(m_desk->text[1]->text(), c.examRegNo);
        QCOMPARE(m_desk->text[2]->text(), c.name);
        // Allotted meanwhile: the next listing no longer shows him.
        Db().execute("update seatallot set fallotdate = now() where fappno = ?", {c.appNo});
        list->activated();
        // Re-listing leaves a single empty row once he is allotted.
        QCOMPARE(column(list->spread, 2), QStringList{""});
    }

    // Enter on a button cell presses it; elsewhere in the grid it hands nobody over.
    void enterOnTheButtonHandsOver()
    {
        const Candidate c = numbered(3);
        addCandidate(c);
        // Deleting the desk nulls m_desk, so its absence after Enter on column 2 shows that nobody
        // was handed over.
        delete m_desk;
        auto list = openList();
        list->spread->setActiveCell(2, 1);
        QTest::keyClick(list->spread, Qt::Key_Return);
        QVERIFY(!m_desk);
        list->spread->setFocus();
        list->spread->setActiveCell(8, 1);
        QTest::keyClick(list->spread, Qt::Key_Return);
        QVERIFY(m_desk);
        QCOMPARE(m_desk->text[0]->text(), c.appNo);
        QCOMPARE(m_desk->text[2]->text(), c.name);
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestAllotPendingList)
#include "test_allot_pending_list.moc"
