/*
 * Sends Alt and a letter or digit to the buttons of the active MDI child through an
 * application-wide event filter. eventFilter screens the key, and buttonsFor finds the matching
 * buttons in the child that holds the focus. The filter then claims the shortcut override, clicks
 * a lone match, or moves the focus on among several matches.
 */
#include "shell/ChildMnemonics.h"
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

ChildMnemonics::ChildMnemonics(QMdiArea *area, QObject *parent) : QObject(parent), m_area(area)
{
    // It is installed on the application, so it sees keys before the menu bar's shortcuts act.
    qApp->installEventFilter(this);
}

QList<QAbstractButton *> ChildMnemonics::buttonsFor(QObject *focus, int key) const
{
    auto *focusWidget = qobject_cast<QWidget *>(focus);
    QMdiSubWindow *sub = m_area ? m_area->activeSubWindow() : nullptr;
    QWidget *child = sub ? sub->widget() : nullptr;
    // Only keys typed inside the active child window are claimed; with the focus anywhere else the
    // result is empty and the key goes on.
    if (!focusWidget || !child || (focusWidget != child && !child->isAncestorOf(focusWidget)))
        return {};
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    QList<QAbstractButton *> found;
    for (QAbstractButton *b : child->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(child) && b->isEnabled() && QKeySequence::mnemonic(b->text()) == typed)
            found << b;
    return found;
}

bool ChildMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    // Only Alt (the keypad flag is allowed) with 0 to Z qualifies; Alt+Shift+C or Ctrl+Alt+C go on
    // unchanged.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || k->key() < Qt::Key_0 || k->key() > Qt::Key_Z)
        return false;
    const QList<QAbstractButton *> buttons = buttonsFor(watched, k->key());
    if (buttons.isEmpty())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the key from the menu bar's shortcuts: it comes back as a key press.
        event->accept();
        return true;
    }
    if (buttons.size() == 1) {
        buttons.first()->setFocus(Qt::ShortcutFocusReason);   // leaving a box runs its checks first
        // Moving the focus may run a box's checks that disable or hide the button, hence this
        // second check.
        if (buttons.first()->isEnabled() && buttons.first()->isVisible())
            buttons.first()->click();
        return true;
    }
    // A focus outside the list gives -1, so the first button gets the focus. With 3 buttons and
    // the focus on the third, (2+1)%3 = 0 goes back to the first.
    const int at = buttons.indexOf(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
    buttons.at((at + 1) % buttons.size())->setFocus(Qt::ShortcutFocusReason);
    return true;
}
