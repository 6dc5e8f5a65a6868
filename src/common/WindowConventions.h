#pragma once
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;

// Keyboard and focus conventions that each window switches on for its own controls.

// Enter moves along `chain` to the next control, the up arrow to the previous one
// (only where the window lists a neighbour; a null entry ends the chain there).
void EnterUpNavigation(const QList<QWidget *> &chain);

// Esc in the window (or in one of `from`, when given) closes the window.
void EscCloses(QWidget *window, const QList<QWidget *> &from = {});

// Typed text turns into capitals.
void UpperCaseTyping(QLineEdit *box);

// Typing in the application-number box empties the DAVRO Id. box.
void AppNoClearsId(QLineEdit *appNo, QLineEdit *examRegNo);

// A widget's tag (the text the windows hand over or test, as "clear" on buttons).
QString Tag(const QWidget *w);
void SetTag(QWidget *w, const QString &tag);

// Tab order position of a control within its window (-1 when not in the chain).
int TabIndex(const QWidget *window, const QWidget *control);

// Runs a lookup when the focus leaves one of `boxes`, only while this window (or the
// main window holding it) is active, only when the focus stays inside this window or
// goes to the main window itself (not to another window a menu item opened), only
// when it moves forward in tab order, and not when it moves to a control tagged with
// one of `skipTags` (SkipLookupTag). Closing the window (close box, Esc, its menu)
// runs no lookup.
class LostFocusGuard : public QObject {
    Q_OBJECT
public:
    using Lookup = std::function<void(int boxIndex)>;
    LostFocusGuard(QWidget *window, QList<QWidget *> boxes, Lookup lookup,
                   QStringList skipTags = {QStringLiteral("clear"), QStringLiteral("print")});

    // The guard's test, also used by handlers that call the lookup directly.
    bool passes(QWidget *left, QWidget *now) const;

    // The window is the one the user works in (tests: see setActiveTest).
    bool windowIsActive() const;
    static void setActiveTest(std::function<bool(const QWidget *window)> test);

private:
    void onFocusChanged(QWidget *old, QWidget *now);
    bool isMainWindowItself(const QWidget *now) const;

    QWidget *m_window;
    QList<QWidget *> m_boxes;
    Lookup m_lookup;
    QStringList m_skipTags;
};

// Places a child window in the middle of the main window's client area.
void CentreInMainWindow(QWidget *child);

// "1.0.0": the program's major, minor and revision numbers.
QString ProgramVersion();
