#pragma once
#include <QString>
#include <functional>

class QWidget;

// Lets one window open another by its kind name ("frmregister") the way the menu does,
// without linking the main window: a pending list takes the desk's instance, writes
// its tag and shows it. The main window installs the opener; tests may install their own.
namespace WindowHost {

using Opener = std::function<QWidget *(const QString &kind, bool show)>;

inline Opener &opener()
{
    static Opener current;
    return current;
}
inline void install(Opener o) { opener() = std::move(o); }

// The window's single instance, loaded (not shown) when there is none; nullptr when
// that kind is not built into this program.
inline QWidget *instance(const QString &kind) { return opener() ? opener()(kind, false) : nullptr; }

// Loads the window when needed and shows it as the menu does (an open child window is
// brought to the front and activated). Modal windows return when they are closed.
inline QWidget *show(const QString &kind) { return opener() ? opener()(kind, true) : nullptr; }

} // namespace WindowHost
