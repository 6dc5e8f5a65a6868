// The verification pending list: who is listed, the hold toggle of "ADMIN", and the
// hand-off to the verification desk.
#include "support/ActiveWindow.h"
#include "VerifyFixture.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/SpreadGrid.h"
#include "common/WindowHost.h"
#include "support/GridCells.h"
#include "support/TestDb.h"
#include "verification/FrmVerify.h"
#include "verification/FrmVerifyList.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace VerifyFixture;
using GridCells::column;

namespace {

// Builds a listable candidate. The exam number is "E" plus the application number and the name is
// "CANDIDATE " plus it, so any column can be checked from the key alone.
Candidate pending(const QString &app, int rank)
{
    Candidate c;
    c.appNo = app;
    c.examRegNo = "E" + app;
    c.rank = rank;
    c.name = "CANDIDATE " + app;
    return c;
}

} // namespace

// Covers FrmVerifyList's contents, the ADMIN-only hold toggle and Verify Now. A host installed
// once opens a single FrmVerify and counts how often it is shown.
class TestVerifyPendingList : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    // A QPointer turns null if the desk is destroyed; the host lambda then builds a new one.
    QPointer<FrmVerify> m_desk;
    // Counts show requests the host received; reset in init().
    int m_deskShown = 0;

    std::unique_ptr<FrmVerifyList> openList()
    {
        return OpenActive<FrmVerifyList>();
    }

    // Reads the hold flag straight from the student row. An unset flag comes back as an empty
    // string.
    static QString fhold(const QString &app)
    {
        return value("select fhold from student where app_no = ?", {app}).toString();
    }

