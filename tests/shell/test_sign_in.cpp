// Sign-in: the boxes, the password check, the permission step and the user-to-computer map.
#include "ShellFixture.h"
#include "shell/FrmSignUp.h"
#include "shell/MdiMainMenu.h"
#include "common/ClientId.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace ShellFixture;

class TestSignIn : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;

    struct Screen {
        // The main menu is declared first, so it is built before the sign-in window and destroyed
        // after it. The window is handed the main menu, which a successful sign-in shows.
        MdiMainMenu main;
        FrmSignUp window{&main, nullptr};
        void type(const QString &user, const QString &password)
        {
            // Sets both boxes directly. The upper-casing applied to typed keys therefore does not
            // happen here.
            window.txtuser->setText(user);
            window.Txtpass->setText(password);
        }
    };

    // Counts the user rows, so a test can show that no row was deleted.
    static int userCount() { return value("select count(*) from masuser").toInt(); }

private slots:
    void initTestCase() { openFreshDatabase(); }

    void init()
    {
        rec = startWithoutUsers();
        // ADMIN has an empty permission string and CLERK has three items. LoginUser and ClientId
        // are cleared so each test sees only what its own sign-in sets.
        addUser("ADMIN", "ADMIN123", "");
        addUser("CLERK", "abc", "N2*N2C*N21*");
        Run().LoginUser.clear();
        Run().ClientId.clear();
    }

    void cleanup() { DbConnection::setStatementHook({}); }

    void emptyBoxesAreRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no user name") << "" << "abc" << "Enter User name" << "txtuser";
        QTest::newRow("no password") << "CLERK" << "" << "Enter Password" << "Txtpass";
        // A password made only of blanks counts as empty, while a user name of blanks does not
        // (see the next test).
        QTest::newRow("password of blanks") << "CLERK" << "   " << "Enter Password" << "Txtpass";
    }
    void emptyBoxesAreRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Screen s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        // Focus is placed on OK first, so the focus check proves the sign-in moved it to the empty
        // box.
        s.window.cmdok->setFocus();
        s.type(user, password);
        recordStatements();
        s.window.cmdok->click();
        QCOMPARE(rec->texts(), QStringList{message});
        // These prompts use an information icon with an empty title, unlike the wrong-password box
        // titled "Caution".
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Information);
        QVERIFY(rec->boxes[0].title.isEmpty());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(recorded().isEmpty());
        QCOMPARE(rec->ended, 0);
        QVERIFY(s.window.isVisible());
    }

    void userNameOfBlanksCountsAsFilled()
    {
        Screen s;
        s.type("   ", "abc");
        // A blank user name passes the empty check and goes on to the password check, which fails.
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"Invalid Password"});
        QCOMPARE(rec->ended, 0);
    }

    void wrongPasswordKeepsTheWindowOpen()
    {
        Screen s;
        s.window.show();
        s.type("CLERK", "abd");
        recordStatements();
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"Invalid Password"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(rec->boxes[0].title, QString("Caution"));
        QCOMPARE(s.window.txtuser->text(), QString("CLERK"));
        // A wrong password clears only the password box. The main window stays hidden, no login is
        // set and the mapuser table is not read.
        QVERIFY(s.window.Txtpass->text().isEmpty());
        QVERIFY(s.window.isVisible());
        QVERIFY(!s.main.isVisible());
        QVERIFY(Run().LoginUser.isEmpty());
        QVERIFY(!recorded().join(" ").contains("mapuser"));
        QCOMPARE(rec->ended, 0);
        // The operator tries again at once.
        addMap("CLERK", Get_Client_Id());
        s.window.Txtpass->setText("abc");
        s.window.signIn();
        QCOMPARE(Run().LoginUser, QString("CLERK"));
        QVERIFY(s.main.isVisible());
        QVERIFY(!s.window.isVisible());
        QCOMPARE(rec->ended, 0);
    }

    void hostileInputChangesNoStatement_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("apostrophe in the name") << "CLE'RK" << "abc";
        QTest::newRow("always-true name") << "' OR '1'='1" << "x";
        QTest::newRow("comment after the name") << "CLERK'--" << "x";
        QTest::newRow("always-true password") << "CLERK" << "' or ''='";
        QTest::newRow("backslashes") << "CLERK\\" << "\\'";
        // The rows hold quotes, comment markers, backslashes and a second statement in the name or
        // password.
        QTest::newRow("second statement") << "CLERK" << "'; delete from masuser; --";
    }
    void hostileInputChangesNoStatement()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        Screen s;
        s.type(user, password);
        recordStatements();
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"Invalid Password"});
        QCOMPARE(rec->ended, 0);
        // No write may have run and both user rows must remain. The user box keeps the first 10
        // characters, because it limits the name to that length.
        QVERIFY(!wroteAnything());
        QCOMPARE(userCount(), 2);
        QCOMPARE(s.window.txtuser->text(), user.left(10));
    }

    void nameWithApostropheSignsInAsTyped()
    {
        addUser("D'SOUZA", "pass");
        addMap("D'SOUZA", Get_Client_Id());
        Screen s;
        s.type("D'SOUZA", "pass");
        s.window.signIn();
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(Run().LoginUser, QString("D'SOUZA"));
        // Status panel 4 shows the signed-in name exactly as typed, apostrophe included.
        QCOMPARE(s.main.panelText(4), QString("D'SOUZA"));
        QCOMPARE(rec->ended, 0);
    }

    void encodedQuoteOrBackslashSignsIn_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encoded");
        // Each password's stored encoding contains a backslash, apostrophe or double quote. The
        // test pins the encoding and then signs in with the plain text.
        QTest::newRow("backslash") << "yab" << "\\DE";
        QTest::newRow("apostrophe") << "$ab" << "'DE";
        QTest::newRow("double quote") << "!" << "\"";
    }
    void encodedQuoteOrBackslashSignsIn()
    {
        QFETCH(QString, password);
        QFETCH(QString, encoded);
        addUser("QUOTE", password);
        QCOMPARE(value("select fpasswd from masuser where fusername = 'QUOTE'").toString(), encoded);
        addMap("QUOTE", Get_Client_Id());
        Screen s;
        s.type("QUOTE", password);
        s.window.signIn();
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(Run().LoginUser, QString("QUOTE"));
    }

    void permissionsAreApplied()
    {
        addMap("CLERK", Get_Client_Id());
        Screen s;
        s.type("CLERK", "abc");
        s.window.signIn();
        // CLERK's string N2*N2C*N21* enables those items and leaves N22, N3 and Re-Connect
        // disabled. The sign-in also records this computer's id in Run().
        QVERIFY(s.main.control("N2")->isEnabled());
        QVERIFY(s.main.control("N21")->isEnabled());
        QVERIFY(!s.main.control("N22")->isEnabled());
        QVERIFY(!s.main.control("N3")->isEnabled());
        QVERIFY(!s.main.control("mnuconnect")->isEnabled());
        QCOMPARE(Run().ClientId, Get_Client_Id());
    }

    void nullPermissionGrantsNothing()
    {
        // A NULL permission column grants nothing: only Exit and the file menu stay enabled.
        addUser("NOBODY", "abc", QVariant());
        addMap("NOBODY", Get_Client_Id());
        Screen s;
        s.type("NOBODY", "abc");
        s.window.signIn();
        QVERIFY(rec->boxes.isEmpty());
        for (const char *name : {"N1", "N2", "N21", "N3", "N4", "N43", "mnuconnect", "mnuhlpsearch"})
            QVERIFY2(!s.main.control(name)->isEnabled(), name);
        QVERIFY(s.main.control("MnuExit")->isEnabled());
        QVERIFY(s.main.control("mnuFilemain")->isEnabled());
    }

    void adminWithoutMapRowWorksOn()
    {
        Screen s;
        // The password is typed in lower case against ADMIN123 and still passes. Without a map
        // row, the administrator gets the critical box but works on, and the main window shows
        // administrator items.
        s.type("ADMIN", "admin123");
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"User access not given in this computer!!"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Critical);
        QCOMPARE(rec->ended, 0);
        QVERIFY(s.main.isVisible());
        QVERIFY(s.main.control("mnuconnect")->isEnabled());
        QVERIFY(s.main.control("N43")->isEnabled());
    }

    void otherUserWithoutMapRowEnds()
    {
        // CLERK has a map row only for another computer's id. A non-administrator gets the box and
        // the program ends without writing anything.
        addMap("CLERK", "00:00:00:00:00:01");   // another PC
        Screen s;
        s.type("CLERK", "abc");
        recordStatements();
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"User access not given in this computer!!"});
        QCOMPARE(rec->ended, 1);
        QVERIFY(!wroteAnything());
    }

    void suspendedRowEnds_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("clerk") << "CLERK" << "abc";
        QTest::newRow("admin too") << "ADMIN" << "ADMIN123";
    }
    void suspendedRowEnds()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        // A map row flagged "T" ends the program even for the administrator. Its date-in stays
        // null, so the suspension check comes before any stamping.
        addMap(user, Get_Client_Id(), "T");
        Screen s;
        s.type(user, password);
        s.window.signIn();
        QCOMPARE(rec->texts(),
                 QStringList{"This computer is suspended for this user!!\nCl. id. : " + Get_Client_Id()});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Critical);
        QCOMPARE(rec->ended, 1);
        QVERIFY(value("select fdatein from mapuser where flogname = ?", {user}).isNull());
    }

    void signInStampsTheMapRow()
    {
        // CLERK has two map rows, and only the row for this computer is stamped. It gets the
        // server's date and a 12-hour time from 01 to 12 with AM or PM.
        addMap("CLERK", Get_Client_Id());
        addMap("CLERK", "00:00:00:00:00:01");
        Screen s;
        s.type("CLERK", "abc");
        s.window.signIn();
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(rec->ended, 0);
        const QVariant serverToday = value("select curdate()");
        QCOMPARE(value("select date(fdatein) from mapuser where flogname = 'CLERK' and fclientid = ?",
                       {Get_Client_Id()}),
                 serverToday);
        const QString time = value("select ftimein from mapuser where flogname = 'CLERK' and fclientid = ?",
                                   {Get_Client_Id()}).toString();
        QVERIFY2(QRegularExpression("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$").match(time).hasMatch(),
                 qPrintable(time));
        // Only this PC's row is stamped.
        QVERIFY(value("select fdatein from mapuser where fclientid = '00:00:00:00:00:01'").isNull());
    }

    void stampKeepsAFutureDate()
    {
        // A date-in already in the future is kept, while the time is still written.
        addMap("CLERK", Get_Client_Id(), QVariant(), "2099-01-01 10:00:00");
        Screen s;
        s.type("CLERK", "abc");
        s.window.signIn();
        QCOMPARE(value("select fdatein from mapuser where flogname = 'CLERK'").toString(),
                 QString("2099-01-01 10:00:00"));
        QVERIFY(!value("select ftimein from mapuser where flogname = 'CLERK'").toString().isEmpty());
    }

    void userGoneBeforeThePermissionStepEnds()
    {
        addMap("CLERK", Get_Client_Id());
        // The hook deletes CLERK through a separate connection just as the permission query is
        // issued. The query then finds no row, and the program ends without showing the main
        // window.
        DbConnection::setStatementHook([](const QString &sql) {
            if (sql.contains("select fusername, fpermission"))
                TestDb::openExtra()->execute("delete from masuser where fusername = 'CLERK'");
        });
        Screen s;
        s.type("CLERK", "abc");
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"You have no permissions to use the Software, Contact Admin."});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Critical);
        QCOMPARE(rec->ended, 1);
        QVERIFY(!s.main.isVisible());
    }

    void databaseErrorEndsTheProgram()
    {
        // A failure on the mapuser query shows the error text followed by its code in a warning,
        // and the program ends.
        DbConnection::setStatementHook([](const QString &sql) {
            if (sql.contains("from mapuser"))
                throw DbError(1146, "42S02", "Table 'zorve_coun.mapuser' doesn't exist");
        });
        Screen s;
        s.type("CLERK", "abc");
        s.window.signIn();
        QCOMPARE(rec->texts(), QStringList{"Table 'zorve_coun.mapuser' doesn't exist 1146"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(rec->ended, 1);
    }

    void cancelEnds()
    {
        Screen s;
        // Cancel shows a critical "Message" box and ends the program.
        s.window.cmdcancel->click();
        QCOMPARE(rec->texts(), QStringList{"Application Terminated"});
        QCOMPARE(rec->boxes[0].title, QString("Message"));
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Critical);
        QCOMPARE(rec->ended, 1);
    }

    void closingTheWindowEndsLikeCancel()
    {
        Screen s;
        s.window.show();
        // Closing the window ends the program just as Cancel does, but without any box.
        s.window.close();
        QCOMPARE(rec->ended, 1);
        QVERIFY(rec->boxes.isEmpty());
    }

    void keysMoveAndSignIn()
    {
        addMap("CLERK", Get_Client_Id());
        Screen s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        s.window.txtuser->setFocus();
        // Typed letters are upper-cased in both boxes, and Return in the password box signs in.
        QTest::keyClicks(s.window.txtuser, "clerk");
        QCOMPARE(s.window.txtuser->text(), QString("CLERK"));
        QTest::keyClick(s.window.txtuser, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.window.Txtpass);
        QTest::keyClick(s.window.Txtpass, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), s.window.txtuser);
        s.window.Txtpass->setFocus();
        QTest::keyClicks(s.window.Txtpass, "abc");
        QCOMPARE(s.window.Txtpass->text(), QString("ABC"));
        QTest::keyClick(s.window.Txtpass, Qt::Key_Return);
        QCOMPARE(Run().LoginUser, QString("CLERK"));
        QVERIFY(rec->boxes.isEmpty());
    }
};

QTEST_MAIN(TestSignIn)
#include "test_sign_in.moc"
