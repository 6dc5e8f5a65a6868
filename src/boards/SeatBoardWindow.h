#pragma once
#include "boards/BoardClock.h"
#include "boards/BoardControls.h"
#include "boards/LivePanel.h"
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// What the seat-availability boards share: a full-screen modal window with the
// controls of BoardControls, the live panel on Timer2 (every 100 ms) and the marquee
// on its own timer, both running from the first showing until the board is closed.
// Closing stops them and ends the board's loop at its next step; whether the program
// goes on is the menu's business.
class SeatBoardWindow : public QWidget {
    Q_OBJECT
public:
    ~SeatBoardWindow() override;

    BoardControls c;
    BoardClock clock;
    std::unique_ptr<LivePanel> panel;
    QTimer Timer2;
    // The control row's fdelay as the latest pass read it (NULL as 0); 5 until then.
    int BoardDelay = 5;

    // One live-panel refresh; never runs on top of itself.
    void Timer2_Timer();

    struct BoardLook {
        bool notice = true;             // Frame(1), the surrendered-seat notice
        QColor ranksColour;
        int marqueeStepTwips = 50;
        int marqueeIntervalMs = 10;
    };

protected:
    SeatBoardWindow(const BoardLook &look, const LivePanel::Design &panelDesign);

    // The board's loop, started on the first showing.
    virtual void started() = 0;
    // A live-panel refresh failed: by default its error is shown once until a
    // refresh succeeds again.
    virtual void panelFailed(const std::exception &e);

    // The pass's first step: reads fdelay and fmessage, sets BoardDelay and the marquee,
    // and answers the page time (fdelay, 5 for 0; 0 without a control row).
    int readPassSettings();
    // Merges the code and name cells of the page shown, then holds it.
    bool holdPage(int seconds);
    // The board's loop until it is closed: hide the announcement, run `pass`, then
    // `between` (the announcements); false from either ends the loop. A round that
    // held nothing waits one second all the same, so the board never polls in a loop.
    void runRounds(const std::function<bool()> &pass, const std::function<bool()> &between);
    // Shows the announcement box over the grid.
    void announce(const QString &text, const QColor &colour, int points);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    // The pass and the live panel meet a lost link as one outage: one box for both.
    LinkOutage linkOutage;
    ErrorOnce passErrors{linkOutage};
    ErrorOnce panelErrors{linkOutage};

private:
    bool m_panelBusy = false;
    int m_outagesSeen = 0;   // outages begun before the last good refresh
    bool m_started = false;
};
