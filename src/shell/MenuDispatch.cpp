#include "shell/MenuDispatch.h"
#include "common/MdiChild.h"
#include "shell/WindowRegistry.h"
#include "common/ErrorBoxes.h"
#include "common/Terminator.h"
#include "common/WindowConventions.h"
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Closes the sub-window when the window inside it closes itself (a Cancel button
// calling close()), so no empty frame is left behind. A minimised sub-window hides
// its window without closing it, so only a close that went through counts.
class ChildCloseWatch : public QObject {
public:
    ChildCloseWatch(QWidget *child, QMdiSubWindow *sub) : QObject(child), m_child(child), m_sub(sub) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Close && m_sub) {
            QPointer<QWidget> child = m_child;
            QPointer<QMdiSubWindow> sub = m_sub;
            QMetaObject::invokeMethod(sub.data(), [child, sub] {
                if (sub && child && sub->isVisible() && !child->isVisibleTo(sub))
                    sub->close();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_child;
    QPointer<QMdiSubWindow> m_sub;
};

// Ends a local event loop when a modal window is hidden or destroyed.
class ModalWatch : public QObject {
public:
    ModalWatch(QWidget *w, QEventLoop *loop) : QObject(w), m_loop(loop) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop *m_loop;
};

} // namespace

MenuDispatch::MenuDispatch(QMdiArea *area, QWidget *mainWindow)
    : QObject(area), m_area(area), m_mainWindow(mainWindow)
{
    connect(m_area, &QMdiArea::subWindowActivated, this, &MenuDispatch::onSubWindowActivated);
}

QWidget *MenuDispatch::load(const QString &kind)
{
    if (QWidget *w = m_instances.value(kind))
        return w;
    const auto found = WindowRegistry::find(kind);
    if (!found)
        return nullptr;
    QWidget *w = nullptr;
    try {
        w = found->create();
    } catch (const std::exception &e) {
        StandardErrorBox(e);
        return nullptr;
    }
    if (!w)
        return nullptr;
    m_instances.insert(kind, w);
    if (WindowModelOf(kind) == WindowModel::Child) {
        // The window's own title-bar hints (for example no control box) carry over.
        const Qt::WindowFlags hints = w->windowFlags() & ~Qt::WindowType_Mask;
        // A window that set its own client size keeps it; the area would size it by its hint.
        const bool designed = w->testAttribute(Qt::WA_Resized);
        const QSize client = w->size();
        QMdiSubWindow *sub = m_area->addSubWindow(w, hints ? (Qt::SubWindow | hints) : Qt::WindowFlags());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->installEventFilter(new ChildCloseWatch(w, sub));
        // A window that deletes itself takes its frame along. Held as a QWidget: when the
        // frame itself is being destroyed (with the area), the window goes while only the
        // frame's QWidget part is left.
        QPointer<QWidget> frame = sub;
        connect(w, &QObject::destroyed, this, [frame] {
            if (frame)
                QMetaObject::invokeMethod(frame.data(), [frame] { if (frame) frame->close(); },
                                          Qt::QueuedConnection);
        });
        sub->adjustSize();
        if (designed)
            sub->resize(client + (sub->size() - w->size()));
    } else {
        w->setParent(m_mainWindow, w->windowFlags() | Qt::Window);
    }
    return w;
}

QWidget *MenuDispatch::instance(const QString &kind) { return load(kind); }

QMdiSubWindow *MenuDispatch::subWindowOf(const QString &kind) const
{
    QWidget *w = m_instances.value(kind);
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

QWidget *MenuDispatch::open(const QString &kind)
{
    const auto found = WindowRegistry::find(kind);
    if (!found)
        return nullptr;   // not built into this program: the item opens nothing
    const WindowModel model = WindowModelOf(kind);
    if (model == WindowModel::Child)
        return showChild(kind);
    showModal(kind, model == WindowModel::ModalEndsProgram);
    return nullptr;
}

QWidget *MenuDispatch::showChild(const QString &kind)
{
    QWidget *w = load(kind);
    if (!w)
        return nullptr;
    QMdiSubWindow *sub = subWindowOf(kind);
    if (!sub)
        return w;
    if (!sub->property("centred").toBool()) {
        // Centred once, when it first appears after loading.
        CentreInMainWindow(w);
        sub->setProperty("centred", true);
    }
    const bool alreadyActive = sub->isVisible() && m_area->activeSubWindow() == sub && m_lastActive == sub;
    w->show();
    sub->show();
    sub->raise();
    if (alreadyActive) {
        notifyActivated(sub);   // shown again while active: the activation handler runs again
        return w;
    }
    m_area->setActiveSubWindow(sub);
    if (m_lastActive != sub) {
        // The area reports no change while the main window itself is not active.
        m_lastActive = sub;
        notifyActivated(sub);
    }
    return w;
}

void MenuDispatch::showModal(const QString &kind, bool endsProgram)
{
    QWidget *w = load(kind);
    if (!w)
        return;
    QPointer<QWidget> guard = w;
    QEventLoop loop;
    auto *watch = new ModalWatch(w, &loop);
    w->installEventFilter(watch);
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    if (guard && guard->isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Closed: the window is unloaded; the next use loads it again.
    m_instances.remove(kind);
    if (guard) {
        guard->removeEventFilter(watch);
        guard->deleteLater();
    }
    if (endsProgram)
        Terminator::endProgram();
}

void MenuDispatch::onSubWindowActivated(QMdiSubWindow *sub)
{
    // Only a change of the active child counts: the main window regaining the
    // focus (a closed message box) re-reports the same sub-window.
    if (!sub || sub == m_lastActive)
        return;
    m_lastActive = sub;
    notifyActivated(sub);
}

void MenuDispatch::notifyActivated(QMdiSubWindow *sub)
{
    if (auto *child = dynamic_cast<MdiChild *>(sub->widget()))
        child->activated();
}
