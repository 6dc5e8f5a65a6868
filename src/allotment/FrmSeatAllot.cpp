// The allotment desk's window: its controls, tab order and keys.
#include "allotment/FrmSeatAllot.h"
#include "allotment/SeatGrid.h"
#include "desk/DeskControls.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The colour of lbreg10, the line that shows the candidate's earlier seat.
const QColor EarlierSeatRed(128, 0, 0);

// Both the main Return key and the keypad Enter key count as Enter.
bool isEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

// Builds every control first, then the tab chain, keys and signal links, and the lost-focus guard
// last, because each of these needs the controls to exist.
FrmSeatAllot::FrmSeatAllot(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmseatallot"));
    setWindowTitle(QStringLiteral("Allot Seats . . ."));
    // Fixed border: a title and a close box, no minimise or maximise button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Look::applyDeskLook(this);

    auto *main = new QGroupBox(this);
    main->setObjectName(QStringLiteral("Frame1"));
    Look::setBackground(main, Look::FrameGreen);
    auto *inside = new QVBoxLayout(main);
    inside->addWidget(buildDetails(main));
    inside->addWidget(buildChoiceStrip(main));
    // lbreg10 sits between the choice strip and the grid, in bold red.
    lbreg10 = new QLabel(main);
    lbreg10->setObjectName(QStringLiteral("lbreg(10)"));
    QFont bold = lbreg10->font();
    bold.setBold(true);
    lbreg10->setFont(bold);
    QPalette lp = lbreg10->palette();
    lp.setColor(QPalette::WindowText, EarlierSeatRed);
    lbreg10->setPalette(lp);
    inside->addWidget(lbreg10);
    MSF = new FlexGrid(main);
    MSF->setObjectName(QStringLiteral("MSF"));
    // The grid is reset before it is shown, so it starts without a program's seats.
    SeatGrid::reset(MSF);
    inside->addWidget(MSF, 1);
    // The panel is not added to the layout: it floats over the grid, placed by move, and stays
    // hidden and disabled until openPanel.
    buildPanel(main);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(main);
    // Starts at the size hint, 980 x 586.
    resize(sizeHint());

    setTabChain();
    setKeys();
    connect(MSF, &QTableWidget::cellClicked, this, &FrmSeatAllot::gridClicked);
    connect(MSF, &QTableWidget::cellDoubleClicked, this, &FrmSeatAllot::gridDoubleClicked);
    connect(cmd[0], &QPushButton::clicked, this, &FrmSeatAllot::allot);
    connect(cmd[1], &QPushButton::clicked, this, &FrmSeatAllot::cancelChoice);
    // The guard's index is the box's place in the list: 0 is text[0], 1 is text[1], 2 is text[5].
    // Leaving text[5] starts the merit-queue wait, and leaving either id box runs the lookup.
    m_guard = new LostFocusGuard(
        this, {text[0], text[1], text[5]},
        [this](int index) {
            // m_busy is set while the window moves the focus itself, so those moves run no lookup.
            if (m_busy)
                return;
            if (index == 2)
                startWait();
            else
                lookup(index);
        },
        {QStringLiteral("clear")});
}

// Closing moves the focus out of the boxes: no lookup may run on a window going away.
FrmSeatAllot::~FrmSeatAllot() { delete m_guard; }

QWidget *FrmSeatAllot::buildDetails(QWidget *parent)
{
    auto *w = new QWidget(parent);
    text[0] = DeskTextBox(w, 0, 6);
    text[1] = DeskTextBox(w, 1, 10);
    text[8] = DeskTextBox(w, 8, 10);
    text[2] = DeskTextBox(w, 2, 100);
    text[11] = DeskTextBox(w, 11, 10);
    mskdt0 = new MaskedDateEdit(w);
    mskdt0->setObjectName(QStringLiteral("mskdt(0)"));
    Look::setInputBackground(mskdt0);
    text[6] = DeskTextBox(w, 6, 15);
    text[7] = DeskTextBox(w, 7, 200);
    text[4] = DeskTextBox(w, 4, 100);
    // These boxes only show the candidate's details; only text[0], text[1] and text[5] take
    // typing.
    for (int i : {2, 4, 6, 7, 8, 11})
        text[i]->setEnabled(false);
    mskdt0->setEnabled(false);

    // The two ticks are shown only: they lie on a disabled panel.
    auto *ticks = new QWidget(w);
    ticks->setEnabled(false);
    chk[1] = new QCheckBox(QStringLiteral("Scholarship"), ticks);
    chk[1]->setObjectName(QStringLiteral("chk(1)"));
    chk[0] = new QCheckBox(QStringLiteral("Staff Category"), ticks);
    chk[0]->setObjectName(QStringLiteral("chk(0)"));
    auto *tl = new QHBoxLayout(ticks);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(chk[1]);
    tl->addWidget(chk[0]);

    imgstph = new ImageBox(w);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(121, 133);   // 1815 x 1995 twips

    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // Puts a caption in column col and its box in column col + 1, spanning span columns.
    auto place = [&](const QString &label, QWidget *b, int row, int col, int span = 1) {
        g->addWidget(DeskCaption(w, label), row, col);
        g->addWidget(b, row, col + 1, 1, span);
    };
    place(QStringLiteral("App. no."), text[0], 0, 0);
    place(QStringLiteral("DAVRO Id."), text[1], 0, 2);
    place(QStringLiteral("Rank"), text[8], 0, 4);
    place(QStringLiteral("Student name"), text[2], 1, 0, 3);
    place(QStringLiteral("Program"), text[11], 1, 4);
    place(QStringLiteral("Date of birth"), mskdt0, 2, 0);
    place(QStringLiteral("Gender"), text[6], 2, 2);
    place(QStringLiteral("Category"), text[7], 2, 4);
    g->addWidget(ticks, 3, 5);
    place(QStringLiteral("Father name"), text[4], 4, 0, 5);
    // The photo spans rows 0 to 4 in column 6, at the top right.
    g->addWidget(imgstph, 0, 6, 5, 1, Qt::AlignRight | Qt::AlignTop);
    // Columns 3 and 5 take the spare width, so the caption columns keep their own width.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    return w;
}

