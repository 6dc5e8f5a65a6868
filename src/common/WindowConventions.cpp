/*
 * Installs event filters and signal connections that give a window's controls its keyboard habits:
 * Enter and Up walk a listed chain, Esc closes the window, and line edits force capitals or clear
 * a paired box. Each filter is parented to the widget it watches, or to the control it serves, so
 * it is deleted with that widget. Each filter holds its targets through QPointer, so a target that
 * has been deleted is simply skipped. LostFocusGuard listens to the application's focusChanged
 * signal and runs its lookup only when passes() admits the move. passes() decides this from
 * whether the window is active, the tab order given by TabIndex, and the target's tag read by Tag.
 */
#include "common/WindowConventions.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

class EnterUpFilter : public QObject {
public:
    EnterUpFilter(QWidget *self, QWidget *next, QWidget *prev)
        : QObject(self), m_next(next), m_prev(prev) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Enter is consumed only when a next control exists, so on the last control of the chain
        // the key reaches the widget as usual.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_next) {
            m_next->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (k->key() == Qt::Key_Up && m_prev) {
            m_prev->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_next, m_prev;
};

class EscFilter : public QObject {
public:
    EscFilter(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape
            && m_window) {
            QWidget *w = m_window;
            // Inside an MDI area the window's parent is its QMdiSubWindow frame, and closing that
            // frame closes the child window as a whole.
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                sub->close();
            else
                w->close();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

std::function<bool(const QWidget *)> &activeTest()
{
    static std::function<bool(const QWidget *)> t;
    return t;
}

} // namespace

void EnterUpNavigation(const QList<QWidget *> &chain)
{
    for (int i = 0; i < chain.size(); ++i) {
        QWidget *w = chain[i];
        if (!w)
            continue;
        QWidget *next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
        QWidget *prev = i > 0 ? chain[i - 1] : nullptr;
        w->installEventFilter(new EnterUpFilter(w, next, prev));
    }
}

void EscCloses(QWidget *window, const QList<QWidget *> &from)
{
    // With no list given, the filter goes on each descendant that exists at this moment and on the
    // window itself, so widgets created later get none.
    if (from.isEmpty()) {
        for (QWidget *w : window->findChildren<QWidget *>())
            w->installEventFilter(new EscFilter(window, w));
        window->installEventFilter(new EscFilter(window, window));
        return;
    }
    for (QWidget *w : from)
        w->installEventFilter(new EscFilter(window, w));
}

void UpperCaseTyping(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString upper = text.toUpper();
        // The text is reset only when the case really changes, because setText moves the cursor to
        // the end; putting pos back keeps the caret where typing was, and setText does not emit
        // textEdited, so the handler does not run again.
        if (upper != text) {
            const int pos = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(pos);
        }
    });
}

void AppNoClearsId(QLineEdit *appNo, QLineEdit *examRegNo)
{
    QObject::connect(appNo, &QLineEdit::textEdited, examRegNo, [examRegNo] { examRegNo->clear(); });
    // Backspace on an empty box edits nothing but still counts as typing there.
    class BackspaceFilter : public QObject {
    public:
        BackspaceFilter(QLineEdit *id, QObject *parent) : QObject(parent), m_id(id) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Backspace
                && m_id)
                m_id->clear();
            // Returning false lets the Backspace still reach the application-number box.
            return false;
        }
        QPointer<QLineEdit> m_id;
    };
    appNo->installEventFilter(new BackspaceFilter(examRegNo, appNo));
}

QString Tag(const QWidget *w) { return w ? w->property("tag").toString() : QString(); }
void SetTag(QWidget *w, const QString &tag) { w->setProperty("tag", tag); }

int TabIndex(const QWidget *window, const QWidget *control)
{
    int i = 0;
    // Walks the focus chain from the window until it comes back round to it; for example, the
    // third widget after the window gets index 2. The cap ends a walk on a chain that never
    // returns to the window.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain(), ++i) {
        if (w == control)
            return i;
        if (i > 10000)
            break;
    }
    return -1;
}

LostFocusGuard::LostFocusGuard(QWidget *window, QList<QWidget *> boxes, Lookup lookup, QStringList skipTags)
    : QObject(window), m_window(window), m_boxes(std::move(boxes)), m_lookup(std::move(lookup)),
      m_skipTags(std::move(skipTags))
{
    connect(qApp, &QApplication::focusChanged, this, &LostFocusGuard::onFocusChanged);
}

void LostFocusGuard::setActiveTest(std::function<bool(const QWidget *)> test) { activeTest() = std::move(test); }

bool LostFocusGuard::windowIsActive() const
{
    // An installed test replaces the real check completely, so tests need no real active window.
    if (activeTest())
        return activeTest()(m_window);
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return false;
    // A window not framed by an MDI sub-window is active exactly when it is the application's
    // active window.
    if (active == m_window->window() && !qobject_cast<QMdiSubWindow *>(m_window->parentWidget()))
        return true;
    // Inside the main window: this window must be the active child (or none is).
    if (auto *sub = qobject_cast<QMdiSubWindow *>(m_window->parentWidget())) {
        if (active != sub->window())
            return false;
        QMdiArea *area = sub->mdiArea();
        // With no area, or with no active child at all, this window still counts as active.
        return !area || !area->activeSubWindow() || area->activeSubWindow() == sub;
    }
    return false;
}

// The focus went to the main window holding this window, outside every other child
// window.
bool LostFocusGuard::isMainWindowItself(const QWidget *now) const
{
    if (now->window() != m_window->window())
        return false;
    // The nearest QMdiSubWindow above the new focus decides: this window's own frame counts, any
    // other child window does not, and no frame at all means the main window itself.
    for (const QWidget *w = now; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow *>(w))
            return w == m_window->parentWidget();
    return true;
}

bool LostFocusGuard::passes(QWidget *left, QWidget *now) const
{
    // The window's own frame takes the focus when the window closes (close box, Esc,
    // its menu) and when its title bar is clicked; neither leaves the box for another
    // control, and the frame hands the focus back to the box at once.
    if (now && now == m_window->parentWidget() && qobject_cast<QMdiSubWindow *>(now))
        return false;
    if (!windowIsActive())
        return false;
    // Focus on nobody: another child window is being activated.
    if (!now)
        return false;
    if (m_window->isAncestorOf(now)) {
        const int from = TabIndex(m_window, left);
        const int to = TabIndex(m_window, now);
        // Moving back in tab order runs no lookup: leaving index 3 for index 1 gives to < from. A
        // position of -1 on either side lets the move pass.
        if (to >= 0 && from >= 0 && to < from)
            return false;
    } else if (!isMainWindowItself(now)) {
        return false;   // another window took the focus (a menu opened it)
    }
    return !m_skipTags.contains(Tag(now));
}

void LostFocusGuard::onFocusChanged(QWidget *old, QWidget *now)
{
    // Only focus leaving one of the boxes matters, and the box's position in m_boxes is the index
    // the lookup receives.
    const int index = m_boxes.indexOf(old);
    if (index < 0 || !passes(old, now))
        return;
    m_lookup(index);
}

void CentreInMainWindow(QWidget *child)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    // Centres on the viewport: a 1000x600 area and a 400x200 window give position (300, 200).
    sub->move(area.width() / 2 - sub->width() / 2, area.height() / 2 - sub->height() / 2);
}

QString ProgramVersion()
{
    return QStringLiteral("%1.%2.%3").arg(ZORVE_VERSION_MAJOR).arg(ZORVE_VERSION_MINOR).arg(ZORVE_VERSION_PATCH);
}