private slots:
    void initTestCase()
    {
        openFreshDatabase();
        // The menu's part: the desk's one instance, shown and activated.
        WindowHost::install([this](const QString &kind, bool show) -> QWidget * {
            // Any other window kind yields no widget.
            if (kind != "frmverify")
                return nullptr;
            if (!m_desk)
                m_desk = new FrmVerify;
            // A show request is counted, shows the desk and activates it, which is where the desk
            // uses up its tag hand-off.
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
        // The host is removed before the desk is deleted, so nothing can hand the deleted desk out
        // afterwards.
        WindowHost::install({});
        delete m_desk;
    }

    void init()
    {
        resetCandidates();
        Run().LoginUser = "COUNSEL1";
        m_deskShown = 0;
        // The desk outlives each test. A tag left behind is cleared before the next activation
        // could read it.
        if (m_desk)
            SetTag(m_desk, QString());
        m_rec = MessageRecorder::install();
    }

    void listsThePendingCandidatesOfThisCentre()
    {
        addCandidate(pending("103", 30));
        addCandidate(pending("101", 10));
        Candidate held = pending("102", 20);
        held.fhold = "T";
        addCandidate(held);
        Candidate flaggedOnly = pending("104", 40);   // the flag says verified, the row does not
        flaggedOnly.fverify = "T";
        addCandidate(flaggedOnly);
        // A six-digit rank, still inside the 999999 upper bound of the range fields.
        Candidate big = pending("105", 123456);
        addCandidate(big);
        // Each of these differs from a listed candidate in one way and must be missing from the
        // list. Their ranks start at 50, so they would sort after the listed ones if they
        // appeared.
        const QList<std::pair<QString, std::function<void(Candidate &)>>> notListed{
            {"201", [](Candidate &c) { c.centre = "KALABURAGI"; }},
            {"202", [](Candidate &c) { c.counsellingType = "R0"; }},
            {"203", [](Candidate &c) { c.course = "MTECH"; }},
            {"204", [](Candidate &c) { c.fcanceldate = "2025-06-05 12:00:00"; }},
            {"205", [](Candidate &c) { c.fsuspend = "T"; }},
            {"206", [](Candidate &c) { c.fverifydate = "2025-06-05 12:00:00"; c.fverify = "T"; }},
            {"207", [](Candidate &c) { c.fregdate = QVariant(); }},
            {"208", [](Candidate &c) { c.category = "XX"; }},
            {"209", [](Candidate &c) { c.registrationRow = false; }},
        };
        int rank = 50;
        for (const auto &[app, change] : notListed) {
            Candidate c = pending(app, rank++);
            change(c);
            addCandidate(c);
        }

        auto list = openList();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->windowTitle(), QString("Document Verification . . ."));
        // Column 2 holds application numbers in rank order, not in the order added (103 was added
        // first). The held 102 and the flag-only 104 are still listed.
        QCOMPARE(column(list->spread, 2), QStringList({"101", "102", "103", "104", "105"}));
        QCOMPARE(column(list->spread, 1).first(), QString("E101"));
        QCOMPARE(list->spread->text(3, 1), QString("CANDIDATE 101"));
        QCOMPARE(list->spread->text(5, 1), QString("RAMESH RAO"));
        QCOMPARE(column(list->spread, 6), QStringList({"10", "20", "30", "40", "123456"}));
        // The hold state on column 7; every row offers "Verify Now".
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        // A free candidate shows Hold in black; a held one shows Reset in red.
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::black));
        QCOMPARE(list->spread->buttonText(7, 2), QString("Reset"));
        QCOMPARE(list->spread->buttonColor(7, 2), QColor(Qt::red));
        QCOMPARE(list->spread->buttonText(8, 5), QString("Verify Now"));
        // The whole range, always; the first "Verify Now" is the active cell.
        QVERIFY(!list->text[0]->isVisible());
        QCOMPARE(list->text[0]->text(), QString("00000"));
        QCOMPARE(list->text[1]->text(), QString("999999"));
        QCOMPARE(list->spread->activeCol(), 8);
        QCOMPARE(list->spread->activeRow(), 1);
        // Focus may sit on the grid or on an editor inside it, so either is accepted.
        QVERIFY(list->spread->hasFocus() || list->spread->isAncestorOf(QApplication::focusWidget()));
    }

    void noPendingCandidateLeavesOneEmptyRow()
    {
        Candidate held = pending("101", 10);
        held.fhold = "T";
        addCandidate(held);
        auto list = openList();
        QCOMPARE(list->spread->maxRows(), 1);
        // Every candidate is stamped as verified, so the refresh through cmd0 finds nobody.
        Db().execute("update seatallot set fverifydate = now()");
        list->cmd0->click();
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->spread->maxRows(), 1);
        QCOMPARE(list->spread->dataRowCnt(), 0);
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        // Pressing the empty row's buttons: ADMIN's toggle stops, the desk gets empty keys.
        Run().LoginUser = "ADMIN";
        // On the empty row, ADMIN's toggle raises nothing and stays Hold.
        GridCells::click(list->spread, 7, 1);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        // Verify Now on the empty row still shows the desk once, with both key fields empty.
        GridCells::click(list->spread, 8, 1);
        QCOMPARE(m_deskShown, 1);
        QCOMPARE(m_desk->text[0]->text(), QString());
        QCOMPARE(m_desk->text[1]->text(), QString());
    }

    // ADMIN's first press writes fhold T and turns the button to red Reset. The second clears
    // fhold and restores black Hold. The desk is never opened.
    void adminPutsOnHoldAndTakesOff()
    {
        Run().LoginUser = "ADMIN";
        addCandidate(pending("101", 10));
        auto list = openList();
        GridCells::click(list->spread, 7, 1);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Reset"));
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::red));
        QCOMPARE(fhold("101"), QString("T"));
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::black));
        QCOMPARE(fhold("101"), QString());
        QCOMPARE(m_deskShown, 0);
    }

    void othersAreNotPermitted_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("counter user") << "COUNSEL1";
        QTest::newRow("admin in small letters") << "admin";
    }
    // Both a counter user and lower-case "admin" get an untitled "Not Permitted!!" warning, and
    // the flag and caption stay as they were.
    void othersAreNotPermitted()
    {
        QFETCH(QString, user);
        Run().LoginUser = user;
        addCandidate(pending("101", 10));
        auto list = openList();
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(m_rec->texts(), QStringList{"Not Permitted!!"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(m_rec->boxes[0].title, QString());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(fhold("101"), QString());
    }

    // The caption follows the database: a candidate verified at another counter since
    // the list was built is not put on hold, and his button says so by not changing.
    void theCaptionChangesOnlyWithTheRow()
    {
        Run().LoginUser = "ADMIN";
        addCandidate(pending("101", 10));
        auto list = openList();
        // The verified flag is set behind the list's back, after it was built.
        Db().execute("update student set fverify = 'T'");
        GridCells::click(list->spread, 7, 1);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(fhold("101"), QString());
    }

    // Put on hold at another counter since the build: pressing "Hold" changes no row,
    // and the button shows the hold he is under, so the next press takes it off.
    void aHoldMadeElsewhereShowsOnThePress()
    {
        Run().LoginUser = "ADMIN";
        addCandidate(pending("101", 10));
        auto list = openList();
        // The hold is written directly, after the list was built, as another counter would.
        Db().execute("update student set fhold = 'T'");
        GridCells::click(list->spread, 7, 1);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(list->spread->buttonText(7, 1), QString("Reset"));
        QCOMPARE(list->spread->buttonColor(7, 1), QColor(Qt::red));
        GridCells::click(list->spread, 7, 1);
        QCOMPARE(list->spread->buttonText(7, 1), QString("Hold"));
        QCOMPARE(fhold("101"), QString());
    }

    void verifyNowHandsTheCandidateToTheDesk_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("counter user") << "COUNSEL1";
        QTest::newRow("ADMIN") << "ADMIN";
    }
    void verifyNowHandsTheCandidateToTheDesk()
    {
        QFETCH(QString, user);
        Run().LoginUser = user;
        addCandidate(pending("101", 10));
        Candidate held = pending("102", 20);
        held.fhold = "T";
        addCandidate(held);
        auto list = openList();
        // Verify Now on row 2, the held 102, still hands him over: a hold does not stop the desk
        // for either user.
        GridCells::click(list->spread, 8, 2);
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(m_deskShown, 1);
        QCOMPARE(Tag(m_desk), QString());   // used by the desk's activation
        QCOMPARE(m_desk->text[0]->text(), QString("102"));
        QCOMPARE(m_desk->text[1]->text(), QString("E102"));
        QCOMPARE(m_desk->text[2]->text(), QString("CANDIDATE 102"));
    }

    // Verified at the desk, the candidate is gone from the list when it is activated
    // again; one saved without the tick stays.
    void theListIsRebuiltOnReturnFromTheDesk_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("verified") << true << QStringList{"102"};
        QTest::newRow("saved without the tick") << false << QStringList{"101", "102"};
    }
    void theListIsRebuiltOnReturnFromTheDesk()
    {
        QFETCH(bool, tick);
        QFETCH(QStringList, left);
        addCandidate(pending("101", 10));
        addCandidate(pending("102", 20));
        auto list = openList();
        GridCells::click(list->spread, 8, 1);
        QCOMPARE(m_desk->text[2]->text(), QString("CANDIDATE 101"));
        // Every document row gets status D, so the desk's checks pass and submit writes.
        for (int row = 1; row <= m_desk->spread->maxRows(); ++row)
            m_desk->spread->setText(3, row, "D");
        m_desk->chk[9]->setChecked(tick);
        m_desk->submit();
        // Activating the list again rebuilds it. Only a verified candidate drops out, and the
        // active cell returns to Verify Now on row 1.
        list->activated();
        QCOMPARE(column(list->spread, 2), left);
        QCOMPARE(list->spread->activeCol(), 8);
        QCOMPARE(list->spread->activeRow(), 1);
    }

    void escClosesTheList()
    {
        auto list = openList();
        list->spread->setFocus();
        // Escape pressed on the grid hides the whole list window.
        QTest::keyClick(list->spread, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }
};

QTEST_MAIN(TestVerifyPendingList)
#include "test_verify_pending_list.moc"
