#include "cancellation/FrmCancel.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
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

const QColor ButtonOrange{0xFF, 0xC0, 0x80};   // &H0080C0FF

QLineEdit *box(QWidget *parent, int index, int maxLength, bool typed)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QStringLiteral("text(%1)").arg(index));
    b->setMaxLength(maxLength);
    Look::setInputBackground(b);
    if (!typed) {
        // Shown only: not typed into and skipped by Tab.
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return b;
}

QLabel *caption(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lbreg"));
    return l;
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
    reasonRow->addWidget(caption(this, QStringLiteral("Reason")), 0, Qt::AlignTop);
    text5 = new QPlainTextEdit(this);
    text5->setObjectName(QStringLiteral("text(5)"));
    text5->setToolTip(QStringLiteral("Reason for Surrender / Cancellation"));
    text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text5->setTabChangesFocus(true);
    text5->setFixedHeight(70);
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
    setKeys();
    connect(cmd[0], &QPushButton::clicked, this, &FrmCancel::update);
    connect(cmd[1], &QPushButton::clicked, this, &FrmCancel::cancel);
    // No control is tagged to skip the lookup: leaving a key box for a button runs it.
    m_guard = new LostFocusGuard(
        this, {text[0], text[1]},
        [this](int index) {
            if (!m_busy)
                lookup(index);
        },
        {});
}

QWidget *FrmCancel::buildBoxes(QWidget *parent)
{
    auto *w = new QWidget(parent);
    text[0] = box(w, 0, 6, true);
    text[1] = box(w, 1, 10, true);
    text[2] = box(w, 2, 100, false);
    text[3] = box(w, 3, 100, false);
    text[4] = box(w, 4, 100, false);
    mskdt0 = new MaskedDateEdit(w);
    mskdt0->setObjectName(QStringLiteral("mskdt(0)"));
    mskdt0->setReadOnly(true);
    mskdt0->setFocusPolicy(Qt::NoFocus);
    Look::setInputBackground(mskdt0);
    text[7] = box(w, 7, 10, false);
    text[8] = box(w, 8, 10, false);
    text[11] = box(w, 11, 10, false);
    imgstph = new ImageBox(w);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(120, 133);

    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    auto place = [&](const QString &label, QWidget *control, int row, int col, int span = 1) {
        g->addWidget(caption(w, label), row, col);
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
    g->addWidget(imgstph, 0, 4, 6, 1, Qt::AlignRight | Qt::AlignTop);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return w;
}

QWidget *FrmCancel::buildSeatLines(QWidget *parent)
{
    QFrame *f = GreenFrame(parent, QStringLiteral("Frame2"));
    auto *l = new QVBoxLayout(f);
    l->addWidget(new QLabel(QStringLiteral("Seat alloted details"), f));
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
    const char *captions[] = {"&Update", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromLatin1(captions[i]), f);
        cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        cmd[i]->setAutoDefault(false);
        QPalette p = cmd[i]->palette();
        p.setColor(QPalette::Button, ButtonOrange);
        cmd[i]->setPalette(p);
        cmd[i]->setAutoFillBackground(true);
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