QWidget *FrmSeatAllot::buildChoiceStrip(QWidget *parent)
{
    auto *w = new QWidget(parent);
    cmb[0] = new QComboBox(w);
    cmb[0]->setObjectName(QStringLiteral("cmb(0)"));
    cmb[0]->setMinimumWidth(390);
    cmb[1] = new QComboBox(w);
    cmb[1]->setObjectName(QStringLiteral("cmb(1)"));
    for (QComboBox *c : cmb)
        Look::setInputBackground(c);
    text[5] = DeskTextBox(w, 5, 10);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(DeskCaption(w, QStringLiteral("Course")));
    l->addWidget(cmb[0], 3);
    auto *shiftLabel = DeskCaption(w, QStringLiteral("Shift"));
    l->addWidget(shiftLabel);
    l->addWidget(cmb[1], 1);
    l->addWidget(DeskCaption(w, QStringLiteral("College like")));
    l->addWidget(text[5], 1);
    return w;
}

void FrmSeatAllot::buildPanel(QWidget *parent)
{
    Frame3 = new QFrame(parent);
    Frame3->setObjectName(QStringLiteral("Frame(3)"));
    Frame3->setFrameShape(QFrame::Box);
    Look::setBackground(Frame3, Look::DeskGreen);
    auto *l = new QVBoxLayout(Frame3);
    for (int i = 0; i < 6; ++i) {
        lblfinal[i] = new QLabel(Frame3);
        lblfinal[i]->setObjectName(QStringLiteral("lblfinal(%1)").arg(i));
        lblfinal[i]->setAutoFillBackground(true);
        QPalette p = lblfinal[i]->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Base));
        // The last line, index 5, is drawn in blue; the others use the window's text colour.
        p.setColor(QPalette::WindowText, i == 5 ? QColor(0, 0, 255) : palette().color(QPalette::Text));
        lblfinal[i]->setPalette(p);
        // The codes after the run of blanks stay out of sight.
        lblfinal[i]->setFixedWidth(560);
        lblfinal[i]->setTextFormat(Qt::PlainText);
        l->addWidget(lblfinal[i]);
    }
    auto *buttons = new QHBoxLayout;
    cmd[0] = DeskButton(Frame3, 0, QStringLiteral("&Allot"));
    cmd[1] = DeskButton(Frame3, 1, QStringLiteral("&Cancel"));
    buttons->addWidget(cmd[0]);
    buttons->addWidget(cmd[1]);
    l->addLayout(buttons);
    // Sized to its contents before it is placed; it is hidden and disabled so its buttons cannot
    // take the focus or a click while it is closed.
    Frame3->adjustSize();
    Frame3->move(200, 260);
    Frame3->raise();
    Frame3->hide();
    Frame3->setEnabled(false);
}

void FrmSeatAllot::setTabChain()
{
    // The tab chain skips the read-only boxes and runs through the grid before the panel's
    // buttons.
    const QList<QWidget *> chain{text[0], text[1], cmb[0], cmb[1], text[5], MSF, cmd[0], cmd[1]};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FrmSeatAllot::setKeys()
{
    // Indexes 3, 9 and 10 are never created, so the null check is needed.
    for (QLineEdit *t : text)
        if (t)
            UpperCaseTyping(t);
    AppNoClearsId(text[0], text[1]);
    EscCloses(this);
    // Only the five boxes that take input get the Enter and Up handling below.
    for (QWidget *w : {static_cast<QWidget *>(text[0]), static_cast<QWidget *>(text[1]),
                       static_cast<QWidget *>(cmb[0]), static_cast<QWidget *>(cmb[1]),
                       static_cast<QWidget *>(text[5])})
        w->installEventFilter(this);
}

// Enter moves forward along text[0], text[1], cmb[0], text[5] and the grid, skipping the shift
// box. Up moves back, but in a combo box only at its first entry, so Up still moves through the
// list otherwise; for example cmb[0] at entry 3 goes to entry 2, while at entry 0 it jumps to
// text[1].
bool FrmSeatAllot::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *k = static_cast<QKeyEvent *>(event);
    QWidget *to = nullptr;
    if (isEnter(k)) {
        if (watched == text[0])
            to = text[1];
        else if (watched == text[1])
            to = cmb[0];
        else if (watched == cmb[0])
            to = text[5];
        else if (watched == text[5])
            to = MSF;
        if (to)
            to->setFocus(Qt::TabFocusReason);
        // The key is used up only when the focus moved; any other Enter, such as one on cmb[1],
        // goes on to the control.
        return to != nullptr;
    }
    if (k->key() == Qt::Key_Up) {
        if (watched == text[1])
            to = text[0];
        else if (watched == cmb[0] && cmb[0]->currentIndex() == 0)
            to = text[1];
        else if (watched == cmb[1] && cmb[1]->currentIndex() == 0)
            to = cmb[0];
        else if (watched == text[5])
            to = cmb[1]->isVisible() && cmb[1]->isEnabled() ? cmb[1] : cmb[0];
        if (to)
            to->setFocus(Qt::BacktabFocusReason);
        return to != nullptr;
    }
    return QWidget::eventFilter(watched, event);
}
