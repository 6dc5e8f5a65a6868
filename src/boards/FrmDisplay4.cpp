/*
 * Builds the Display-1 design, with the notice, a faster marquee and ranks coloured by centre. It
 * runs rounds of one programwise pass followed by two announcement screens.
 */
#include "boards/FrmDisplay4.h"
#include "boards/BoardText.h"
#include <QTextEdit>

namespace {

ProgramBoard::Design display1()
{
    ProgramBoard::Design d;
    d.look.notice = true;
    d.look.ranksColour = QColor(192, 255, 192);
    d.look.marqueeStepTwips = 50;
    d.look.marqueeIntervalMs = 10;
    d.panel.style = PanelText::Style::Display1;
    d.panel.photos = LivePanel::Photos::ByExamRegNo;
    d.panel.notice = true;
    d.panel.colourRanks = true;
    d.panel.ranksColour = d.look.ranksColour;
    return d;
}

} // namespace

// Only the look and panel are set; the sizes keep the Design defaults.
FrmDisplay4::FrmDisplay4() : ProgramBoard(display1()) {}

void FrmDisplay4::runPageLoop()
{
    runRounds([this] { return Display_Seats(); },
              [this] {
                  // Each announcement twice the stored delay; 0 passes it at once.
                  announce(BoardText::ProgramwiseAnnouncement, Qt::black, 48);
                  // A false hold ends the round at once, so the surrender screen is not shown
                  // after an interrupted first screen.
                  if (!clock.hold(BoardDelay) || !clock.hold(BoardDelay))
                      return false;
                  announce(BoardText::SurrenderAnnouncement, QColor(0, 0, 255), 36);
                  return clock.hold(BoardDelay) && clock.hold(BoardDelay);
              });
}
