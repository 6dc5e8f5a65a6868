/*
 * Gives a widget an Enter key that moves the focus to a chosen target, through an event filter
 * owned by the source widget.
 */
#include "shell/EnterMovesTo.h"
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {
class EnterFilter : public QObject {
public:
    // Parented to from, so the filter is deleted with it. m_to turns null if the target is
    // destroyed, and Enter then passes through.
    EnterFilter(QWidget *from, QWidget *to) : QObject(from), m_to(to) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !m_to)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_to->setFocus(Qt::TabFocusReason);
        // The key is consumed, so from never handles Enter itself.
        return true;
    }

private:
    QPointer<QWidget> m_to;
};
} // namespace

void EnterMovesTo(QWidget *from, QWidget *to)
{
    from->installEventFilter(new EnterFilter(from, to));
    // A chain that ends on a button: Enter there presses it.
    if (auto *button = qobject_cast<QPushButton *>(to))
        button->setAutoDefault(true);
}
