/*
 * A modal wait that polls the merit queue on each timer tick. The desk writes the waiting
 * candidate into the tag. Each poll reads the queue head: if it is that candidate, the rank box
 * blinks the release text and the dialog closes Accepted; otherwise it shows what the head is
 * doing and blinks his rank. Exit writes the abort marker into the desk's tag and closes Rejected,
 * while Esc and the close box do nothing until the wait has finished. m_polling keeps a tick from
 * entering a poll already under way, and m_finished stops all work once the dialog is closing.
 */
#include "allotment/FrmWait.h"
#include "allotment/AllotQueries.h"
#include "allotment/AllotText.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/MessageService.h"
#include "common/PauseService.h"
#include "common/ProperCase.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The interval is shared by every FrmWait and read when one is built, so setTickMs affects only
// dialogs built after it.
int &tickMs()
{
    static int ms = 1000;
    return ms;
}

const QColor StatusRed(128, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

// Base and Text change together, so the box's background and its text colour always match the
// chosen pair.
void paintBox(QLineEdit *box, const QColor &back, const QColor &fore)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    box->setPalette(p);
}

} // namespace

void FrmWait::setTickMs(int ms) { tickMs() = ms; }

FrmWait::FrmWait(QWidget *desk, QWidget *parent) : QDialog(parent), m_desk(desk)
{
    setObjectName(QStringLiteral("frmwait"));
    setWindowTitle(AllotText::WaitCaption);
    // Fixed border, no close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    Look::setBackground(this, Look::DeskGreen);

    auto *panel = new QFrame(this);
    Look::setBackground(panel, Look::FrameGreen);
    lbstatus = new QLabel(panel);
    lbstatus->setObjectName(QStringLiteral("lbstatus"));
    lbstatus->setAlignment(Qt::AlignCenter);
    lbstatus->setFixedSize(297, 73);   // 4455 x 1095 twips
    lbstatus->setFont(Look::deskFont());
    QPalette lp = lbstatus->palette();
    lp.setColor(QPalette::WindowText, StatusRed);
    lbstatus->setPalette(lp);
    txtrank = new QLineEdit(panel);
    txtrank->setObjectName(QStringLiteral("txtrank"));
    txtrank->setAlignment(Qt::AlignCenter);
    txtrank->setFixedSize(297, 31);    // 4455 x 465 twips
    txtrank->setFocusPolicy(Qt::NoFocus);
    txtrank->setReadOnly(true);
    txtrank->setFont(Look::deskFont());
    paintBox(txtrank, Look::FrameGreen, Qt::black);
    // The box blinks every second; hidden, it keeps its room, so the Exit button and
    // the status text stay where the operator's pointer and eyes are.
    QSizePolicy rankRoom = txtrank->sizePolicy();
    rankRoom.setRetainSizeWhenHidden(true);
    txtrank->setSizePolicy(rankRoom);
    cmd0 = new QPushButton(QStringLiteral("E&xit"), panel);
    cmd0->setObjectName(QStringLiteral("cmd(0)"));
    auto *pl = new QVBoxLayout(panel);
    pl->addWidget(lbstatus, 0, Qt::AlignHCenter);
    pl->addWidget(txtrank, 0, Qt::AlignHCenter);
    pl->addWidget(cmd0, 0, Qt::AlignHCenter);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(panel);
    setFixedSize(335, 186);            // 5025 x 2790 twips

    connect(cmd0, &QPushButton::clicked, this, &FrmWait::exitWait);
    Timer1 = new QTimer(this);
    Timer1->setInterval(tickMs());
    connect(Timer1, &QTimer::timeout, this, &FrmWait::poll);
    // The timer starts before the desk writes the tag, and poll ignores ticks while the tag is
    // empty.
    Timer1->start();
    m_since.start();
}

void FrmWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not in the main window; the wait starts now.
    if (QScreen *s = screen()) {
        const QRect area = s->geometry();
        move(area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
    // Restarted here so the title clock counts from the moment the wait appears.
    m_since.restart();
}

void FrmWait::closeEvent(QCloseEvent *event)
{
    // Exit and release set m_finished before calling done, so only their close gets through.
    if (m_finished)
        event->accept();
    else
        event->ignore();
}

// The base reject would close on Esc; this empty body keeps the dialog open.
void FrmWait::reject() {}

void FrmWait::exitWait()
{
    if (m_finished)
        return;
    // QPointer is null once the desk is destroyed, so no tag is written then.
    if (m_desk)
        SetTag(m_desk, AllotText::Abort);
    m_finished = true;
    Timer1->stop();
    done(QDialog::Rejected);
}

bool FrmWait::pause()
{
    // Returns false if the dialog finished during the pause, for instance through Exit.
    Wait_One_Second();
    return !m_finished;
}

void FrmWait::poll()
{
    const QString tag = Tag(this);
    if (m_polling || m_finished || tag.isEmpty())
        return;
    QScopedValueRollback busy(m_polling, true);
    const QStringList parts = tag.split(QLatin1Char('*'));
    // The candidate the desk froze when the wait began.
    const CandidateKey waiting{parts.value(3), parts.value(2)};

    std::optional<QueueHead> head;
    try {
        head = ReadQueueHead(Db(), Run().SubjectCode, Run().CounsellingType);
        // A good read ends the spell of errors, so the next failure is shown again.
        m_errorShown = false;
    } catch (const DbError &e) {
        // The next tick tries again; a lost link first gets a new connection. The
        // error is shown once per spell of failures, not every second.
        const bool first = !m_errorShown;
        m_errorShown = true;
        if (e.isLostLink() && first)
            Reconnect_Db();
        else if (first)
            StandardErrorBox(e);
        return;
    }
    // The title shows the time waited, wrapping every 24 hours; 3725000 ms shows as "01:02:05".
    setWindowTitle(QTime(0, 0).addMSecs(int(m_since.elapsed() % 86400000)).toString(QStringLiteral("hh:mm:ss")));
    if (!head) {
        if (!m_emptyShown) {
            m_emptyShown = true;
            Msg::show(AllotText::QueueError, Msg::Icon::Critical);
        }
        return;
    }
    m_emptyShown = false;
    // An empty DAVRO Id. never matches, so such a candidate keeps waiting.
    if (!waiting.examRegNo.isEmpty() && head->key == waiting)
        release();
    else
        showAhead(head->rank, head->fverify == QLatin1String("T"), head->centre);
}

// The timer is stopped first, so no poll runs during the three pauses. The box is shown green,
// hidden, then shown, with one pause after each step, before the dialog closes Accepted; an Exit
// meanwhile ends it with m_released false.
void FrmWait::release()
{
    Timer1->stop();
    txtrank->setVisible(true);
    paintBox(txtrank, Green, Qt::black);
    txtrank->setText(AllotText::SelectYourSeat);
    if (!pause())
        return;
    txtrank->setVisible(false);
    if (!pause())
        return;
    txtrank->setVisible(true);
    if (!pause())
        return;
    m_released = true;
    m_finished = true;
    done(QDialog::Accepted);
}

// Selecting is shown when the head is verified (fverify "T"), Verifying otherwise. Hiding the rank
// box for one pause and then showing it blue on white gives one blink per tick.
void FrmWait::showAhead(const QString &rank, bool verified, const QString &centre)
{
    lbstatus->setText(AllotText::PleaseWait + QStringLiteral("\r\n") +
                      (verified ? AllotText::Selecting : AllotText::Verifying) + QStringLiteral("\r\nat ") +
                      ProperCase(centre));
    txtrank->setText(QStringLiteral("Rank : ") + rank);
    txtrank->setVisible(false);
    if (!pause())
        return;
    txtrank->setVisible(true);
    paintBox(txtrank, Blue, Qt::white);
}
