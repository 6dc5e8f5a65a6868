// The password change window.
#include "ShellFixture.h"
#include "shell/EncodePassword.h"
#include "shell/FrmPasswd.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ShellFixture;

class TestPasswordChange : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;

    static QString stored(const QString &user)
    {
        // Reads one user's stored password through a bound parameter, so a name needs no quoting.
        return value("select fpasswd from masuser where fusername = ?", {user}).toString();
    }
    static void type(FrmPasswd &w, const QString &old, const QString &fresh, const QString &confirm)
    {
        // Sets the old, new and confirm boxes in that order. setText sends no key events and does
        // not move the focus.
        w.text[0]->setText(old);
        w.text[1]->setText(fresh);
        w.text[2]->setText(confirm);
    }

private slots:
    // The database is opened once for the class, and init() resets the users before each test.
    void initTestCase() { openFreshDatabase(); }

    void init()
    {
        // Both users get the same password, so a change to CLERK can be told apart from OTHER's
        // unchanged row.
        rec = startWithoutUsers();
        addUser("CLERK", "abc");
        addUser("OTHER", "abc");
        Run().LoginUser = "CLERK";
    }

    // The statement hook is global, so it is reset after each test to keep a throwing hook from
    // reaching the next one.
    void cleanup() { DbConnection::setStatementHook({}); }

    void blankBoxesAreRefused_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("focus");
        // Each row leaves one box empty, and focus holds the index of the box that must receive
        // focus. A new password made only of blanks counts as empty. With all three empty, the
        // first box wins.
        QTest::newRow("old") << "" << "xyz" << "xyz" << 0;
        QTest::newRow("new of blanks") << "abc" << "   " << "xyz" << 1;
        QTest::newRow("confirm") << "abc" << "xyz" << "" << 2;
        QTest::newRow("all, the first wins") << "" << "" << "" << 0;
    }
    void blankBoxesAreRefused()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        QFETCH(int, focus);
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w, old, fresh, confirm);
        // Recording starts after typing and before OK, so any statement the check ran would show
        // up. None may run.
        recordStatements();
        w.cmdok->click();
        QCOMPARE(rec->texts(), QStringList{"Information Should be Entered"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(QApplication::focusWidget(), w.text[focus]);
        QVERIFY(recorded().isEmpty());
    }

    void wrongOldPassword()
    {
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A wrong old password gives a warning, sends focus back to the old box with its text
        // kept, and leaves the stored value as the encoding of abc.
        type(w, "abd", "xyz", "xyz");
        w.cmdok->click();
        QCOMPARE(rec->texts(), QStringList{"Invalid Password"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(QApplication::focusWidget(), w.text[0]);
        QCOMPARE(w.text[0]->text(), QString("abd"));
        QCOMPARE(stored("CLERK"), Encode_Password("abc").text);
    }

    void newAndConfirmationDiffer()
    {
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w, "abc", "xyz", "xyw");
        w.cmdok->click();
        QCOMPARE(rec->texts(), QStringList{"Mismatch - Confirm New Password"});
        // On a mismatch, focus goes to the new-password box rather than the confirmation box.
        QCOMPARE(QApplication::focusWidget(), w.text[1]);
        QCOMPARE(stored("CLERK"), Encode_Password("abc").text);
    }

    void changesOnlyHisOwnPassword_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::newRow("plain") << "abc" << "xyz" << "xyz";
        // The old password is accepted in capitals.
        QTest::newRow("old in capitals") << "ABC" << "xyz" << "xyz";
        // New and confirmation that differ only in surrounding blanks still count as equal.
        QTest::newRow("differ only in blanks at the ends") << "abc" << " xyz" << "xyz ";
        QTest::newRow("fifteen characters") << "abc" << "LONGPASSWORD123" << "LONGPASSWORD123";
        QTest::newRow("quotes and backslash") << "abc" << "it's\\\"" << "it's\\\"";
    }
    void changesOnlyHisOwnPassword()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w, old, fresh, confirm);
        w.cmdok->click();
        QCOMPARE(rec->texts(), QStringList{"Password has been changed Successfully"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Information);
        // The expected stored value is the encoding of this row's confirm text. OTHER must keep
        // the encoding of abc, which shows that only the logged-in user's row changes.
        QCOMPARE(stored("CLERK"), Encode_Password(confirm).text);
        QCOMPARE(stored("OTHER"), Encode_Password("abc").text);
        for (QLineEdit *box : w.text)
            QVERIFY(box->text().isEmpty());
        // On success, all three boxes are cleared and focus moves to Cancel, so an immediate
        // second OK fails at the first box.
        QCOMPARE(QApplication::focusWidget(), w.cmdcancel);
        // OK again at once stops at the first box.
        w.cmdok->click();
        QCOMPARE(rec->lastText(), QString("Information Should be Entered"));
        QCOMPARE(QApplication::focusWidget(), w.text[0]);
    }

    void hintsFollowTheFocus()
    {
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.text[0]->setFocus();
        // The hint names 10 characters while the box accepts 15. The test pins the hint text and
        // the length limit separately.
        QCOMPARE(w.hint->text(), QString("Enter Old Password Max 10 characters"));
        w.text[2]->setFocus();
        QCOMPARE(w.hint->text(), QString("Enter New Password Max 10 characters"));
        w.cmdcancel->setFocus();
        // Moving focus to Cancel leaves the last hint in place.
        QCOMPARE(w.hint->text(), QString("Enter New Password Max 10 characters"));
        QCOMPARE(w.text[0]->maxLength(), 15);
        // Enter walks to OK, the up arrow back.
        w.text[0]->setFocus();
        // Return moves focus one box forward, and the up arrow moves it one box back.
        QTest::keyClick(w.text[0], Qt::Key_Return);
        QTest::keyClick(w.text[1], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.text[2]);
        QTest::keyClick(w.text[2], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.text[1]);
        w.text[2]->setFocus();
        QTest::keyClick(w.text[2], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdok);
    }

    // Keyboard only: Enter walks to OK and then presses it.
    void enterOnOkChangesThePassword()
    {
        FrmPasswd w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(w, "abc", "xyz", "xyz");
        w.text[2]->setFocus();
        QTest::keyClick(w.text[2], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdok);
        const QString before = stored("CLERK");
        // Return on OK presses it: the stored value changes and the success box appears.
        QTest::keyClick(w.cmdok, Qt::Key_Return);
        QVERIFY(stored("CLERK") != before);
        QCOMPARE(rec->texts(), QStringList{"Password has been changed Successfully"});
    }

    void databaseErrorIsReported()
    {
        // The hook throws only on the update, so the reads that check the old password run
        // normally and the failure comes at the write.
        DbConnection::setStatementHook([](const QString &sql) {
            if (sql.startsWith("update masuser"))
                throw DbError(1205, "HY000", "Lock wait timeout exceeded");
        });
        FrmPasswd w;
        type(w, "abc", "xyz", "xyz");
        // changePassword() is called directly, without showing the window. The box shows the error
        // text followed by its code, the program goes on, and the typed values stay.
        w.changePassword();
        QCOMPARE(rec->texts(), QStringList{"Lock wait timeout exceeded 1205"});
        QCOMPARE(rec->ended, 0);
        QCOMPARE(w.text[0]->text(), QString("abc"));
    }
};

QTEST_MAIN(TestPasswordChange)
#include "test_password_change.moc"
