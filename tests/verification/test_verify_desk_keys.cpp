// The verification desk's own keyboard rules: no Enter or up-arrow moves in its boxes,
// Esc from its text boxes and buttons only, capitals except in the e-mail boxes, typing
// no longer than the columns hold, the
// checklist's Enter on its last row, and which focus moves run the lookup.
#include "VerifyFixture.h"
#include "common/RunValues.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "verification/FrmVerify.h"
#include "support/NarrowColumn.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace VerifyFixture;

// Drives a real FrmVerify with key clicks and focus changes. Each test opens a fresh desk over the
// one candidate added in init().
class TestVerifyDeskKeys : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;

    // "spread" and "mskdt(0)" are members. Other names such as "text(2)" or "cmd(0)" are looked up
    // as object names, and a missing name gives null, which the tests check.
    static QWidget *control(FrmVerify &desk, const QString &name)
    {
        if (name == "spread")
            return desk.spread;
        if (name == "mskdt(0)")
            return desk.mskdt0;
        return desk.findChild<QWidget *>(name);
    }

private slots:
    // One database for the whole run. init() resets the candidates, so every test sees the same
    // single default candidate.
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetCandidates();
        // The default candidate is the one found by DAVRO Id. "20001", whose name is "ASHA RAO".
        addCandidate(Candidate());
        m_rec = MessageRecorder::install();
    }

    void enterAndUpDoNothingInTheBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("application number") << "text(0)";
        QTest::newRow("DAVRO Id.") << "text(1)";
        QTest::newRow("name") << "text(2)";
        QTest::newRow("father's e-mail") << "text(5)";
        QTest::newRow("student's mobile") << "text(9)";
        QTest::newRow("date of birth") << "mskdt(0)";
    }
    void enterAndUpDoNothingInTheBoxes()
    {
        QFETCH(QString, box);
        // openDeskFor leaves focus on the name, and the messages from that lookup are cleared.
        auto desk = openDeskFor(Candidate());   // the focus now on the name
        m_rec->clear();
        QWidget *w = control(*desk, box);
        QVERIFY(w);
        w->setFocus();
        // Each key must leave focus in place, raise no message and keep the desk open.
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up}) {
            QTest::keyClick(w, k);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        QVERIFY(m_rec->boxes.isEmpty());
        QVERIFY(desk->isVisible());
    }

    void escClosesFromTextBoxesAndButtonsOnly_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("closes");
        QTest::newRow("application number") << "text(0)" << true;
        QTest::newRow("name") << "text(2)" << true;
        QTest::newRow("student's e-mail") << "text(7)" << true;
        QTest::newRow("Submit") << "cmd(0)" << true;
        QTest::newRow("View") << "cmd(2)" << true;
        QTest::newRow("date of birth") << "mskdt(0)" << false;
        QTest::newRow("gender") << "cmb(1)" << false;
        QTest::newRow("Verified") << "chk(9)" << false;
        QTest::newRow("checklist") << "spread" << false;
    }
    void escClosesFromTextBoxesAndButtonsOnly()
    {
        QFETCH(QString, from);
        QFETCH(bool, closes);
        auto desk = openDesk();
        // activated() is called directly before Esc is pressed, as on a shown window.
        desk->activated();
        QWidget *w = control(*desk, from);
        QVERIFY(w);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(desk->isVisible(), !closes);
    }

    void typingTurnsIntoCapitalsExceptEmails_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Apostrophes survive. Only the e-mail boxes 5 and 7 keep mixed case.
        QTest::newRow("name") << 2 << "d'souza anil" << "D'SOUZA ANIL";
        QTest::newRow("father") << 4 << "o'brien" << "O'BRIEN";
        QTest::newRow("DAVRO Id.") << 1 << "ab12" << "AB12";
        QTest::newRow("father's e-mail") << 5 << "D'Souza@Mail.in" << "D'Souza@Mail.in";
        QTest::newRow("student's e-mail") << 7 << "anil.k@Mail.in" << "anil.k@Mail.in";
    }
    void typingTurnsIntoCapitalsExceptEmails()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto desk = openDesk();
        desk->text[box]->setFocus();
        QTest::keyClicks(desk->text[box], typed);
        QCOMPARE(desk->text[box]->text(), shown);
    }

    // An installation's columns may be narrower than the reference schema's: typing
    // into a correction box or a remark cell stops at what its column holds there.
    void typingStopsAtTheColumnWidth_data()
    {
        QTest::addColumn<int>("box");         // 0: the checklist's remarks column
        QTest::addColumn<QString>("column");  // table.column
        QTest::addColumn<int>("width");
        QTest::newRow("name") << 2 << "student.fname" << 30;
        QTest::newRow("father") << 4 << "student.ffatname" << 30;
        QTest::newRow("father's e-mail") << 5 << "student.femail" << 25;
        QTest::newRow("father's mobile") << 6 << "student.fmobile" << 8;
        QTest::newRow("student's e-mail") << 7 << "student.femails" << 25;
        QTest::newRow("student's mobile") << 9 << "student.fmobiles" << 8;
        QTest::newRow("remarks") << 0 << "studdoc.fdocremarks" << 20;
    }
    void typingStopsAtTheColumnWidth()
    {
        QFETCH(int, box);
        QFETCH(QString, column);
        QFETCH(int, width);
        const QString table = column.section('.', 0, 0), name = column.section('.', 1);
        Db().execute(QString("update %1 set %2 = null").arg(table, name));   // nothing wider stored
        // The desk is opened after the narrowing, so it reads the narrowed width.
        const NarrowColumn narrow(table, name, width);
        auto desk = openDesk();
        if (box == 0) {
            // The remarks are grid column 4, and only its maximum length is checked.
            QCOMPARE(desk->spread->columnType(4).maxLength, width);
            return;
        }
        desk->text[box]->setFocus();
        // Types five characters too many. For a mobile of width 8, 13 are typed and 8 kept.
        QTest::keyClicks(desk->text[box], QString(width + 5, QChar('7')));
        QCOMPARE(desk->text[box]->text(), QString(width, QChar('7')));
    }

    void typingAnApplicationNumberEmptiesTheId()
    {
        auto desk = openDesk();
        desk->text[1]->setText("20001");
        desk->text[0]->setFocus();
        // One key into the application number must clear a DAVRO Id. already shown.
        QTest::keyClick(desk->text[0], Qt::Key_1);
        QCOMPARE(desk->text[1]->text(), QString());
    }

    void enterOnTheLastChecklistRowGoesToStaffCategory_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("leavesGrid");
        QTest::newRow("first row") << 1 << false;
        QTest::newRow("last row") << 3 << true;
    }
    void enterOnTheLastChecklistRowGoesToStaffCategory()
    {
        QFETCH(int, row);
        QFETCH(bool, leavesGrid);
        auto desk = openDeskFor(Candidate());
        // Three master documents give three checklist rows.
        QCOMPARE(desk->spread->maxRows(), 3);
        desk->spread->setFocus();
        // Column 3 is the status column. Typing "D" starts an editor, so Return goes to whatever
        // widget then has focus.
        desk->spread->setActiveCell(3, row);
        QTest::keyClick(desk->spread, Qt::Key_D);   // typed into the status cell
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Only the last row leaves the grid, for chk[0]. Either way the typed "D" stays in the
        // cell.
        if (leavesGrid)
            QCOMPARE(QApplication::focusWidget(), desk->chk[0]);
        else
            QVERIFY(desk->spread->isAncestorOf(QApplication::focusWidget())
                    || QApplication::focusWidget() == desk->spread);
        QCOMPARE(desk->spread->text(3, row), QString("D"));
    }

    // Enter on a focused button presses it, as on the registration desk.
    void enterOnAFocusedButtonPressesIt()
    {
        auto desk = openDeskFor(Candidate());
        m_rec->clear();
        desk->cmd[0]->setFocus();
        // Return on Submit runs its checks, which raise one message.
        QTest::keyClick(desk->cmd[0], Qt::Key_Return);
        QCOMPARE(m_rec->boxes.size(), 1);   // Submit ran its checks
        desk->cmd[1]->setFocus();
        // Enter on Clear empties the window.
        QTest::keyClick(desk->cmd[1], Qt::Key_Enter);
        QCOMPARE(desk->text[0]->text(), QString());   // Clear emptied the window
    }

    void whichMovesRunTheLookup_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("looksUp");
        QTest::newRow("on to the name") << "text(2)" << true;
        QTest::newRow("to Submit") << "cmd(0)" << true;
        QTest::newRow("to Clear") << "cmd(1)" << false;
        QTest::newRow("to View") << "cmd(2)" << false;
        QTest::newRow("back to the application number") << "text(0)" << false;
    }
    void whichMovesRunTheLookup()
    {
        QFETCH(QString, to);
        QFETCH(bool, looksUp);
        auto desk = openDesk();
        desk->activated();
        desk->text[1]->setFocus();
        // The id is typed, not set, and then focus moves on in one of the ways below.
        QTest::keyClicks(desk->text[1], "20001");
        if (to == "text(0)")
            QTest::keyClick(desk->text[1], Qt::Key_Backtab, Qt::ShiftModifier);
        else
            control(*desk, to)->setFocus();
        // Moving on to the name or to Submit fills the name. Moving to Clear, to View or back does
        // not. No move raises a message.
        QCOMPARE(desk->text[2]->text(), looksUp ? QString("ASHA RAO") : QString());
        QVERIFY(m_rec->boxes.isEmpty());
    }
};

// Creates the application and runs each private slot in order, with init() before every test.
QTEST_MAIN(TestVerifyDeskKeys)
#include "test_verify_desk_keys.moc"
