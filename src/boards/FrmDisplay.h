#pragma once
#include "boards/FrmDisplay1.h"

// The programwise board that no menu item opens: the Display-2 board on its whole
// panel width, without the ranks list and its caption, and with an unreadable photo
// shown as an error like any other of the live panel. Closing it ends the program
// (the menu's window table says so).
class FrmDisplay : public FrmDisplay1 {
    Q_OBJECT
public:
    FrmDisplay();
};
