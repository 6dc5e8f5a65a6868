#pragma once
#include <QList>
#include <QString>

// The main window's menu, in menu-bar order. The control names are the permission
// keys of the users' permission strings and the objectNames of the menu's actions.
struct MenuEntry {
    enum Type { TopMenu, SubMenu, Item, Separator, BarItem, WindowList };
    Type type;
    QString name;
    QString caption;
    QString parent;         // empty: on the menu bar
    QString window;         // the window kind the item opens; empty: no action
    QString shortcut;       // portable key text, e.g. "Ctrl+F"
    bool adminOnly = false; // opens its window only for "ADMIN"
    int index = 0;          // control-array index (the key legend)
};

const QList<MenuEntry> &MainMenuLayout();

// The exclusion list of the permission step: controls that keep the state the
// main window gives them.
inline const QString PermissionExclusions =
    QStringLiteral("mnuFilemain*mnuAlt*mnuFile*mnuWindows*NWindow*MnuExit*");
