#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// How the menu shows a window kind.
enum class WindowModel {
    Child,              // modeless child window inside the main window, one instance
    Modal,              // a window of its own, shown modally; the menu waits until it closes
    ModalEndsProgram,   // as Modal; closing it ends the program
};

// The window kinds built into the program, each under its name ("frmregister").
// A menu item whose kind is not registered opens nothing.
namespace WindowRegistry {

using Factory = std::function<QWidget *()>;

struct Kind {
    QString name;
    WindowModel model = WindowModel::Child;
    Factory create;
};

void add(const QString &name, WindowModel model, Factory create);
void remove(const QString &name);
void clear();
std::optional<Kind> find(const QString &name);

// Registers every window kind of this program (called once by main()).
void registerProgramWindows();

} // namespace WindowRegistry
