/*
 * Lays out the collegewise board from the primary screen's size and runs passes through runRounds,
 * with one announcement between them. A pass walks the colleges, reads each college's seat table
 * and shows it page by page, holding each page for the page time read at the start. Database
 * errors end the pass. A lost link is retried once on a fresh connection. A live-panel failure
 * closes the board.
 */
#include "boards/FrmDisplay5.h"
#include "boards/BoardQueries.h"
#include "boards/BoardText.h"
#include "boards/Marquee.h"
#include "boards/SeatPageGrid.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/RunValues.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>

namespace {

SeatBoardWindow::BoardLook collegewiseLook()
{
    SeatBoardWindow::BoardLook l;
    l.notice = true;
    l.ranksColour = QColor(192, 255, 192);
    l.marqueeStepTwips = 50;
    l.marqueeIntervalMs = 10;
    return l;
}

LivePanel::Design collegewisePanel(int ranksWidth)
{
    LivePanel::Design d;
    d.style = PanelText::Style::Collegewise;
    d.photos = LivePanel::Photos::ByPhotoPath;
    d.notice = true;
    d.colourRanks = true;
    d.ranksColour = QColor(192, 255, 192);
    d.ranksWidthTwips = ranksWidth;
    return d;
}

QSize screenTwips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // Without a primary screen, the layout assumes 1920 by 1080 pixels.
    const QSize px = s ? s->geometry().size() : QSize(1920, 1080);
    return {FlexGrid::pixelsToTwips(px.width()), FlexGrid::pixelsToTwips(px.height())};
}

} // namespace

// The ranks column width is 0.2 * W, the same width layOut gives MSF1 and its column. It is
// computed here because the base needs the panel design before layOut runs.
FrmDisplay5::FrmDisplay5()
    : SeatBoardWindow(collegewiseLook(), collegewisePanel(int(0.2 * (screenTwips().width() - 500))))
{
    layOut();
}

void FrmDisplay5::layOut()
{
    const QSize screen = screenTwips();
    m_w = screen.width() - 500;
    m_h = screen.height() - 500;
    const int W = m_w, H = m_h;
    const int headerW = int(0.8 * W), headerH = int(0.05 * H), gridH = int(0.7 * H);
    // A screen of 28800 by 16200 twips gives W 28300, H 15700, a header of 22640 by 785, a grid
    // 10990 tall, photo side P 2669, band top Y 11775, middle width M 22962 and line height D 667.
    const int P = int(0.17 * H), Y = gridH + headerH, M = W - 2 * P, D = (P + 2) / 4;

    PlaceTwips(c.frame, 250, 250, W, H);
    c.frame->setFont([] { QFont f(QStringLiteral("Calibri")); f.setPointSize(12); return f; }());
    PlaceTwips(c.lblheader, 30, 30, headerW, headerH);
    QFont hf(QStringLiteral("Calibri"));
    hf.setPointSizeF(15.75);
    hf.setBold(true);
    c.lblheader->setFont(hf);
    PlaceTwips(c.lblheader1, headerW, 30, int(0.2 * W), headerH);
    PlaceTwips(c.MSF, 30, headerH, headerW, gridH);
    QFont gf(QStringLiteral("Calibri"));
    gf.setPointSizeF(14.25);
    gf.setBold(false);
    c.MSF->setFont(gf);
    PlaceTwips(c.MSF1, headerW, headerH, int(0.2 * W), gridH);
    c.MSF1->setColWidthTwips(0, int(0.2 * W));
    PlaceTwips(c.txtflash, 60, headerH, headerW, gridH);
    PlaceTwips(c.imgstphnext, 30, Y, P, P);
    PlaceTwips(c.imgstph, P + M, Y, P, P);
    PlaceTwips(c.txtallot[4], P, Y, M / 2, D);
    PlaceTwips(c.txtallot[2], P + M / 2, Y, M / 2, D);
    PlaceTwips(c.txtallot[5], P, Y + D, M / 2, D);
    PlaceTwips(c.txtallot[0], P + M / 2, Y + D, M / 2, D);
    PlaceTwips(c.txtallot[6], P, Y + 2 * D, M / 2, D);
    PlaceTwips(c.txtallot[1], P + M / 2, Y + 2 * D, M / 2, D);
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(12);
    title.setBold(true);
    title.setItalic(true);
    title.setUnderline(true);
    c.txtallot[2]->setFont(title);
    PlaceTwips(c.marquee, P, Y + 3 * D, M, D);
    // The notice is centred across W at a fixed top.
    PlaceTwips(c.notice, W / 2 - 8415 / 2, 2790, 8415, 4215);
}

void FrmDisplay5::setHeaderColour(const QColor &colour) { Look::setBackground(c.lblheader, colour); }

void FrmDisplay5::runBoardLoop()
{
    runRounds([this] { return Display_Seats(); },
              [this] {
                  announce(BoardText::CollegewiseAnnouncement, Qt::black, 48);
                  // The announcement turns the header magenta; passBody changes the colour again
                  // only for colleges 5001 and 5002.
                  setHeaderColour(QColor(255, 0, 255));
                  c.lblheader->setText(BoardText::AnnouncementHeading);
                  return clock.hold(BoardDelay) && clock.hold(BoardDelay);
              });
}

bool FrmDisplay5::Display_Seats()
{
    bool relinked = false;
    // The loop runs a second time only after one reconnect; every other path returns from the
    // first run.
    for (;;) {
        try {
            passBody();
            passErrors.succeeded();
        } catch (const DbError &e) {
            // Only the first lost link of a call is retried, and only on an open board.
            if (e.isLostLink() && !relinked && !clock.closed()) {
                // The pass starts again from its first step on a new connection.
                relinked = true;
                try {
                    EstablishDbConnection();
                } catch (const DbError &) {
                    // Still no server: the rerun's first statement fails and ends the pass.
                }
                continue;
            }
            // Other database errors go to passErrors; a lost link shows the network box only when
            // linkOutage.begin() is true.
            if (!e.isLostLink())
                passErrors.report(e);
            else if (linkOutage.begin())
                NetworkErrorBox();
        } catch (const std::exception &e) {
            passErrors.report(e);
        }
        return !clock.closed();
    }
}

void FrmDisplay5::passBody()
{
    const int pageTime = readPassSettings();
    ResultSet colleges = BoardQueries::ReadColleges(Db());
    for (; !colleges.eof(); colleges.moveNext()) {
        const QString code = colleges.text("fcollcode");
        // Other colleges keep the header colour last set, from a previous college or from the
        // announcement.
        if (code == QLatin1String("5001"))
            setHeaderColour(QColor(255, 255, 0));
        else if (code == QLatin1String("5002"))
            setHeaderColour(QColor(0, 255, 0));
        c.lblheader->setText(colleges.text("fcollname"));
        const SeatTable table = CollegeSeatTable(BoardQueries::ReadCollegeSeats(Db(), code));
        for (const PageRange &page : Pages(int(table.lines.size()))) {
            // The page grid is 0.8 * W wide, matching the header.
            ShowCollegePage(c.MSF, table, page, int(0.8 * m_w));
            // A false hold ends the whole pass, not just this college.
            if (!holdPage(pageTime))
                return;
        }
    }
}

void FrmDisplay5::panelFailed(const std::exception &e)
{
    // An outage the pass has already reported closes the board without a second box.
    if (!IsLostLink(e) || linkOutage.begin())
        StandardErrorBox(e);
    // The board closes after every panel failure, whether or not a box was shown.
    close();
}
