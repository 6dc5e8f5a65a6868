/*
 * Builds the fee desk window from three green frames stacked top to bottom: the candidate's
 * particulars with a photo and a seat group, the instrument grid, and a strip of amount boxes and
 * four buttons. The constructor connects the buttons to submit, clear, view and deleteReceipt. It
 * also installs a lost-focus guard on the DAVRO Id. box that runs lookup unless m_busy is set.
 * eventFilter turns Enter in that box into a focus move to the grid, and that move is what reaches
 * the guard. The Delete button is hidden and disabled unless AdminOverride() holds.
 */
#include "fees/FrmPayment.h"
#include "fees/FeeInstrumentGrid.h"
#include "fees/FeeText.h"
#include "desk/DeskControls.h"
#include "common/AdminOverride.h"
#include "common/ClearSpread.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "desk/GreenFrame.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// The button colour given to Submit, Clear, View and Delete through each button's palette in
// buildStrip.
const QColor ButtonOrange{0xFF, 0xC0, 0x80};

// The label's buddy is the control it names, so a mnemonic in the label text moves the focus to
// that control.
QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

FrmPayment::FrmPayment(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmpayment"));
    setWindowTitle(FeeText::DeskCaption);
    Look::applyDeskLook(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildParticulars(this));
    // Stretch 1 gives the grid frame any spare height, while the particulars and the strip keep
    // their natural size.
    layout->addWidget(buildGrid(this), 1);
    layout->addWidget(buildStrip(this));
    // This must come after buildGrid and buildStrip, because it needs spread and the Payable,
    // Total and Refund boxes (text[9], text[10], text[12]) that those two create.
    instruments = new FeeInstrumentGrid(spread, text[9], text[10], text[12]);
    // An empty Instr. Type ends the entry: on to Submit, or to Clear when it is disabled.
    instruments->cells()->setEntryEnds(
        [this] { (cmd[0]->isEnabled() ? cmd[0] : cmd[1])->setFocus(Qt::TabFocusReason); });
    Clear_Spread(spread);
    resize(1000, 640);

    // This runs only once all three builders have run, since the tab chain names controls from
    // every frame.
    setTabChainAndKeys();
    connect(cmd[0], &QPushButton::clicked, this, &FrmPayment::submit);
    connect(cmd[1], &QPushButton::clicked, this, &FrmPayment::clear);
    connect(cmd[2], &QPushButton::clicked, this, &FrmPayment::view);
    connect(cmd[3], &QPushButton::clicked, this, &FrmPayment::deleteReceipt);
    // Only the DAVRO Id. box looks up; leaving the application number starts nothing.
    m_guard = new LostFocusGuard(
        this, {text[1]},
        [this](int) {
            // m_busy is held true while activated, lookup, submit, deleteReceipt and the receipt
            // run, so their own setFocus calls start no second lookup. The "clear" tag passed here
            // is the one buildStrip sets on Clear, View and Delete.
            if (!m_busy)
                lookup();
        },
        {QStringLiteral("clear")});
    // A hidden widget takes no room in its layout, so users other than ADMIN see the strip without
    // a gap.
    if (!AdminOverride()) {
        cmd[3]->setEnabled(false);
        cmd[3]->hide();
    }
}

