#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Opens the window kinds of the registry: one instance per kind, created on first use
// (its load handler runs then) and dropped when it is closed. Child windows go into the
// main window's work area, centred; modal ones are shown on their own and the call
// returns when they close. Child windows that are MdiChild get activated() each time
// their sub-window becomes the active one.
class MenuDispatch : public QObject {
    Q_OBJECT
public:
    MenuDispatch(QMdiArea *area, QWidget *mainWindow);

    // The kind's instance, loaded when there is none; nullptr for an unknown kind
    // or a window whose loading failed.
    QWidget *instance(const QString &kind);
    // Loads and shows the kind as the menu does; returns its instance (nullptr for a
    // modal window, which is gone again when this returns).
    QWidget *open(const QString &kind);

    // The sub-window holding a child instance (nullptr for others).
    QMdiSubWindow *subWindowOf(const QString &kind) const;

private:
    QWidget *load(const QString &kind);
    QWidget *showChild(const QString &kind);
    void showModal(const QString &kind, bool endsProgram);
    void onSubWindowActivated(QMdiSubWindow *sub);
    void notifyActivated(QMdiSubWindow *sub);

    QMdiArea *m_area;
    QWidget *m_mainWindow;
    QHash<QString, QPointer<QWidget>> m_instances;
    QPointer<QMdiSubWindow> m_lastActive;
};
