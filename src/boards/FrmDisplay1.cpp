/*
 * Supplies the Display-2 design and runs its passes on a 5-second timer. The timer is stopped for
 * the length of each pass, so the interval counts from when a pass ends, not from when it began.
 */
#include "boards/FrmDisplay1.h"

ProgramBoard::Design FrmDisplay1::Display2Design()
{
    ProgramBoard::Design d;
    d.frameWidth = 20295;
    d.gridWidth = 17000;
    d.nameBase = 15000;
    d.photoNextWidth = 1755;
    d.photoLastLeft = 18270;
    d.photoLastWidth = 1755;
    d.nextLeft = 1770;
    d.nextWidth = 8835;
    d.lastLeft = 10590;
    d.lastWidth = 7695;
    d.marqueeLeft = 1770;
    d.marqueeWidth = 16515;
    d.linePoints = 12.75;
    d.lineFamily = QStringLiteral("Arial");
    d.look.notice = false;
    d.look.ranksColour = QColor(255, 255, 192);
    d.look.marqueeStepTwips = 100;
    d.look.marqueeIntervalMs = 25;
    d.panel.style = PanelText::Style::Display2;
    d.panel.photos = LivePanel::Photos::ByPhotoPath;
    d.panel.notice = false;
    d.panel.colourRanks = false;
    // The panel's ranks cells take the same light yellow as the board look.
    d.panel.ranksColour = d.look.ranksColour;
    return d;
}

FrmDisplay1::FrmDisplay1() : FrmDisplay1(Display2Design()) {}

FrmDisplay1::FrmDisplay1(const Design &design) : ProgramBoard(design)
{
    Timer1.setInterval(5000);
    connect(&Timer1, &QTimer::timeout, this, &FrmDisplay1::Timer1_Timer);
}

void FrmDisplay1::Timer1_Timer()
{
    Timer1.stop();
    // Restarted only while Display_Seats reports the board open, so a closed board gets no further
    // ticks.
    if (Display_Seats())
        Timer1.start();
}

void FrmDisplay1::closeEvent(QCloseEvent *e)
{
    Timer1.stop();
    ProgramBoard::closeEvent(e);
}