QWidget *FrmPayment::buildParticulars(QWidget *parent)
{
    auto *f = GreenFrame(parent, QStringLiteral("Frame1"));
    text[0] = DeskTextBox(f, 0, 6);
    text[1] = DeskTextBox(f, 1, 10);
    mskdt0 = new MaskedDateEdit(f);
    mskdt0->setObjectName(QStringLiteral("mskdt(0)"));
    Look::setInputBackground(mskdt0);
    text[2] = DeskTextBox(f, 2, 0);
    text[3] = DeskTextBox(f, 3, 0);
    text[4] = DeskTextBox(f, 4, 0);
    cmb0 = new QComboBox(f);
    cmb0->setObjectName(QStringLiteral("cmb(0)"));
    Look::setInputBackground(cmb0);
    // The category is only shown: selectCategory picks it from the candidate's code.
    cmb0->setEnabled(false);
    text[11] = DeskTextBox(f, 11, 0);
    text[8] = DeskTextBox(f, 8, 0);
    // Shown only: the candidate's particulars are not typed here.
    for (QWidget *w : {static_cast<QWidget *>(mskdt0), static_cast<QWidget *>(text[2]),
                       static_cast<QWidget *>(text[3]), static_cast<QWidget *>(text[4]),
                       static_cast<QWidget *>(text[11]), static_cast<QWidget *>(text[8])})
        w->setEnabled(false);

    // Holds the allotted college (text[5]) and the allotted category (text[6]), both read-only and
    // filled by showCandidate.
    auto *seat = new QGroupBox(QStringLiteral("Seat allotted detail"), f);
    seat->setObjectName(QStringLiteral("Frame3"));
    Look::setBackground(seat, Look::FrameGreen);
    text[5] = DeskTextBox(seat, 5, 0);
    text[6] = DeskTextBox(seat, 6, 0);
    text[5]->setEnabled(false);
    text[6]->setEnabled(false);
    auto *sg = new QGridLayout(seat);
    sg->addWidget(caption(seat, QStringLiteral("College"), text[5]), 0, 0);
    sg->addWidget(text[5], 0, 1);
    sg->addWidget(caption(seat, QStringLiteral("Category"), text[6]), 1, 0);
    sg->addWidget(text[6], 1, 1);
    sg->setColumnStretch(1, 1);

    // A fixed 120 x 133 photo box, aligned to the top beside the field grid.
    imgstph = new ImageBox(f);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(120, 133);

    auto *g = new QGridLayout;
    // Puts the caption at (row, col) and its control at col + 1, spanning span columns. Rows
    // therefore use the column pairs 0-1, 2-3 and 4-5, and the three name rows span 5 columns to
    // reach column 5.
    auto place = [&](const QString &label, QWidget *w, int row, int col, int span = 1) {
        g->addWidget(caption(f, label, w), row, col);
        g->addWidget(w, row, col + 1, 1, span);
    };
    place(QStringLiteral("App. no."), text[0], 0, 0);
    place(QStringLiteral("DAVRO Id."), text[1], 0, 2);
    place(QStringLiteral("Date of birth"), mskdt0, 0, 4);
    place(QStringLiteral("Student name"), text[2], 1, 0, 5);
    place(QStringLiteral("Mother name"), text[3], 2, 0, 5);
    place(QStringLiteral("Father name"), text[4], 3, 0, 5);
    place(QStringLiteral("Category"), cmb0, 4, 0);
    place(QStringLiteral("Program"), text[11], 4, 2);
    place(QStringLiteral("Rank"), text[8], 4, 4);
    // The seat group runs across all six columns, under the Category row.
    g->addWidget(seat, 5, 0, 1, 6);
    // Only the control columns 1, 3 and 5 stretch; the caption columns keep their width.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);

    auto *row = new QHBoxLayout(f);
    row->addLayout(g, 1);
    row->addWidget(imgstph, 0, Qt::AlignTop);
    return f;
}

QWidget *FrmPayment::buildGrid(QWidget *parent)
{
    auto *f = GreenFrame(parent, QStringLiteral("Frame2"));
    spread = new SpreadGrid(f);
    spread->setObjectName(QStringLiteral("spread"));
    auto *l = new QVBoxLayout(f);
    l->addWidget(spread);
    return f;
}

QWidget *FrmPayment::buildStrip(QWidget *parent)
{
    auto *f = GreenFrame(parent, QStringLiteral("Frame4"));
    auto *row = new QHBoxLayout(f);
    // The amount boxes keep their form indices 9, 10 and 12, so text[7] stays unset. All three are
    // read-only and are written by code, not typed.
    const struct {
        int index;
        const char *label;
    } amounts[] = {{9, "Payable"}, {10, "Total"}, {12, "Refund"}};
    for (const auto &a : amounts) {
        text[a.index] = DeskTextBox(f, a.index, 0);
        text[a.index]->setEnabled(false);
        row->addWidget(caption(f, QString::fromLatin1(a.label), text[a.index]));
        row->addWidget(text[a.index]);
    }
    row->addStretch(1);
    // The ampersands give the Alt+S, Alt+C, Alt+V and Alt+D mnemonics.
    const char *captions[] = {"&Submit", "&Clear", "&View", "&Delete"};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(QString::fromLatin1(captions[i]), f);
        cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        QPalette p = cmd[i]->palette();
        p.setColor(QPalette::Button, ButtonOrange);
        cmd[i]->setPalette(p);
        // Every button except Submit gets the "clear" tag, the same tag handed to the guard in the
        // constructor.
        if (i > 0)
            SetTag(cmd[i], QStringLiteral("clear"));
        row->addWidget(cmd[i]);
    }
    return f;
}

void FrmPayment::setTabChainAndKeys()
{
    // The design's tab order: the guard reads backward moves from it.
    const QList<QWidget *> chain{text[0], text[1], spread, cmd[0], cmd[1], mskdt0,  text[2], text[3],
                                 text[4], cmb0,    text[11], text[8], text[5], text[6], text[9], text[10],
                                 text[12], cmd[2], cmd[3]};
    // The pairwise calls place each control straight after the one before it: 19 controls take 18
    // calls.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // Enter from the application number to the DAVRO Id., the up arrow back; Enter in
    // the DAVRO Id. box goes into the grid (eventFilter).
    EnterUpNavigation({text[0], text[1]});
    // Only text[1] is filtered, and eventFilter acts only on Return and Enter there.
    text[1]->installEventFilter(this);
    AppNoClearsId(text[0], text[1]);
    EscCloses(this);
    // Keys typed into a cell editor reach the window only through the grid.
    connect(spread, &SpreadGrid::KeyDown, this, [this](int key, int) {
        if (key == Qt::Key_Escape)
            closeWindow();
    });
}

bool FrmPayment::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text[1] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            spread->setFocus(Qt::TabFocusReason);   // leaving the box looks him up
            // Returning true swallows the key, so the box never sees the Enter; all other keys go
            // to the base filter.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmPayment::closeWindow()
{
    // Inside an MDI area the sub-window frame is the parent, and closing only this widget would
    // leave that frame open.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}
