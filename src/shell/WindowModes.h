#pragma once
#include <QString>

// How the menu shows a window kind.
enum class WindowModel {
    Child,              // modeless child window inside the main window, one instance
    Modal,              // a window of its own, shown modally; the menu waits until it closes
    ModalEndsProgram,   // as Modal; closing it ends the program
};

// The one table of window modes: the seat search and the boards are modal, three of the
// boards end the program when closed, every other kind is a child window. The
// dispatcher shows a kind by this table, whoever registered it.
WindowModel WindowModelOf(const QString &kind);
