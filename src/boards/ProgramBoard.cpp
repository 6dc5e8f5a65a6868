/*
 * Lays out a programwise board from a Design and runs its pass. For each program and shift, the
 * seat table is read and shown page by page under a program heading, with each page held for the
 * page time read at the start. Errors of a pass go through passErrors, and the pass result tells
 * only whether the board is still open.
 */
#include "boards/ProgramBoard.h"
#include "boards/BoardQueries.h"
#include "boards/Marquee.h"
#include "boards/SeatPageGrid.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QFrame>
#include <QLabel>
#include <QTextEdit>

ProgramBoard::ProgramBoard(const Design &d) : SeatBoardWindow(d.look, d.panel), m_design(d)
{
    PlaceTwips(c.frame, 0, 60, d.frameWidth, 10485);
    PlaceTwips(c.lblheader, 30, 30, d.gridWidth, 405);
    PlaceTwips(c.lblheader1, d.gridWidth + 30, 30, 3000, 405);
    PlaceTwips(c.MSF, 30, 420, d.gridWidth, 8205);
    PlaceTwips(c.MSF1, d.gridWidth + 30, 420, 3000, 8205);
    PlaceTwips(c.txtflash, 60, 450, d.gridWidth, 8145);
    PlaceTwips(c.imgstphnext, 30, 8640, d.photoNextWidth, 1815);
    PlaceTwips(c.imgstph, d.photoLastLeft, 8640, d.photoLastWidth, 1815);
    const int tops[3] = {8640, 9090, 9540};
    const int next[3] = {4, 5, 6}, last[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        PlaceTwips(c.txtallot[next[i]], d.nextLeft, tops[i], d.nextWidth, 465);
        PlaceTwips(c.txtallot[last[i]], d.lastLeft, tops[i], d.lastWidth, 465);
    }
    for (int i : {0, 1, 2, 4, 5, 6}) {
        QFont f = c.txtallot[i]->font();
        // txtallot[4] never takes Arial Narrow and falls back to Arial; the other lines use the
        // design's family.
        f.setFamily(i == 4 && d.lineFamily == QLatin1String("Arial Narrow") ? QStringLiteral("Arial") : d.lineFamily);
        f.setPointSizeF(d.linePoints);
        c.txtallot[i]->setFont(f);
    }
    PlaceTwips(c.marquee, d.marqueeLeft, 9990, d.marqueeWidth, 465);
    // The notice keeps its vertical position and is centred across the frame.
    if (c.notice)
        c.notice->move((c.frame->width() - c.notice->width()) / 2, c.notice->y());
    c.MSF1->setColWidthTwips(0, 3000);
    // A board without the ranks list shows neither it nor its caption.
    if (!d.panel.ranks) {
        c.lblheader1->hide();
        c.MSF1->hide();
    }
}

void ProgramBoard::resizeEvent(QResizeEvent *e)
{
    SeatBoardWindow::resizeEvent(e);
    // The panel stays centred across the screen.
    c.frame->move(std::max(0, (width() - c.frame->width()) / 2), c.frame->y());
}

bool ProgramBoard::Display_Seats()
{
    passErrors.run([this] { passBody(); });
    return !clock.closed();
}

void ProgramBoard::passBody()
{
    const int pageTime = readPassSettings();
    ResultSet programs = BoardQueries::ReadProgramShifts(Db());
    for (; !programs.eof(); programs.moveNext()) {
        // Ten blanks separate the program from the shift in the heading.
        c.lblheader->setText(QStringLiteral("Program : ") + programs.text("fsubcode") + QStringLiteral(" - ") +
                             programs.text("fsubname") + QString(10, QLatin1Char(' ')) + QStringLiteral("Shift : ") +
                             programs.text("fshift"));
        const SeatTable table =
            ProgramSeatTable(BoardQueries::ReadProgramSeats(Db(), programs.text("fsubcode"), programs.text("fshift")));
        for (const PageRange &page : Pages(int(table.lines.size()))) {
            ShowProgramPage(c.MSF, table, page, m_design.nameBase);
            // A false hold ends the whole pass, leaving later programs for the next pass.
            if (!holdPage(pageTime))
                return;
        }
    }
}
