#pragma once
#include "shell/WindowModes.h"
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The window kinds built into the program, each under its name ("frmregister").
// A menu item whose kind is not registered opens nothing. How a kind is shown comes
// from the table of window modes (WindowModelOf), not from its registration.
namespace WindowRegistry {

using Factory = std::function<QWidget *()>;

struct Kind {
    QString name;
    WindowModel model = WindowModel::Child;   // WindowModelOf(name)
    Factory create;
};

void add(const QString &name, Factory create);
// The same; `model` must agree with the table of window modes (a wrong one stops the
// program at start, so no desk registers a board as a child window).
void add(const QString &name, WindowModel model, Factory create);
void remove(const QString &name);
void clear();
std::optional<Kind> find(const QString &name);

// Registers every window kind of this program (called once by main()).
void registerProgramWindows();

} // namespace WindowRegistry
