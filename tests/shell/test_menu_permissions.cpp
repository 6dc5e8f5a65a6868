// Which menu items a permission string enables, and the menu's names and captions.
#include "shell/MainMenuLayout.h"
#include "shell/MdiMainMenu.h"
#include "shell/Permissions.h"
#include <QAction>
#include <QtTest>

class TestMenuPermissions : public QObject {
    Q_OBJECT

    static QStringList enabledTested(const MdiMainMenu &main)
    {
        // Collects the names of enabled controls that the permission string decides. Separators
        // are skipped, and so is any name whose "name*" appears in PermissionExclusions. The order
        // follows menuControls(), and the comparisons depend on that order.
        QStringList out;
        for (QAction *a : main.menuControls())
            if (!a->isSeparator() && !PermissionExclusions.contains(a->objectName() + "*") && a->isEnabled())
                out << a->objectName();
        return out;
    }

private slots:
    void applies_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QStringList>("enabled");
        // Granting an item also enables its parent menu: N21 alone enables N2 as well.
        QTest::newRow("transactions with two items") << "CLERK" << "N2*N2C*N21*"
                                                     << QStringList{"N2", "N2C", "N21"};
        QTest::newRow("child without its menu") << "CLERK" << "N21*" << QStringList{"N2", "N21"};
        QTest::newRow("substring, not whole keys") << "CLERK" << "N2C*" << QStringList{"N2", "N2C"};
        QTest::newRow("reports item") << "CLERK" << "N31*" << QStringList{"N3", "N31"};
        // An empty string enables no tested item.
        QTest::newRow("nothing granted") << "CLERK" << "" << QStringList{};
        // Lower-case admin is treated as an ordinary user and gets only what its string grants.
        QTest::newRow("lower-case admin is no admin") << "admin" << "N42*" << QStringList{"N4", "N42"};
        // A blank after the name also stops it from matching the administrator, so nothing is
        // granted.
        QTest::newRow("admin with blank after the name") << "ADMIN " << "" << QStringList{};
    }
    void applies()
    {
        QFETCH(QString, user);
        QFETCH(QString, permission);
        QFETCH(QStringList, enabled);
        MdiMainMenu main;
        ApplyPermissionText(main.menuControls(), user, permission);
        // QCOMPARE on a QStringList is order-sensitive, so the expected lists follow menu order.
        QCOMPARE(enabledTested(main), enabled);
        // Disabled items stay visible; Exit, Help and the window list keep working.
        QVERIFY(main.control("N1")->isVisible());
        QVERIFY(main.control("MnuExit")->isEnabled());
        QVERIFY(main.control("mnuFilemain")->isEnabled());
        QVERIFY(main.control("mnuAlt")->isEnabled());
        QVERIFY(main.control("NWindow")->isEnabled());
        // Re-Connect and help search are tested items that no row grants, so they stay disabled
        // here.
        QVERIFY(!main.control("mnuconnect")->isEnabled());
        QVERIFY(!main.control("mnuhlpsearch")->isEnabled());
    }

    void adminHasEveryTestedItem()
    {
        MdiMainMenu main;
        // The administrator with an empty string gets every tested item, including Re-Connect and
        // help search.
        ApplyPermissionText(main.menuControls(), "ADMIN", "");
        QStringList all;
        for (QAction *a : main.menuControls())
            if (!a->isSeparator() && !PermissionExclusions.contains(a->objectName() + "*"))
                all << a->objectName();
        QCOMPARE(enabledTested(main), all);
        QVERIFY(all.contains("mnuconnect"));
        QVERIFY(all.contains("mnuhlpsearch"));
        // The key legend keeps the main window's state.
        for (QAction *a : main.menuControls())
            if (a->objectName() == "mnuFile")
                QVERIFY(!a->isEnabled());
    }

    void menuNamesCaptionsAndKeys()
    {
        MdiMainMenu main;
        QStringList names;
        for (QAction *a : main.menuControls())
            names << a->objectName();
        // The first five names are pinned in order, and the separator has a name of its own.
        QCOMPARE(names.mid(0, 5), (QStringList{"N1", "N2", "N2C", "N2Csep", "N21"}));
        QVERIFY(names.indexOf("N2G") < names.indexOf("N3"));
        QVERIFY(names.indexOf("N43") < names.indexOf("NWindow"));
        // Fourteen controls share the name mnuFile, which is why this file finds them by scanning
        // menuControls() rather than by a single name.
        QCOMPARE(names.count("mnuFile"), 14);
        QCOMPARE(names.mid(names.size() - 2), (QStringList{"mnuconnect", "MnuExit"}));
        QCOMPARE(main.control("N24")->text(), QString("&Surrendar Seat / Seat Cancellation"));
        QCOMPARE(main.control("N2G")->text(), QString("Display - 4 (Collegewise)"));
        QCOMPARE(main.control("mnuconnect")->text(), QString("Re-&Connect"));
        QCOMPARE(main.control("N2F")->shortcut(), QKeySequence("Ctrl+F"));
        QVERIFY(main.control("N2Csep")->isSeparator());
        // Every permission key with a full grant makes the 108-character string.
        QString full;
        // Every name that starts with N, apart from separators and the window list, adds itself
        // plus a star. The total length of the resulting grant string is pinned at 108.
        for (const QString &n : names)
            if (n.startsWith('N') && !n.contains("sep") && n != "NWindow")
                full += n + "*";
        QCOMPARE(full.size(), 108);
    }
};

QTEST_MAIN(TestMenuPermissions)
#include "test_menu_permissions.moc"
