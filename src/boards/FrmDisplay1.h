#pragma once
#include "boards/ProgramBoard.h"

// The board of "&Display - 2": programwise pages, one pass 5 seconds after the
// previous one ended (the last page stays meanwhile), the live panel without notice,
// application number or status, the ranks list on light yellow. Closing it ends the
// program (the menu's window table says so).
class FrmDisplay1 : public ProgramBoard {
    Q_OBJECT
public:
    FrmDisplay1();

    QTimer Timer1;
    // One pass per tick, with the timer stopped meanwhile.
    void Timer1_Timer();

protected:
    // The Display-2 board's sizes and looks, for a board that varies them.
    static Design Display2Design();
    explicit FrmDisplay1(const Design &design);

    void started() override { Timer1.start(); }
    void closeEvent(QCloseEvent *e) override;
};
