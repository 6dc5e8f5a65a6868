#pragma once
#include <QList>
#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class MenuDispatch;
struct MenuEntry;

// The main window: the work area for the child windows, the menu from which every
// window is opened and the six-panel status bar (date, time, version, user, centre
// and counter, empty).
class MdiMainMenu : public QMainWindow {
    Q_OBJECT
public:
    MdiMainMenu();
    ~MdiMainMenu() override;

    // The main window of the run (the one most recently created and still alive).
    static MdiMainMenu *current();

    // The load steps: hourglass, work files deleted, panel widths, maximised. Any
    // error ends the program (false; the caller returns).
    bool load();

    // Status bar panels 1 to 6.
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;

    // Every menu control in menu order (menus, items, separators), not the entries
    // of the open-window list.
    const QList<QAction *> &menuControls() const { return m_controls; }
    QAction *control(const QString &name) const;

    QMdiArea *area() const { return m_area; }
    MenuDispatch *dispatch() const { return m_dispatch; }

    // What the menu does when an item is chosen (also for tests).
    void choose(const QString &name);
    void exitProgram();
    void reconnect();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu();
    void buildStatusBar();
    void fillWindowList();
    void tickClock();

    QMdiArea *m_area;
    MenuDispatch *m_dispatch;
    QList<QAction *> m_controls;
    QMenu *m_windowList = nullptr;
    QList<QLabel *> m_panels;
};
