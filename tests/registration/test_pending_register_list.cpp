// The registration pending list: the scheduled range at load, the 2,000-rank rule of
// activation, bound padding, the scheduled limit, flagged rows, rebuilds, keys and the
// hand-off to the registration desk.
#include "support/ActiveWindow.h"
#include "support/PendingFixture.h"
#include "registration/FrmRegisterList.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/grid/SpreadGrid.h"
#include "common/WindowHost.h"
#include "support/GridCells.h"
#include "support/MessageRecorder.h"
#include "support/StatementRecorder.h"
#include "support/TestDb.h"
#include <QLineEdit>
#include <QtTest>
#include <memory>

using GridCells::column;
using PendingFixture::Candidate;
using StatementRecorder::recordStatements;

namespace {

// How many times the list query was sent since the last recordStatements().
int listQueries() { return StatementRecorder::countContaining(QStringLiteral("from student s, mascategory c")); }

} // namespace

// Qt Test case on FrmRegisterList against a test database seeded once with twelve candidates. Each
// test opens a fresh list window and reads three things: the list queries sent, the message boxes
// shown, and the tag left on a plain widget that stands in for the desk.
class TestPendingRegisterList : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_boxes;
    QWidget m_desk;          // stands in for the registration desk
    // Counts only the desk requests that ask for the window to be shown; init sets it back to
    // zero.
    int m_deskShown = 0;

    // A loaded list window, shown and active (its load has read the schedule).
    std::unique_ptr<FrmRegisterList> openList()
    {
        // The window is owned by the calling test and destroyed at its end, so no window state
        // leaks into the next test.
        return OpenActive<FrmRegisterList>(false);
    }

    // Types a range into the boxes and presses Enter in the to-rank box.
    static void listRange(FrmRegisterList &w, const QString &from, const QString &to)
    {
        w.text[0]->setText(from);
        w.text[1]->setText(to);
        w.text[1]->setFocus();
        // Setting the text alone builds nothing; Enter pressed in the to-rank box is what makes
        // the list query run.
        QTest::keyClick(w.text[1], Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        TestDb::resetSchema();
        TestDb::connect();
        // Candidates whose course is not this subject code are left out, which is why candidate 5,
        // given MTECH, never appears.
        Run().SubjectCode = "BTECH";
        PendingFixture::clearCandidates();
        // Each candidate gets application number "A"+n, DAVRO Id. "E"+n and the given rank. The
        // tweak then changes one field, so each row exercises a single rule of the list.
        auto add = [](const QString &n, QVariant rank, auto tweak) {
            Candidate c{"A" + n, "E" + n, rank};
            tweak(c);
            PendingFixture::addCandidate(c);
        };
        auto none = [](Candidate &) {};
        add("1", 1, none);
        // Candidates 2 and 9 carry fflag: they are listed and drawn in the flag colour.
        add("2", 2, [](Candidate &c) { c.fflag = "T"; });
        add("3", 3, [](Candidate &c) { c.fregister = "T"; });
        add("4", 4, [](Candidate &c) { c.fsuspend = "T"; });
        add("5", 5, [](Candidate &c) { c.course = "MTECH"; });
        add("6", 6, [](Candidate &c) { c.category = "ZZ"; });        // no mascategory row
        add("7", 7, [](Candidate &c) { c.examRegNo = ""; });         // no DAVRO Id.
        // Candidate 8 has NULL names but is still listed; its name cells come out empty.
        add("8", 8, [](Candidate &c) { c.name = c.mother = c.father = QVariant(); });
        add("9", 9, [](Candidate &c) { c.fflag = "T"; });
        add("10", 10, none);
        add("11", QVariant(), none);                                 // no rank
        // The trailing blank is kept, both in the grid and in the hand-off to the desk.
        add("12", 12, [](Candidate &c) { c.appNo = "A12 "; });       // stored with a blank

        // Serves only the "frmregister" kind, and always with m_desk. Tests therefore read the
        // hand-off from m_desk's tag and m_deskShown.
        WindowHost::install([this](const QString &kind, bool show) -> QWidget * {
            if (kind != "frmregister")
                return nullptr;
            m_deskShown += show ? 1 : 0;
            return &m_desk;
        });
    }

    void init()
    {
        // A new recorder for each test, so boxes shown by earlier tests are not counted.
        m_boxes = MessageRecorder::install();
        // The default schedule is wide. Tests that need the scheduled limit set a narrower one
        // before opening the list, because the window reads the schedule only at load.
        PendingFixture::setSchedule(1, 5000);
        // Clears the tag left by an earlier hand-off, so each test sees only its own.
        SetTag(&m_desk, QString());
        m_deskShown = 0;
        recordStatements();
    }

    // Removes link cuts a test may have left behind, so the next test starts connected.
    void cleanup() { TestDb::clearCuts(); }

    void loadTakesTheScheduledRange_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<QString>("boxFrom");
        QTest::addColumn<QString>("boxTo");
        QTest::addColumn<bool>("listedAtOnce");
        QTest::newRow("scheduled 1 to 1500") << QVariant(1) << QVariant(1500) << "1" << "1500" << true;
        // With no schedule the boxes read 0 and 99999. That span is far above 2000 ranks, so
        // activation waits for Enter.
        QTest::newRow("no schedule") << QVariant() << QVariant() << "0" << "99999" << false;
        // A six-digit scheduled to-rank is shown whole at load. Its width of 99999 ranks keeps it
        // from being listed on activation.
        QTest::newRow("six-digit to-rank stays whole") << QVariant(1) << QVariant(100000) << "1" << "100000"
                                                       << false;
    }
    void loadTakesTheScheduledRange()
    {
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(QString, boxFrom);
        QFETCH(QString, boxTo);
        QFETCH(bool, listedAtOnce);
        PendingFixture::setSchedule(from, to);
        auto w = openList();
        QCOMPARE(w->text[0]->text(), boxFrom);
        QCOMPARE(w->text[1]->text(), boxTo);
        recordStatements();
        w->activated();
        // For example, 1 to 1500 spans 1499 ranks, within 2000, so one query runs. 0 to 99999
        // spans 99999, so none runs.
        QCOMPARE(listQueries(), listedAtOnce ? 1 : 0);
        QCOMPARE(w->spread->dataRowCnt() > 0, listedAtOnce);
        if (!listedAtOnce) {
            // Enter in the to-rank box lists the wide range all the same.
            QTest::keyClick(w->text[1], Qt::Key_Return);
            QCOMPARE(listQueries(), 1);
            // Candidates 1, 2, 8, 9, 10 and 12 pass every filter; each of the others is excluded
            // by its single tweak.
            QCOMPARE(column(w->spread, 1), (QStringList{"E1", "E2", "E8", "E9", "E10", "E12"}));
        }
        QVERIFY(m_boxes->boxes.isEmpty());
    }

    void activationRebuildsOnlyWithin2000Ranks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("built");
        // 2001 minus 1 is exactly 2000, so the limit includes its end. 2002 minus 1 is 2001 and
        // goes over it.
        QTest::newRow("1 to 2001: exactly 2000") << "1" << "2001" << true;
        QTest::newRow("1 to 2002: one more") << "1" << "2002" << false;
        // Zero-padded bounds are compared as numbers: 02001 minus 00001 is still 2000.
        QTest::newRow("padded 00001 to 02001") << "00001" << "02001" << true;
        // Empty boxes count as a span of 0 ranks, so activation builds the list.
        QTest::newRow("empty boxes: width 0") << "" << "" << true;
    }
    void activationRebuildsOnlyWithin2000Ranks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, built);
        auto w = openList();
        w->text[0]->setText(from);
        w->text[1]->setText(to);
        recordStatements();
        w->activated();
        QCOMPARE(listQueries(), built ? 1 : 0);
        // When activation does not build, the cursor is left in the to-rank box for the operator
        // to narrow the range.
        QVERIFY(built || w->focusWidget() == w->text[1]);
    }

    void typedBoundsArePaddedAndBound()
    {
        auto w = openList();
        w->text[0]->clear();
        w->text[1]->clear();
        QTest::keyClicks(w->text[0], "1");
        QTest::keyClick(w->text[0], Qt::Key_Return);          // on to the to-rank box
        QCOMPARE(QApplication::focusWidget(), w->text[1]);
        QTest::keyClicks(w->text[1], "250");
        recordStatements();
        QTest::keyClick(w->text[1], Qt::Key_Return);
        // Enter pads both bounds to five digits.
        QCOMPARE(w->text[0]->text(), QString("00001"));
        QCOMPARE(w->text[1]->text(), QString("00250"));
        QCOMPARE(listQueries(), 1);
        // The padded bound never appears in the statement text, which shows the values are passed
        // as parameters.
        QVERIFY(!StatementRecorder::recorded().join(' ').contains("00250"));   // bound, not pasted
        QCOMPARE(column(w->spread, 1), (QStringList{"E1", "E2", "E8", "E9", "E10", "E12"}));
    }

    void typedQuotesFindNobody()
    {
        auto w = openList();
        // A to-rank made of quotes and "or" matches nobody and only brings the empty-range
        // message, so the typed text does not change the query.
        listRange(*w, "0", "'or'1");
        QCOMPARE(m_boxes->texts(), QStringList{"No candidates found for the given range"});
        QCOMPARE(w->spread->dataRowCnt(), 0);
    }

    void toRankIsHeldToTheSchedule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("rows");
        // 1501 is one above the scheduled 1500 and is refused. The grid keeps its one E9 row from
        // before.
        QTest::newRow("one above the scheduled to-rank") << "1" << "1501" << true << 1;
        // Exactly 1500 is allowed, and all six eligible candidates are listed.
        QTest::newRow("the scheduled to-rank") << "1" << "1500" << false << 6;
        // Only the to-rank is held to the schedule. From 0 to 10 lists E1, E2, E8, E9 and E10:
        // five rows.
        QTest::newRow("from-rank below the schedule") << "0" << "10" << false << 5;
    }
    void toRankIsHeldToTheSchedule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, refused);
        QFETCH(int, rows);
        PendingFixture::setSchedule(1, 1500);
        auto w = openList();
        // Lists one row first, so the refused case can show that the grid is left as it was.
        listRange(*w, "9", "9");                                // something shown before
        QCOMPARE(column(w->spread, 1), QStringList{"E9"});
        // Clears boxes and recorded statements, so only the second listRange is counted.
        m_boxes->clear();
        recordStatements();
        listRange(*w, from, to);
        if (refused) {
            QCOMPARE(m_boxes->boxes.size(), 1);
            QCOMPARE(m_boxes->boxes[0].text, QString("Registration not allowed beyond the scheduled rank of 1500"));
            QCOMPARE(m_boxes->boxes[0].icon, Msg::Icon::Warning);
            QVERIFY(m_boxes->boxes[0].title.isEmpty());
            QCOMPARE(listQueries(), 0);
            QCOMPARE(column(w->spread, 1), QStringList{"E9"});  // the grid keeps what it showed
            QCOMPARE(QApplication::focusWidget(), w->text[1]);
        } else {
            QVERIFY(m_boxes->boxes.isEmpty());
            QCOMPARE(listQueries(), 1);
            QCOMPARE(w->spread->maxRows(), rows);
        }
    }

    void listsUnregisteredCandidatesOfTheCourse()
    {
        auto w = openList();
        listRange(*w, "1", "12");
        // Registered, suspended, other course, unknown category, no DAVRO Id., no rank: out.
        QCOMPARE(column(w->spread, 1), (QStringList{"E1", "E2", "E8", "E9", "E10", "E12"}));
        // Column 2 holds the application number exactly as stored, trailing blank included.
        QCOMPARE(column(w->spread, 2), (QStringList{"A1", "A2", "A8", "A9", "A10", "A12 "}));
        // Column 6 shows the rank as plain numbers, without padding.
        QCOMPARE(column(w->spread, 6), (QStringList{"1", "2", "8", "9", "10", "12"}));
        // Columns 3 to 5 are name, mother and father, read from the fixture's default values for
        // row 1.
        QCOMPARE(w->spread->text(3, 1), QString("NAME"));
        QCOMPARE(w->spread->text(4, 1), QString("MOTHER"));
        QCOMPARE(w->spread->text(5, 1), QString("FATHER"));
        for (int c = 3; c <= 5; ++c)
            QCOMPARE(w->spread->text(c, 3), QString());           // NULL names: empty cells
        QCOMPARE(w->spread->buttonText(FrmRegisterList::RegisterCol, 6), QString("Register"));
        // Rows are 20 pixels high, to within half a pixel.
        QVERIFY(qAbs(w->spread->rowHeight(1) - 20.0) < 0.5);     // whole pixels
        // Closing step: the first "Register" button is the active cell.
        QCOMPARE(QApplication::focusWidget(), w->spread);
        QCOMPARE(w->spread->activeCol(), FrmRegisterList::RegisterCol);
        QCOMPARE(w->spread->activeRow(), 1);
    }

    void exactlyTheFlaggedRowsAreYellow()
    {
        auto w = openList();
        // The ranges grow, shrink and revisit rows. Any colour left over from an earlier build
        // would then show up on a row that now holds a different candidate.
        const QList<QPair<QString, QString>> ranges{{"1", "12"}, {"2", "2"}, {"1", "1"}, {"8", "10"}, {"1", "12"}};
        for (const auto &[from, to] : ranges) {
            listRange(*w, from, to);
            for (int r = 1; r <= w->spread->maxRows(); ++r) {
                const QString id = w->spread->text(1, r);
                // Only E2 and E9 carry fflag. Every cell up to and including the Register column
                // must be yellow on those rows and have no colour on all others.
                const bool flagged = id == "E2" || id == "E9";
                for (int c = 1; c <= FrmRegisterList::RegisterCol; ++c)
                    QCOMPARE(w->spread->backColor(c, r), flagged ? Look::FlagYellow : QColor());
            }
        }
    }

    void rebuildShrinksTheGrid()
    {
        auto w = openList();
        listRange(*w, "8", "10");
        QCOMPARE(w->spread->maxRows(), 3);
        listRange(*w, "10", "10");
        // Going from three rows to one, the grid drops the extra rows instead of keeping them
        // empty.
        QCOMPARE(w->spread->maxRows(), 1);
        QCOMPARE(w->spread->dataRowCnt(), 1);
        QCOMPARE(column(w->spread, 1), QStringList{"E10"});
    }

    void emptyRangeShowsTheMessageAndClears()
    {
        auto w = openList();
        listRange(*w, "1", "12");
        // No eligible candidate has a rank from 500 to 600.
        listRange(*w, "500", "600");
        QCOMPARE(m_boxes->boxes.size(), 1);
        QCOMPARE(m_boxes->boxes[0].text, QString("No candidates found for the given range"));
        QCOMPARE(m_boxes->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(m_boxes->boxes[0].title, QString("Caution"));
        // After the message both boxes are emptied and one empty row remains: maxRows is 1 and
        // dataRowCnt is 0. The cursor goes back to the from-rank box.
        QCOMPARE(w->text[0]->text(), QString());
        QCOMPARE(w->text[1]->text(), QString());
        QCOMPARE(w->spread->maxRows(), 1);
        QCOMPARE(w->spread->dataRowCnt(), 0);
        QCOMPARE(QApplication::focusWidget(), w->text[0]);
        // The emptied boxes span 0 ranks: the next activation builds (and finds nobody) again.
        m_boxes->clear();
        w->activated();
        QCOMPARE(m_boxes->texts(), QStringList{"No candidates found for the given range"});
    }

    void leavingTheToRankBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("built");
        // Going back with Shift+Tab or a click on the from-rank box builds nothing. Only Tab
        // forward into the grid lists the range.
        QTest::newRow("Shift+Tab") << "backtab" << false;
        QTest::newRow("click on the from-rank box") << "click" << false;
        QTest::newRow("Tab to the grid") << "tab" << true;
    }
    void leavingTheToRankBox()
    {
        QFETCH(QString, how);
        QFETCH(bool, built);
        auto w = openList();
        w->text[0]->setText("1");
        w->text[1]->setText("12");
        w->text[1]->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->text[1]);
        recordStatements();
        if (how == "backtab")
            QTest::keyClick(w->text[1], Qt::Key_Tab, Qt::ShiftModifier);
        else if (how == "click")
            QTest::mouseClick(w->text[0], Qt::LeftButton);
        else
            QTest::keyClick(w->text[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), built ? static_cast<QWidget *>(w->spread) : w->text[0]);
        QCOMPARE(listQueries(), built ? 1 : 0);
        QCOMPARE(w->spread->dataRowCnt(), built ? 6 : 0);
        // When the list is built, the to-rank is padded to 00012; otherwise it keeps what was
        // typed.
        QCOMPARE(w->text[1]->text(), QString(built ? "00012" : "12"));
    }

    void boxesTakeFiveTypedCharacters()
    {
        auto w = openList();
        w->text[0]->clear();
        QTest::keyClicks(w->text[0], "1234567");
        // Each rank box takes five characters; any further typed characters are dropped.
        QCOMPARE(w->text[0]->text(), QString("12345"));
    }

    void upArrowGoesBackToTheFromRank()
    {
        auto w = openList();
        w->text[1]->setFocus();
        QTest::keyClick(w->text[1], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->text[0]);
    }

    void registerHandsTheRowToTheDesk_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("tag");
        // The hand-off tag is DAVRO Id., application number, then the scheduled from-rank and
        // to-rank, separated by commas.
        QTest::newRow("second row") << 2 << "E2,A2,1,1500";
        // Row 6 is candidate 12, and its application number is handed over untrimmed.
        QTest::newRow("untrimmed application number") << 6 << "E12,A12 ,1,1500";
    }
    void registerHandsTheRowToTheDesk()
    {
        QFETCH(int, row);
        QFETCH(QString, tag);
        PendingFixture::setSchedule(1, 1500);
        auto w = openList();
        listRange(*w, "1", "12");
        GridCells::click(w->spread, FrmRegisterList::RegisterCol, row);
        QCOMPARE(Tag(&m_desk), tag);
        QCOMPARE(m_deskShown, 1);
        // The list window's own tag is left empty; only the desk receives the hand-off.
        QVERIFY(Tag(w.get()).isEmpty());
    }

    void handOffUsesTheRangeReadAtLoad()
    {
        auto w = openList();                                    // schedule 1 to 5000
        // The schedule changes after the window has loaded, but the tag still carries the 1 to
        // 5000 read at load.
        PendingFixture::setSchedule(100, 200);                  // changed after load
        listRange(*w, "9", "9");
        GridCells::click(w->spread, FrmRegisterList::RegisterCol, 1);
        QCOMPARE(Tag(&m_desk), QString("E9,A9,1,5000"));
    }

    void emptyRowHandsOverEmptyKey()
    {
        auto w = openList();
        listRange(*w, "500", "600");                            // nobody: one empty row
        GridCells::click(w->spread, FrmRegisterList::RegisterCol, 1);
        // With nobody listed, the single empty row hands over empty id and application number,
        // still followed by the range.
        QCOMPARE(Tag(&m_desk), QString(",,1,5000"));
    }

    void returnFromTheDeskRebuilds()
    {
        auto w = openList();
        listRange(*w, "1", "2");
        QCOMPARE(column(w->spread, 1), (QStringList{"E1", "E2"}));
        // A1 is registered outside the list. The next activation, as when coming back from the
        // desk, rebuilds because 1 to 2 spans only 1 rank, and A1 drops out.
        Db().execute("update student set fregister = 'T' where app_no = 'A1'");
        w->activated();
        QCOMPARE(column(w->spread, 1), QStringList{"E2"});
        QCOMPARE(QApplication::focusWidget(), w->spread);
        // The seeded data is shared by every test in the case, so the change is undone here.
        Db().execute("update student set fregister = null where app_no = 'A1'");
    }

    void lostLinkIsRetriedOnce_data()
    {
        QTest::addColumn<int>("cuts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("ids");
        // One lost link is retried silently and 8 to 10 is listed. Two lost links show the network
        // message, and the grid keeps the E1 listed before.
        QTest::newRow("one lost link") << 1 << QStringList{} << QStringList{"E8", "E9", "E10"};
        QTest::newRow("two lost links") << 2 << QStringList{"Check for Network Connection!!"}
                                        << QStringList{"E1"};
    }
    void lostLinkIsRetriedOnce()
    {
        QFETCH(int, cuts);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, ids);
        auto w = openList();
        listRange(*w, "1", "1");
        TestDb::cutLinkBefore("from student s, mascategory c", cuts);
        listRange(*w, "8", "10");
        TestDb::clearCuts();
        QCOMPARE(m_boxes->texts(), messages);
        QCOMPARE(column(w->spread, 1), ids);
        // The wait cursor is removed whether or not the retry succeeds.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Reconnects when the second cut left the link down, so later tests have a database.
        if (!HasDb() || cuts > 1)
            TestDb::connect();
    }

    void escCloses_data()
    {
        QTest::addColumn<int>("from");   // 0, 1: a rank box; 2: the grid
        QTest::newRow("from-rank box") << 0;
        QTest::newRow("to-rank box") << 1;
        QTest::newRow("grid") << 2;
    }
    void escCloses()
    {
        QFETCH(int, from);
        auto w = openList();
        QWidget *target = from < 2 ? static_cast<QWidget *>(w->text[from]) : w->spread;
        target->setFocus();
        recordStatements();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Escape from either rank box or from the grid hides the window without sending a list
        // query.
        QCOMPARE(listQueries(), 0);                             // closing builds nothing
    }
};

QTEST_MAIN(TestPendingRegisterList)
#include "test_pending_register_list.moc"
