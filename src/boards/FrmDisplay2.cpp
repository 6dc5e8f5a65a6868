#include "boards/FrmDisplay2.h"
#include "boards/BoardControls.h"
#include "boards/BoardQueries.h"
#include "boards/BoardText.h"
#include "common/RunValues.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QCloseEvent>
#include <QLabel>

FrmDisplay2::FrmDisplay2()
{
    setWindowTitle(BoardText::CounterCaption);
    Look::setBackground(this, BoardGrey);
    setWindowState(Qt::WindowMaximized);

    frame = new QWidget(this);
    Look::setBackground(frame, BoardGrey);
    PlaceTwips(frame, 0, 0, 16995, 10800);
    lblheader = new QLabel(frame);
    lblheader->setAlignment(Qt::AlignCenter);
    QFont hf(QStringLiteral("Arial"));
    hf.setPointSize(18);
    hf.setBold(true);
    lblheader->setFont(hf);
    PlaceTwips(lblheader, 0, 270, 16950, 405);
    MSF = new FlexGrid(frame);
    FitBoardGrid(MSF);
    MSF->setFont(QFont(QStringLiteral("Arial")));
    MSF->setFixedRowColors(BoardGrey, Qt::black);
    MSF->setRowHeightMinTwips(500);
    PlaceTwips(MSF, 45, 810, 16950, 9975);

    // A failed read leaves the header empty and the counts 0 (the grid still has room
    // for the five counters) until a check reads them.
    m_errors.run([this] { readSettings(); });

    Timer1.setInterval(5000);
    connect(&Timer1, &QTimer::timeout, this, &FrmDisplay2::Timer1_Timer);
}

void FrmDisplay2::readSettings()
{
    settings = CounterGrid::SettingsFrom(BoardQueries::ReadCounterSettings(Db()));
    lblheader->setText(settings.heading);
    m_settingsRead = true;
}

void FrmDisplay2::Timer1_Timer()
{
    const bool checked = m_errors.run([this] {
        if (!m_settingsRead)
            readSettings();
        const ResultSet head = BoardQueries::ReadWaiting(Db(), 1);
        if (head.isEmpty() || head.text("fexamregno") == LastNextId)
            return;
        Display_Counters();
        LastNextId = head.text("fexamregno");
    });
    // The waiting list may have changed while the board could not look: the first
    // check that succeeds again redraws, whoever heads the queue.
    if (!checked)
        LastNextId.clear();
}

void FrmDisplay2::Display_Counters()
{
    CounterGrid::Draw(MSF, settings, CounterGrid::DrawingFrom(BoardQueries::ReadCounterRanks(Db())));
}

void FrmDisplay2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!Timer1.isActive())
        Timer1.start();
}

void FrmDisplay2::closeEvent(QCloseEvent *e)
{
    Timer1.stop();
    e->accept();
}

void FrmDisplay2::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    frame->move(std::max(0, (width() - frame->width()) / 2), 0);
}
