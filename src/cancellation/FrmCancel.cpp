/*
 * Builds the cancellation desk's window as a vertical stack: a grid of the two key boxes, the
 * shown-only detail boxes and the photo, a frame of seat lines, the reason box and a frame holding
 * the Update and Cancel buttons. The constructor connects the buttons to update and cancel, sets
 * the tab order and key handling, and installs a LostFocusGuard over the two key boxes, so leaving
 * either one runs lookup with that box's index unless m_busy is set. Editing either key box drops
 * the last found candidate, so Update never acts on a candidate whose keys no longer match the
 * boxes.
 */
#include "cancellation/FrmCancel.h"
#include "common/ColumnWidths.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "desk/DeskControls.h"
#include "desk/GreenFrame.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box the desk only shows: not typed into and skipped by Tab.
QLineEdit *shownBox(QWidget *parent, int index)
{
    QLineEdit *b = DeskTextBox(parent, index, 100);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

FrmCancel::FrmCancel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmcancel"));
    setWindowTitle(QStringLiteral("Surrender / Cancel Seats . . ."));
    Look::applyDeskLook(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(buildBoxes(this));
    layout->addWidget(buildSeatLines(this));
    auto *reasonRow = new QHBoxLayout;
    reasonRow->addWidget(DeskCaption(this, QStringLiteral("Reason")), 0, Qt::AlignTop);
    text5 = new QPlainTextEdit(this);
    text5->setObjectName(QStringLiteral("text(5)"));
    text5->setToolTip(QStringLiteral("Reason for Surrender / Cancellation"));
    text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of inserting a tab character, so the tab order set below can pass
    // through the reason box.
    text5->setTabChangesFocus(true);
    text5->setFixedHeight(70);
    // The reason accepts no more typed characters than the limit ColumnWidths reports for
    // seatallot.fcancelremarks.
    LimitTypedLength(text5, ColumnWidths::limit(QStringLiteral("seatallot"), QStringLiteral("fcancelremarks")));
    Look::setInputBackground(text5);
    reasonRow->addWidget(text5, 1);
    layout->addLayout(reasonRow);
    layout->addWidget(buildButtons(this), 0, Qt::AlignRight);
    resize(780, 560);

    // Keys first, then the buttons, then the reason.
    setTabOrder(text[0], text[1]);
    setTabOrder(text[1], cmd[0]);
    setTabOrder(cmd[0], cmd[1]);
    setTabOrder(cmd[1], text5);
    // setKeys and the connections use text5 and both buttons, so they must run only after the
    // reason box and buildButtons have created them.
    setKeys();
    connect(cmd[0], &QPushButton::clicked, this, &FrmCancel::update);
    connect(cmd[1], &QPushButton::clicked, this, &FrmCancel::cancel);
    // No control is tagged to skip the lookup: leaving a key box for a button runs it.
    m_guard = new LostFocusGuard(
        this, {text[0], text[1]},
        [this](int index) {
            // lookup sets m_busy while it runs, so the focus moves it makes itself (to text[0] or
            // text5) do not start a nested lookup through the guard.
            if (!m_busy)
                lookup(index);
        },
        {});
}

QWidget *FrmCancel::buildBoxes(QWidget *parent)
{
    auto *w = new QWidget(parent);
    text[0] = DeskTextBox(w, 0, 6);
    text[1] = DeskTextBox(w, 1, 10);
    // Only these indexes and the two key boxes are created; indexes 5, 6, 9 and 10 of text stay
    // null.
    for (int i : {2, 3, 4, 7, 8, 11})
        text[i] = shownBox(w, i);
    mskdt0 = new MaskedDateEdit(w);
    mskdt0->setObjectName(QStringLiteral("mskdt(0)"));
    mskdt0->setReadOnly(true);
    mskdt0->setFocusPolicy(Qt::NoFocus);
    Look::setInputBackground(mskdt0);
    imgstph = new ImageBox(w);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(120, 133);

    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // Each caption goes in column col and its control in col + 1, spanning span columns; for
    // example, the name boxes start at column 1 with span 3 and so cover columns 1 to 3, the width
    // of both key pairs.
    auto place = [&](const QString &label, QWidget *control, int row, int col, int span = 1) {
        g->addWidget(DeskCaption(w, label), row, col);
        g->addWidget(control, row, col + 1, 1, span);
    };
    place(QStringLiteral("App. no."), text[0], 0, 0);
    place(QStringLiteral("DAVRO Id."), text[1], 0, 2);
    place(QStringLiteral("Student name"), text[2], 1, 0, 3);
    place(QStringLiteral("Mother name"), text[3], 2, 0, 3);
    place(QStringLiteral("Father name"), text[4], 3, 0, 3);
    place(QStringLiteral("Date of birth"), mskdt0, 4, 0);
    place(QStringLiteral("Category"), text[7], 4, 2);
    place(QStringLiteral("Rank"), text[8], 5, 0);
    place(QStringLiteral("Program"), text[11], 5, 2);
    // The photo sits in column 4 and spans rows 0 to 5, to the right of every captioned pair.
    g->addWidget(imgstph, 0, 4, 6, 1, Qt::AlignRight | Qt::AlignTop);
    // Only the control columns 1 and 3 take spare width; the caption columns keep their natural
    // size.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return w;
}

QWidget *FrmCancel::buildSeatLines(QWidget *parent)
{
    QFrame *f = GreenFrame(parent, QStringLiteral("Frame2"));
    auto *l = new QVBoxLayout(f);
    l->addWidget(new QLabel(QStringLiteral("Seat alloted details"), f));
    // One label per ShownSeat line, so showSeat can fill them by the same index.
    for (int i = 0; i < ShownSeat::LineCount; ++i) {
        lblfinal[i] = new QLabel(f);
        lblfinal[i]->setObjectName(QStringLiteral("lblfinal(%1)").arg(i));
        l->addWidget(lblfinal[i]);
    }
    return f;
}

QWidget *FrmCancel::buildButtons(QWidget *parent)
{
    QFrame *f = GreenFrame(parent, QStringLiteral("Frame1"));
    auto *l = new QHBoxLayout(f);
    // The & marks the mnemonic letter, giving Alt+U and Alt+C.
    const char *captions[] = {"&Update", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = DeskButton(f, i, QString::fromLatin1(captions[i]));
        cmd[i]->setAutoDefault(true);   // Enter on a focused button presses it
        l->addWidget(cmd[i]);
    }
    return f;
}

void FrmCancel::setKeys()
{
    // Typed text keeps its case.
    AppNoClearsId(text[0], text[1]);
    EnterUpNavigation({text[0], text[1], text5, cmd[0]});
    EscCloses(this, {text[0], text[1], text5, cmd[0], cmd[1]});
    // An edited key no longer names the candidate shown.
    for (int i : {0, 1})
        connect(text[i], &QLineEdit::textEdited, this, [this] { m_found.reset(); });
}
