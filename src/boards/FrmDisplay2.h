#pragma once
#include "boards/BoardClock.h"
#include "boards/CounterGrid.h"
#include <QTimer>
#include <QWidget>

class FlexGrid;
class QLabel;

// The board of "&Display - 3": at which of five counters the candidates waiting at
// this centre sit, by the last digit of their rank, the next five ranks of each, the
// counter of the lowest rank marked green. Every 5 seconds it checks the head of the
// merit queue (all centres) and redraws when the head has changed. Closing it ends
// the program (the menu's window table says so).
class FrmDisplay2 : public QWidget {
    Q_OBJECT
public:
    FrmDisplay2();

    QWidget *frame;
    QLabel *lblheader;
    FlexGrid *MSF;
    QTimer Timer1;

    // Read once, at load.
    CounterGrid::Settings settings;
    // The head of the queue for which the grid was last drawn.
    QString LastNextId;

    // The queue-head check; an error is shown once until a check succeeds again. A
    // failed check forgets LastNextId, so the next good one redraws.
    void Timer1_Timer();
    // Rebuilds the grid from the waiting ranks of this centre.
    void Display_Counters();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // The settings, when the read at load failed, are read by the next check.
    void readSettings();
    ErrorOnce m_errors;
    bool m_settingsRead = false;
};
