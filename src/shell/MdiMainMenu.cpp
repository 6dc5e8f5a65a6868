/*
 * Builds the MDI main window: its menu from MainMenuLayout, a six-panel status bar with a clock,
 * and a MenuDispatch that opens work windows in the MDI area. The constructor records this window
 * as the current one and installs a WindowHost callback through the dispatcher, so other code can
 * open or find windows by kind. Menu items reach choose, which finds the item's layout entry and
 * opens its window. Exit and the window's close button both ask before ending the program.
 */
#include "shell/MdiMainMenu.h"
#include "common/AdminOverride.h"
#include "shell/ChildMnemonics.h"
#include "shell/MainMenuLayout.h"
#include "shell/MenuDispatch.h"
#include "shell/StartUpErrors.h"
#include "common/WindowHost.h"
#include "shell/WorkFiles.h"
#include "common/ErrorBoxes.h"
#include "common/Folders.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/Terminator.h"
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {
// A guarded pointer, so current() returns null once the main window is destroyed.
QPointer<MdiMainMenu> &currentMain()
{
    static QPointer<MdiMainMenu> main;
    return main;
}
} // namespace

MdiMainMenu::MdiMainMenu()
{
    setObjectName(QStringLiteral("MdiMainMenu"));
    m_area = new QMdiArea(this);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    m_dispatch = new MenuDispatch(m_area, this);
    buildMenu();
    buildStatusBar();
    new ChildMnemonics(m_area, this);
    currentMain() = this;
    QPointer<MenuDispatch> dispatch = m_dispatch;
    // The callback holds the dispatcher through a QPointer and returns null once it is gone. Show
    // true opens the window of that kind; false asks only for an existing instance.
    WindowHost::install([dispatch](const QString &kind, bool show) -> QWidget * {
        if (!dispatch)
            return nullptr;
        return show ? dispatch->open(kind) : dispatch->instance(kind);
    });
}

MdiMainMenu::~MdiMainMenu()
{
    // Only the current main window uninstalls the callback.
    if (currentMain() == this)
        WindowHost::install({});
}

MdiMainMenu *MdiMainMenu::current() { return currentMain(); }

void MdiMainMenu::buildMenu()
{
    QHash<QString, QMenu *> menus;
    for (const MenuEntry &e : MainMenuLayout()) {
        // value() gives null for an empty or unknown parent, which puts the entry on the menu bar.
        QMenu *parent = menus.value(e.parent);
        QAction *a = nullptr;
        switch (e.type) {
        case MenuEntry::TopMenu:
        case MenuEntry::WindowList:
        case MenuEntry::SubMenu: {
            QMenu *m = parent ? parent->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            m->setObjectName(e.name);
            menus.insert(e.name, m);
            a = m->menuAction();
            if (e.type == MenuEntry::WindowList) {
                m_windowList = m;
                a->setProperty("windowList", true);
                connect(m, &QMenu::aboutToShow, this, &MdiMainMenu::fillWindowList);
            }
            break;
        }
        case MenuEntry::Separator:
            // Separators are always placed in their parent menu; a separator with no known parent
            // would dereference null.
            a = parent->addSeparator();
            break;
        case MenuEntry::Item:
        case MenuEntry::BarItem:
            a = parent ? parent->addAction(e.caption) : menuBar()->addAction(e.caption);
            if (!e.shortcut.isEmpty())
                a->setShortcut(QKeySequence(e.shortcut, QKeySequence::PortableText));
            break;
        }
        a->setObjectName(e.name);
        if (e.index)
            a->setProperty("index", e.index);
        // Every entry's action is kept in layout order, including menu, separator and legend
        // actions. control() therefore finds the first of the mnuFile legends.
        m_controls.append(a);
        if (e.name == QLatin1String("mnuFile")) {
            // The key legend only shows keys; greyed, so the keys stay with the windows.
            a->setEnabled(false);
        } else if (e.name == QLatin1String("MnuExit")) {
            connect(a, &QAction::triggered, this, &MdiMainMenu::exitProgram);
        } else if (e.name == QLatin1String("mnuconnect")) {
            connect(a, &QAction::triggered, this, &MdiMainMenu::reconnect);
        } else if (e.type == MenuEntry::Item && !e.window.isEmpty()) {
            const QString name = e.name;
            connect(a, &QAction::triggered, this, [this, name] { choose(name); });
        }
    }
}

