#pragma once
#include "boards/SeatBoardWindow.h"

// The board of "Display - 4 (Collegewise)": page by page, for each college of the
// course, the seats left in each program, reservation and shift under the category
// descriptions; one announcement between passes; the live panel of the Display-1
// board with the candidate's own name and the program in the last-allotment lines.
// Its layout follows the screen. A lost link during a pass rebuilds the connection
// and starts the pass again; closing the board returns to the main window.
class FrmDisplay5 : public SeatBoardWindow {
    Q_OBJECT
public:
    FrmDisplay5();

    // One pass over the colleges. False once the board has been closed.
    bool Display_Seats();
    // The board loop: passes and the announcement until the board is closed.
    void runBoardLoop();

    // W and H of the layout: the screen less 500 twips each way.
    int boardWidthTwips() const { return m_w; }

protected:
    void started() override { runBoardLoop(); }
    // Any live-panel error but an unreadable photo shows its box and closes the board.
    void panelFailed(const std::exception &e) override;

private:
    void layOut();
    void passBody();
    void setHeaderColour(const QColor &colour);
    int m_w = 0;
    int m_h = 0;
};
