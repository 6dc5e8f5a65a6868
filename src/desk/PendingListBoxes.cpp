/*
 * Helpers for the rank boxes: a validator that caps typed length, a filter that turns Enter into
 * an action, and an hourglass cursor tied to an object's lifetime.
 */
#include "desk/PendingListBoxes.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class TypedLength : public QValidator {
public:
    TypedLength(int max, QObject *parent) : QValidator(parent), m_max(max) {}
    // Only the length is checked; a sixth character with max 5 makes the input Invalid, so the box
    // refuses it.
    State validate(QString &input, int &) const override { return input.size() > m_max ? Invalid : Acceptable; }

private:
    int m_max;
};

class EnterRuns : public QObject {
public:
    EnterRuns(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        // Returning true consumes Enter, so the box itself never sees it.
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void LimitTypedLength(QLineEdit *box, int max) { box->setValidator(new TypedLength(max, box)); }

void OnEnter(QLineEdit *box, std::function<void()> action)
{
    box->installEventFilter(new EnterRuns(box, std::move(action)));
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Each object restores one override it set, so nested WaitCursors unwind in pairs.
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }
