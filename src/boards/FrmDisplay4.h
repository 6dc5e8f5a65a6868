#pragma once
#include "boards/ProgramBoard.h"

// The board of "&Display - 1": programwise pages, after every pass two announcement
// screens, the full live panel with the surrendered-seat notice, the ranks list
// coloured by centre. Closing it returns to the main window.
class FrmDisplay4 : public ProgramBoard {
    Q_OBJECT
public:
    FrmDisplay4();

    // The page loop: passes and announcements until the board is closed.
    void runPageLoop();

protected:
    void started() override { runPageLoop(); }
};
