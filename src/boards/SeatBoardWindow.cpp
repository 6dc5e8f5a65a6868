/*
 * Runs the machinery the seat boards share. The constructor builds the controls, then the live
 * panel and the marquee. showEvent starts Timer2 and the marquee once and queues started() through
 * the event loop, and closeEvent closes the clock and stops both timers. Every 100 ms Timer2_Timer
 * refreshes the panel and reports failures through panelErrors, which shares linkOutage with
 * passErrors. A subclass's loop calls runRounds with its pass and between callbacks, using
 * readPassSettings, holdPage and announce as the steps of a pass.
 */
#include "boards/SeatBoardWindow.h"
#include "boards/BoardQueries.h"
#include "boards/BoardText.h"
#include "boards/Marquee.h"
#include "boards/PanelText.h"
#include "common/RunValues.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTextEdit>

SeatBoardWindow::SeatBoardWindow(const BoardLook &look, const LivePanel::Design &panelDesign)
{
    setWindowTitle(BoardText::SeatCaption);
    Look::setBackground(this, BoardGrey);
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    setFont(f);
    setWindowState(Qt::WindowMaximized);

    // LivePanel is handed c and clock, so the controls are created before the panel is made.
    c = BoardControls::create(this, look.notice, look.ranksColour);
    panel = std::make_unique<LivePanel>(c, clock, panelDesign);
    c.marquee->setStep(look.marqueeStepTwips, look.marqueeIntervalMs);
    Timer2.setInterval(100);
    connect(&Timer2, &QTimer::timeout, this, &SeatBoardWindow::Timer2_Timer);
}

// The clock is closed here as well, for a board destroyed without passing through closeEvent.
SeatBoardWindow::~SeatBoardWindow() { clock.close(); }

void SeatBoardWindow::Timer2_Timer()
{
    // A call that arrives while another refresh is still running finds the flag set and returns
    // without refreshing.
    BusyFlag busy(m_panelBusy);
    if (!busy.entered() || clock.closed())
        return;
    // After an outage the ranks list may be stale however the head stands: the first
    // refresh that reaches the server again redraws it.
    if (linkOutage.count() != m_outagesSeen)
        panel->lastNextId.clear();
    try {
        panel->refresh();
        panelErrors.succeeded();
        // Remembers the outage count as of this success, so the ranks list is cleared again only
        // after a later outage.
        m_outagesSeen = linkOutage.count();
    } catch (const std::exception &e) {
        panelFailed(e);
    }
}

void SeatBoardWindow::panelFailed(const std::exception &e) { panelErrors.report(e); }

int SeatBoardWindow::readPassSettings()
{
    const ResultSet s = BoardQueries::ReadPassSettings(Db());
    if (s.isEmpty())
        return 0;
    BoardDelay = s.text("fdelay").toInt();
    c.marquee->setText(PanelText::MarqueeText(s.raw("fmessage")));
    // An fdelay of 0 (NULL reads as 0) gives a 5-second page while BoardDelay keeps the 0; an
    // fdelay of 12 gives 12.
    return BoardDelay == 0 ? 5 : BoardDelay;
}

bool SeatBoardWindow::holdPage(int seconds)
{
    c.MSF->mergeNow();
    return clock.hold(seconds);
}

void SeatBoardWindow::runRounds(const std::function<bool()> &pass, const std::function<bool()> &between)
{
    while (!clock.closed()) {
        QCoreApplication::processEvents();
        clock.restartCount();
        c.txtflash->hide();
        // A false from either callback ends the loop at once, without the one-second wait.
        if (!pass() || !between())
            return;
        // waited() still 0 after restartCount means the pass held no page, so the round waits one
        // second; a close during that wait ends the loop.
        if (clock.waited() == 0 && !clock.hold(1))
            return;
    }
}

void SeatBoardWindow::announce(const QString &text, const QColor &colour, int points)
{
    QFont f = c.txtflash->font();
    f.setPointSize(points);
    c.txtflash->setFont(f);
    QPalette p = c.txtflash->palette();
    p.setColor(QPalette::Text, colour);
    c.txtflash->setPalette(p);
    c.txtflash->setPlainText(text);
    c.txtflash->selectAll();
    c.txtflash->setAlignment(Qt::AlignCenter);
    c.txtflash->moveCursor(QTextCursor::Start);
    c.txtflash->show();
    c.txtflash->raise();
}

void SeatBoardWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_started)
        return;
    m_started = true;
    Timer2.start();
    c.marquee->start();
    // The loop runs from the event loop, once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (!clock.closed())
            started();
    });
}

void SeatBoardWindow::closeEvent(QCloseEvent *e)
{
    clock.close();
    Timer2.stop();
    c.marquee->stop();
    e->accept();
}