void MdiMainMenu::buildStatusBar()
{
    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        // Equal stretch for all six panels; resizeEvent also sets their minimum width.
        statusBar()->addWidget(panel, 1);
        m_panels.append(panel);
    }
    statusBar()->setSizeGripEnabled(false);
    // Panels 1 and 2 are the status bar's own date and time panels.
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MdiMainMenu::tickClock);
    clock->start(1000);
    // Called once at once so the date and time show before the timer's first tick.
    tickClock();
}

void MdiMainMenu::tickClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_panels[0]->setText(now.toString(QStringLiteral("dd/MM/yyyy")));
    m_panels[1]->setText(now.toString(QStringLiteral("hh:mm AP")));
}

// Panel numbers are 1-based, from 1 to 6: panel 4 is m_panels[3]. Numbers out of range are
// ignored.
void MdiMainMenu::setPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels[panel - 1]->setText(text);
}

// Out-of-range panel numbers give an empty string.
QString MdiMainMenu::panelText(int panel) const
{
    return panel >= 1 && panel <= m_panels.size() ? m_panels[panel - 1]->text() : QString();
}

// Linear search by objectName; the first match wins, and null comes back when nothing matches.
QAction *MdiMainMenu::control(const QString &name) const
{
    for (QAction *a : m_controls)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

bool MdiMainMenu::load()
{
    try {
        // Work files in the program folder are deleted before the window is shown; an exception
        // from that ends the program through FatalAndEnd.
        DeleteWorkFiles(Folders::programDir());
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // Cover the screen even where no window manager honours the maximised state.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
        return true;
    } catch (const std::exception &e) {
        FatalAndEnd(e);
        return false;
    }
}

void MdiMainMenu::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Six panels of one sixth of the inner width each.
    const int width = std::max(1, this->width() / 6 - 4);
    for (QLabel *panel : m_panels)
        panel->setMinimumWidth(width);
}

void MdiMainMenu::choose(const QString &name)
{
    for (const MenuEntry &e : MainMenuLayout()) {
        // Names without a window entry do nothing.
        if (e.name != name || e.window.isEmpty())
            continue;
        // The administrator's items do nothing at all for anyone else.
        if (e.adminOnly && !AdminOverride())
            return;
        try {
            // An error while opening is shown and the main window stays; unlike load and
            // reconnect, it does not end the run.
            m_dispatch->open(e.window);
        } catch (const std::exception &error) {
            StandardErrorBox(error);
        }
        return;
    }
}

void MdiMainMenu::exitProgram()
{
    if (Msg::show(QStringLiteral("Are You Sure About Quiting ?"), Msg::Icon::Critical, {},
                  Msg::Buttons::YesNo, Msg::Answer::No) == Msg::Answer::Yes)
        Terminator::endProgram();
}

void MdiMainMenu::closeEvent(QCloseEvent *event)
{
    // No is the default answer; ignoring the event keeps the main window open.
    if (Msg::show(QStringLiteral("Are You sure about Quiting ?"), Msg::Icon::Critical, {},
                  Msg::Buttons::YesNo, Msg::Answer::No) == Msg::Answer::Yes) {
        Terminator::endProgram();
        event->accept();
        return;
    }
    event->ignore();
}

void MdiMainMenu::reconnect()
{
    try {
        // A failed reconnect has shown its error: "Connected!!" only when it connected.
        if (Reconnect_Db())
            Msg::info(QStringLiteral("Connected!!"));
    } catch (const std::exception &e) {
        // An exception, as opposed to a false result, ends the program.
        FatalAndEnd(e);
    }
}

void MdiMainMenu::fillWindowList()
{
    // Rebuilt each time the menu is about to show, so it lists the sub-windows open at that
    // moment, numbered from 1 with a mnemonic.
    m_windowList->clear();
    const auto subs = m_area->subWindowList();
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow *sub = subs[i];
        QAction *a = m_windowList->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == m_area->activeSubWindow());
        // The sub-window may close before the action is triggered; the QPointer turns that into a
        // no-op.
        QPointer<QMdiSubWindow> target = sub;
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                m_area->setActiveSubWindow(target);
        });
    }
}
