// The users and permissions editor: the tree, its ticking rules, loading and saving users.
#include "ShellFixture.h"
#include "shell/EncodePassword.h"
#include "shell/FrmSignUp.h"
#include "shell/FrmUsers.h"
#include "shell/MdiMainMenu.h"
#include "shell/PermissionTree.h"
#include "shell/StartUpErrors.h"
#include "common/ClientId.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace ShellFixture;

namespace {
// Walks the whole tree in pre-order and returns the first item whose key matches, or null.
// treeFollowsTheMenu relies on that null for mnuconnect.
QTreeWidgetItem *node(QTreeWidget *tree, const QString &key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (PermissionTree::keyOf(*it) == key)
            return *it;
    return nullptr;
}

// Collects the keys of fully checked items, in pre-order. Partially checked items are not counted.
QStringList ticked(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            out << PermissionTree::keyOf(*it);
    return out;
}
} // namespace

// Every test starts with two users: ADMIN with permission N1*, and CLERK with N2*N21* and section
// COUNTER. A main menu window is also built for each test.
class TestUsersEditor : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;
    // Held for the whole test and reset in cleanup, so each test gets a new main window.
    std::unique_ptr<MdiMainMenu> main;

private slots:
    void initTestCase() { openFreshDatabase(); }

    void init()
    {
        rec = startWithoutUsers();
        addUser("ADMIN", "ADMIN123", "N1*");
        // The optional fourth argument is the section. ADMIN has none, which is why loading ADMIN
        // later leaves the Section box empty.
        addUser("CLERK", "CLERK", "N2*N21*", "COUNTER");
        main = std::make_unique<MdiMainMenu>();
    }

    void cleanup()
    {
        // Clears the hook here as well, in case a test left before clearing it itself.
        DbConnection::setStatementHook({});
        main.reset();
    }

    void treeFollowsTheMenu()
    {
        FrmUsers w;
        // The tree stays empty until AddItems is called.
        QCOMPARE(w.tvwoptions->topLevelItemCount(), 0);
        w.AddItems();
        QTreeWidget *tree = w.tvwoptions;
        QCOMPARE(tree->topLevelItemCount(), 4);
        QStringList roots;
        for (int i = 0; i < 4; ++i)
            roots << tree->topLevelItem(i)->text(0);
        QCOMPARE(roots, (QStringList{"Masters", "Transactions", "Reports", "Utilities"}));
        QCOMPARE(node(tree, "N2")->childCount(), 16);
        QCOMPARE(node(tree, "N2")->child(0)->text(0), QString("Registration Pending"));
        QCOMPARE(node(tree, "N24")->text(0), QString("Surrendar Seat / Seat Cancellation"));
        QCOMPARE(node(tree, "N3")->childCount(), 5);
        QCOMPARE(node(tree, "N4")->childCount(), 3);
        int all = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++all;
        // 28 is 4 roots plus 16 + 5 + 3 items, so Masters (N1) has no items. The "a root without
        // items" row relies on this.
        QCOMPARE(all, 28);
        QVERIFY(!node(tree, "mnuconnect"));
    }

    void childWithoutParentStopsTheBuilding()
    {
        QAction root, orphan, later;
        root.setObjectName("N1");
        // The '&' marker is expected to be dropped: the root shows as "Masters".
        root.setText("&Masters");
        orphan.setObjectName("N9X");
        later.setObjectName("N2");
        QTreeWidget tree;
        try {
            // Building stops with RunError 35601 at the orphan. The root already added stays, and
            // "later" is never added, which leaves one top-level item.
            PermissionTree::build(&tree, {&root, &orphan, &later});
            QFAIL("no error");
        } catch (const RunError &e) {
            QCOMPARE(e.info().number, 35601L);
        }
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("Masters"));
    }

    void tickingRules_data()
    {
        // Each click is a key with "+" to tick or "-" to untick. The permission is every ticked
        // key followed by "*", in tree order.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("permission");
        QTest::newRow("a top menu ticks all its items")
            << QStringList{"+N2"} << "N2*N2C*N21*N27*N22*N28*N23*N2F*N29*N25*N2A*N24*N2B*N26*N2D*N2E*N2G*";
        QTest::newRow("unticking it unticks them") << QStringList{"+N2", "-N2"} << "";
        QTest::newRow("an item ticks its menu") << QStringList{"+N21"} << "N2*N21*";
        // Unticking N41 leaves N4 ticked because N43 is still ticked. Unticking the last item
        // unticks the menu too.
        QTest::newRow("another item keeps the menu") << QStringList{"+N41", "+N43", "-N41"} << "N4*N43*";
        QTest::newRow("the last item unticks the menu") << QStringList{"+N41", "+N43", "-N41", "-N43"} << "";
        QTest::newRow("tree order, not click order") << QStringList{"+N43", "+N35", "+N21"}
                                                     << "N2*N21*N3*N35*N4*N43*";
        QTest::newRow("a root without items") << QStringList{"+N1"} << "N1*";
    }
    void tickingRules()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, permission);
        FrmUsers w;
        w.AddItems();
        for (const QString &click : clicks)
            node(w.tvwoptions, click.mid(1))->setCheckState(0, click.startsWith('+') ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(PermissionTree::permissionString(w.tvwoptions), permission);
    }

    void loadingAUserTicksHisKeysOnly()
    {
        FrmUsers w;
        w.activated();
        w.text0->setText("CLERK");
        // Loading needs only the name in text0. It fills the section, selects the name in the list
        // and ticks the stored keys.
        w.loadUser();
        QCOMPARE(w.text6->text(), QString("COUNTER"));
        QCOMPARE(w.cmb0->currentText(), QString("CLERK"));
        QCOMPARE(ticked(w.tvwoptions), (QStringList{"N2", "N21"}));
        Db().execute("update masuser set fpermission = 'N21*' where fusername = 'CLERK'");
        // With N21* stored alone, only N21 is ticked. Loading ticks exactly the stored keys and
        // adds no parent menu.
        w.loadUser();
        QCOMPARE(ticked(w.tvwoptions), QStringList{"N21"});
    }

    void newUserGetsHisNameAsPassword()
    {
        FrmUsers w;
        w.text0->setText("NEWBIE");
        w.text6->setText("SEC");
        // An unknown name clears the ticks but keeps the typed name.
        w.loadUser();
        QVERIFY(ticked(w.tvwoptions).isEmpty());
        QCOMPARE(w.text0->text(), QString("NEWBIE"));
        node(w.tvwoptions, "N42")->setCheckState(0, Qt::Checked);
        w.cmd0->click();
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(value("select fpasswd from masuser where fusername = 'NEWBIE'").toString(),
                 Encode_Password("NEWBIE").text);
        QCOMPARE(value("select fpermission from masuser where fusername = 'NEWBIE'").toString(),
                 QString("N4*N42*"));
        QCOMPARE(value("select fsection from masuser where fusername = 'NEWBIE'").toString(), QString("SEC"));
        // The window is cleared for the next user.
        QVERIFY(w.text0->text().isEmpty());
        QVERIFY(w.text6->text().isEmpty());
        QCOMPARE(w.tvwoptions->topLevelItemCount(), 0);
        QCOMPARE(w.cmb0->currentIndex(), -1);

        // He signs in with his user name in both boxes.
        addMap("NEWBIE", Get_Client_Id());
        MdiMainMenu signInMain;
        FrmSignUp signUp(&signInMain, nullptr);
        signUp.txtuser->setText("NEWBIE");
        signUp.Txtpass->setText("NEWBIE");
        signUp.signIn();
        QCOMPARE(Run().LoginUser, QString("NEWBIE"));
        QVERIFY(signInMain.control("N42")->isEnabled());
        QVERIFY(!signInMain.control("N43")->isEnabled());
    }

    void blanksAroundTheNameAreNotPartOfHisPassword()
    {
        FrmUsers w;
        w.text0->setText("NEWBIE ");
        w.save();
        // "NEWBIE " is trimmed before encoding, so the stored password equals that of "NEWBIE".
        QCOMPARE(value("select fpasswd from masuser where fusername = 'NEWBIE'").toString(),
                 Encode_Password("NEWBIE").text);
    }

    void savingAnExistingUserKeepsHisPassword()
    {
        const QString before = value("select fpasswd from masuser where fusername = 'CLERK'").toString();
        FrmUsers w;
        w.text0->setText("CLERK");
        w.loadUser();
        node(w.tvwoptions, "N2")->setCheckState(0, Qt::Unchecked);
        node(w.tvwoptions, "N31")->setCheckState(0, Qt::Checked);
        w.text6->setText("  NEWSEC ");
        w.save();
        // The permission is rebuilt from the ticks and the section is trimmed, from "  NEWSEC " to
        // "NEWSEC". fpasswd is left as it was.
        QCOMPARE(value("select fpermission from masuser where fusername = 'CLERK'").toString(), QString("N3*N31*"));
        QCOMPARE(value("select fsection from masuser where fusername = 'CLERK'").toString(), QString("NEWSEC"));
        QCOMPARE(value("select fpasswd from masuser where fusername = 'CLERK'").toString(), before);
    }

    void eachSaveWritesOnlyTheTicksShown()
    {
        FrmUsers w;
        w.text0->setText("CLERK");
        w.loadUser();
        node(w.tvwoptions, "N43")->setCheckState(0, Qt::Checked);
        w.save();
        w.text0->setText("ADMIN");
        w.loadUser();
        // Loading ADMIN clears the N43 tick made for CLERK, so each save writes only what was on
        // screen for that user.
        QCOMPARE(ticked(w.tvwoptions), QStringList{"N1"});
        w.save();
        QCOMPARE(value("select fpermission from masuser where fusername = 'ADMIN'").toString(), QString("N1*"));
        QCOMPARE(value("select fpermission from masuser where fusername = 'CLERK'").toString(),
                 QString("N2*N21*N4*N43*"));
    }

    void nameWithApostropheIsStoredAsTyped()
    {
        FrmUsers w;
        w.text0->setText("D'SOUZA");
        w.text6->setText("A'B");
        w.save();
        QVERIFY(rec->boxes.isEmpty());
        // The lookup binds the name as a parameter, so the apostrophe needs no quoting.
        QCOMPARE(value("select fsection from masuser where fusername = ?", {"D'SOUZA"}).toString(), QString("A'B"));
    }

    void blankNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void blankNameIsRefused()
    {
        QFETCH(QString, typed);
        FrmUsers w;
        w.text0->setText(typed);
        w.text6->setText("SEC");
        w.save();
        // Empty and all-blank names both give the UserNameMissing warning. The row count stays at
        // 2, and no blank name is stored.
        QCOMPARE(rec->texts(), QStringList{UserNameMissing});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(TestDb::count("select count(*) from masuser"), 2);
        QCOMPARE(TestDb::count("select count(*) from masuser where trim(fusername) = ''"), 0);
    }

    // The name is trimmed once: " CLERK " finds, updates CLERK and inserts nobody.
    void nameWithBlanksUpdatesTheUserItNames()
    {
        FrmUsers w;
        w.text0->setText(" CLERK ");
        w.text6->setText("NEWSEC");
        w.save();
        // On failure the message lists every box text.
        QVERIFY2(rec->boxes.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(TestDb::count("select count(*) from masuser"), 2);
        QCOMPARE(value("select fsection from masuser where fusername = 'CLERK'").toString(), QString("NEWSEC"));
    }

    void saveErrorIsReportedAndChangesNothing()
    {
        DbConnection::setStatementHook([](const QString &sql) {
            // Only the update fails. The box ends with the error number, CLERK's section stays
            // COUNTER, and unlike a successful save the window keeps the name.
            if (sql.startsWith("update masuser"))
                throw DbError(1205, "HY000", "Lock wait timeout exceeded");
        });
        FrmUsers w;
        w.text0->setText("CLERK");
        w.text6->setText("OTHER");
        w.save();
        DbConnection::setStatementHook({});
        QCOMPARE(rec->boxes.size(), 1);
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QVERIFY(rec->boxes[0].text.endsWith(" 1205"));
        QCOMPARE(value("select fsection from masuser where fusername = 'CLERK'").toString(), QString("COUNTER"));
        QCOMPARE(w.text0->text(), QString("CLERK"));
    }

    void activationFillsTheNameList()
    {
        FrmUsers w;
        w.activated();
        QStringList names;
        for (int i = 0; i < w.cmb0->count(); ++i)
            names << w.cmb0->itemText(i);
        QCOMPARE(names, (QStringList{"ADMIN", "CLERK"}));
        // The names come in order with none selected. A second activation does not add them twice,
        // and activating index 1 copies CLERK into text0.
        QCOMPARE(w.cmb0->currentIndex(), -1);
        w.activated();
        QCOMPARE(w.cmb0->count(), 2);
        emit w.cmb0->activated(1);
        QCOMPARE(w.text0->text(), QString("CLERK"));
    }

    void nameListErrorMessage()
    {
        DbConnection::setStatementHook([](const QString &sql) {
            if (sql.contains("order by fusername"))
                throw DbError(1146, "42S02", "Table 'zorve_coun.masuser' doesn't exist");
        });
        FrmUsers w;
        w.activated();
        // The expected form is "Error Occurred : <number> . <text>", in a warning box titled
        // "Message".
        QCOMPARE(rec->texts(), QStringList{"Error Occurred : 1146 . Table 'zorve_coun.masuser' doesn't exist"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(rec->boxes[0].title, QString("Message"));
    }

    // Save clicked straight from the Section box writes what the window shows.
    void saveFromTheSectionBoxWritesWhatIsShown()
    {
        FrmUsers w;
        w.show();
        // Focus changes below count only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.text0->setText("CLERK");
        w.text6->setFocus();
        w.tvwoptions->setFocus();
        node(w.tvwoptions, "N43")->setCheckState(0, Qt::Checked);
        w.text6->setFocus();
        w.text6->setText("NEWSEC");
        w.cmd0->setFocus(Qt::MouseFocusReason);
        // The permission includes N43, the tick made before the Section box took focus again.
        w.cmd0->click();
        QVERIFY2(rec->boxes.isEmpty(), qPrintable(rec->texts().join('|')));
        QCOMPARE(value("select fsection from masuser where fusername = 'CLERK'").toString(), QString("NEWSEC"));
        QCOMPARE(value("select fpermission from masuser where fusername = 'CLERK'").toString(),
                 QString("N2*N21*N4*N43*"));
        // The next user starts afresh: leaving the Section box loads him.
        QCOMPARE(w.tvwoptions->topLevelItemCount(), 0);
        w.text0->setText("CLERK");
        w.text6->setFocus();
        w.tvwoptions->setFocus();
        QCOMPARE(w.text6->text(), QString("NEWSEC"));
    }

    void leavingTheSectionBoxLoadsTheUser()
    {
        FrmUsers w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.text0->setText("CLERK");
        // Backwards with a blank section box: nothing.
        w.text6->setFocus();
        // Leaving the Section box for the list, with no section typed, loads nothing.
        w.cmb0->setFocus();
        QCOMPARE(w.tvwoptions->topLevelItemCount(), 0);
        // Forwards: the user is loaded.
        w.text6->setFocus();
        w.tvwoptions->setFocus();
        QCOMPARE(w.text6->text(), QString("COUNTER"));
        QCOMPARE(ticked(w.tvwoptions), (QStringList{"N2", "N21"}));
        // The user on screen is not loaded again: what the operator set stays.
        node(w.tvwoptions, "N43")->setCheckState(0, Qt::Checked);
        w.text6->setFocus();
        w.text6->setText("NEWSEC");
        // Up moves focus back to the list. The same name is still shown, so the user is not loaded
        // again and the edited section and ticks remain.
        QTest::keyClick(w.text6, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w.cmb0);
        w.text6->setFocus();
        w.tvwoptions->setFocus();
        QCOMPARE(w.text6->text(), QString("NEWSEC"));
        QCOMPARE(ticked(w.tvwoptions), (QStringList{"N2", "N21", "N4", "N43"}));
        // Another name in the User ID box: that user is loaded, also backwards.
        w.text0->setText("ADMIN");
        w.text6->setFocus();
        // A different name is loaded even when leaving backwards. ADMIN has no section, so the
        // Section box comes out empty.
        QTest::keyClick(w.text6, Qt::Key_Up);
        QCOMPARE(w.text6->text(), QString());
        QCOMPARE(ticked(w.tvwoptions), QStringList{"N1"});
        // Enter moves text(0) -> list -> section -> tree.
        w.text0->setFocus();
        // Enter moves focus forward through the four boxes in this order.
        QTest::keyClick(w.text0, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmb0);
        QTest::keyClick(w.cmb0, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.text6);
        QTest::keyClick(w.text6, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.tvwoptions);
    }
};

QTEST_MAIN(TestUsersEditor)
#include "test_users_editor.moc"
