/*
 * Builds the verification desk's window and wires its keys and buttons; the lookup, Submit and
 * View code lives in the desk's other files and reaches the controls through the public arrays,
 * indexed as on the form. The constructor calls three builders: one for the key and detail boxes,
 * one for the four-column document checklist, and one for the side panel with the photo, ticks,
 * buttons and status. Only then does it set the Tab chain and keys, since both need every control.
 * A LostFocusGuard on the two key boxes runs lookup when focus leaves them, unless m_busy shows
 * the window made that move itself.
 */
#include "verification/FrmVerify.h"
#include "common/ClearSpread.h"
#include "common/ColumnWidths.h"
#include "common/WindowConventions.h"
#include "desk/DeskControls.h"
#include "desk/PendingListBoxes.h"
#include "common/WindowLook.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor ButtonOrange = Look::fromBgr(0x80C0FF);
const QColor StatusRed = Look::fromBgr(0x0000C0);

QGroupBox *frame(QWidget *parent, const QString &name)
{
    auto *f = new QGroupBox(parent);
    f->setObjectName(name);
    Look::setBackground(f, Look::FrameGreen);
    return f;
}

// A correction box takes no more than its student column holds here.
int studentWidth(const char *column, int designMax)
{
    return ColumnWidths::limit(QStringLiteral("student"), QString::fromLatin1(column), designMax);
}

QFont checkFont()
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

} // namespace

FrmVerify::FrmVerify(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmverify"));
    setWindowTitle(QStringLiteral("Documents Verification . . ."));
    Look::applyDeskLook(this);

    auto *main = frame(this, QStringLiteral("Frame1"));
    auto *left = new QVBoxLayout;
    // The boxes keep their natural height; the checklist gets stretch 1 and so takes any extra
    // height of the window.
    left->addWidget(buildBoxes(main));
    left->addWidget(buildChecklist(main), 1);
    auto *inside = new QHBoxLayout(main);
    // The boxes and checklist take the extra width, while the side panel keeps its own.
    inside->addLayout(left, 1);
    inside->addWidget(buildSidePanel(main));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(main);
    resize(995, 570);   // 14925 x 8550 twips

    // Both calls need every control built above, so they must come after the three builders.
    setTabChain();
    setKeys();
    // cmd is filled by buildSidePanel, so these connections can only follow it.
    connect(cmd[0], &QPushButton::clicked, this, &FrmVerify::submit);
    connect(cmd[1], &QPushButton::clicked, this, &FrmVerify::clear);
    connect(cmd[2], &QPushButton::clicked, this, &FrmVerify::view);
    // The guard's index is the position in this list, 0 for text[0] and 1 for text[1], the same
    // indexes lookup accepts. activated and lookup set m_busy while they move focus themselves, so
    // their setFocus calls start no nested lookup.
    m_guard = new LostFocusGuard(this, {text[0], text[1]}, [this](int index) {
        if (!m_busy)
            lookup(index);
    });
}

QWidget *FrmVerify::buildBoxes(QWidget *parent)
{
    auto *w = new QWidget(parent);
    // The third argument is the box's length limit: fixed for the key and display boxes, and the
    // student column's for each correction box.
    text[0] = DeskTextBox(w, 0, 6);
    text[1] = DeskTextBox(w, 1, 10);
    text[2] = DeskTextBox(w, 2, studentWidth("fname", 100));
    mskdt0 = new MaskedDateEdit(w);
    mskdt0->setObjectName(QStringLiteral("mskdt(0)"));
    mskdt0->setToolTip(QStringLiteral("Date in dd/mm/yyyy format"));
    Look::setInputBackground(mskdt0);
    cmb[1] = new QComboBox(w);
    cmb[1]->setObjectName(QStringLiteral("cmb(1)"));
    cmb[0] = new QComboBox(w);
    cmb[0]->setObjectName(QStringLiteral("cmb(0)"));
    for (QComboBox *c : cmb)
        Look::setInputBackground(c);
    text[4] = DeskTextBox(w, 4, studentWidth("ffatname", 100));
    text[5] = DeskTextBox(w, 5, studentWidth("femail", 100));
    text[6] = DeskTextBox(w, 6, studentWidth("fmobile", 10));
    text[7] = DeskTextBox(w, 7, studentWidth("femails", 100));
    text[9] = DeskTextBox(w, 9, studentWidth("fmobiles", 10));
    text[11] = DeskTextBox(w, 11, 10);
    text[8] = DeskTextBox(w, 8, 10);
    // Shown only: not editable and skipped by Tab.
    text[11]->setEnabled(false);
    text[8]->setEnabled(false);

    // Captions sit in even columns with their box one to the right: row 0 has captions at 0, 2 and
    // 4 and boxes at 1, 3 and 5.
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    // A caption and its box to its right, the box `span` columns wide.
    auto place = [&](const QString &label, QWidget *box, int row, int col, int span = 1) {
        g->addWidget(DeskCaption(w, label), row, col);
        g->addWidget(box, row, col + 1, 1, span);
    };
    place(QStringLiteral("App. no."), text[0], 0, 0);
    place(QStringLiteral("DAVRO Id."), text[1], 0, 2);
    place(QStringLiteral("Program"), text[11], 0, 4);
    // Span 3 puts the name over columns 1 to 3, so it ends just before the Rank caption in column
    // 4.
    place(QStringLiteral("Stud. name"), text[2], 1, 0, 3);
    place(QStringLiteral("Rank"), text[8], 1, 4);
    place(QStringLiteral("D.O.B"), mskdt0, 2, 0);
    place(QStringLiteral("Gender"), cmb[1], 2, 2);
    // A line of its own, as wide as the name: a long description is read whole.
    place(QStringLiteral("Category"), cmb[0], 3, 0, 3);
    // Span 5 runs the father's name over columns 1 to 5, the full width of the grid.
    place(QStringLiteral("Father name"), text[4], 4, 0, 5);
    place(QStringLiteral("Email (F)"), text[5], 5, 0, 3);
    place(QStringLiteral("Mob. (F)"), text[6], 5, 4);
    place(QStringLiteral("Email (S)"), text[7], 6, 0, 3);
    place(QStringLiteral("Mob. (S)"), text[9], 6, 4);
    // Only columns 3 and 5 stretch, so the captions and the boxes in column 1, such as the
    // application number and date of birth, keep their width.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    return w;
}

QWidget *FrmVerify::buildChecklist(QWidget *parent)
{
    auto *f = frame(parent, QStringLiteral("Frame2"));
    spread = new SpreadGrid(f);
    spread->setObjectName(QStringLiteral("spread"));
    // Columns are numbered from 1, and the headers and widths below fill columns 1 to 4.
    spread->setMaxCols(4);
    spread->setTextColumn(1);
    spread->setTextColumn(2);
    // The status column takes one character of any kind, shown upper-case; Submit later requires
    // ParseDocumentStatus to accept each row's value.
    spread->setTextColumn(3, 1, SpreadColumn::CharSet::Any, SpreadColumn::Case::Upper);
    // The remarks column holds no more than studdoc.fdocremarks, with 60 passed as the ceiling.
    spread->setTextColumn(4, ColumnWidths::limit(QStringLiteral("studdoc"), QStringLiteral("fdocremarks"), 60));
    // Code and description are filled from the checklist read and locked; status and remarks are
    // the only typed columns.
    spread->setColumnLocked(1, true);
    spread->setColumnLocked(2, true);
    const char *headers[] = {"Doc. No.", "Description", "Status", "Remarks"};
    const double widths[] = {8, 49.12, 6.37, 21.87};
    for (int c = 1; c <= 4; ++c) {
        spread->setColumnHeader(c, QString::fromLatin1(headers[c - 1]));
        spread->setColWidth(c, widths[c - 1]);
    }
    // The grid starts cleared, as lookup leaves it when no documents are found.
    Clear_Spread(spread);
    auto *l = new QVBoxLayout(f);
    l->addWidget(spread);
    return f;
}

QWidget *FrmVerify::buildSidePanel(QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *photoFrame = frame(w, QStringLiteral("Frame3"));
    imgstph = new ImageBox(photoFrame);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(120, 133);   // 1800 x 1995 twips
    chk[1] = new QCheckBox(QStringLiteral("Scholarship"), photoFrame);
    chk[1]->setObjectName(QStringLiteral("chk(1)"));
    chk[0] = new QCheckBox(QStringLiteral("Staff Category"), photoFrame);
    chk[0]->setObjectName(QStringLiteral("chk(0)"));
    chk[1]->setFont(checkFont());
    chk[0]->setFont(checkFont());
    auto *pl = new QVBoxLayout(photoFrame);
    pl->addWidget(imgstph, 0, Qt::AlignHCenter);
    pl->addWidget(chk[1]);
    pl->addWidget(chk[0]);
    // Special categories are not handled at this desk: the boxes stay hidden and unused.
    const char *hidden[] = {"&Kannada ?", "&Rural ?", "&Project ?", "&Sports ?", "&NSS / NCC ?",
                            "&Ex-Service ?"};
    // The six boxes are named chk(2) to chk(7) but never stored, so chk[2] to chk[7] stay null.
    for (int i = 0; i < 6; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(hidden[i]), photoFrame);
        c->setObjectName(QStringLiteral("chk(%1)").arg(i + 2));
        c->setEnabled(false);
        c->hide();
    }

    auto *actionFrame = frame(w, QStringLiteral("Frame4"));
    // Its state becomes request.verified, which decides whether Submit marks the candidate
    // verified.
    chk[9] = new QCheckBox(QStringLiteral("&Verified"), actionFrame);
    chk[9]->setObjectName(QStringLiteral("chk(9)"));
    const char *captions[] = {"&Submit", "&Clear", "&View"};
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmd[i] = new QPushButton(QString::fromLatin1(captions[i]), actionFrame);
        cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        QPalette p = cmd[i]->palette();
        p.setColor(QPalette::Button, ButtonOrange);
        cmd[i]->setPalette(p);
        cmd[i]->setAutoDefault(true);   // Enter on a focused button presses it
        buttons->addWidget(cmd[i]);
    }
    SetTag(cmd[1], QStringLiteral("clear"));
    SetTag(cmd[2], QStringLiteral("print"));
    lbstatus = new QLabel(actionFrame);
    lbstatus->setObjectName(QStringLiteral("lbstatus"));
    lbstatus->setAlignment(Qt::AlignCenter);
    // Wrapping lets a long status line fit the panel's width.
    lbstatus->setWordWrap(true);
    QPalette sp = lbstatus->palette();
    sp.setColor(QPalette::WindowText, StatusRed);
    lbstatus->setPalette(sp);
    auto *al = new QVBoxLayout(actionFrame);
    al->addWidget(chk[9], 0, Qt::AlignHCenter);
    al->addLayout(buttons);
    al->addWidget(lbstatus);

    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(photoFrame);
    l->addWidget(actionFrame);
    l->addStretch(1);
    return w;
}

void FrmVerify::setTabChain()
{
    // setTabOrder links each widget to the next, which makes 19 links for these 20 widgets. The
    // display boxes text[11] and text[8] come last and are disabled, so Tab passes them anyway.
    const QList<QWidget *> chain{text[0], text[1], text[2], mskdt0, cmb[1], cmb[0], text[4],
                                 text[5], text[6], text[7], text[9], spread, chk[1], chk[0],
                                 chk[9], cmd[0], cmd[1], cmd[2], text[11], text[8]};
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FrmVerify::setKeys()
{
    // No Enter or up-arrow moves here; the e-mail boxes keep the case as typed.
    for (int i : {0, 1, 2, 4, 6, 8, 9, 11})
        UpperCaseTyping(text[i]);
    AppNoClearsId(text[0], text[1]);
    // text has null slots at indexes 3 and 10, which the loop leaves out of the list.
    QList<QWidget *> escFrom;
    for (QLineEdit *t : text)
        if (t)
            escFrom << t;
    // EscCloses gets every text box and the three buttons; the grid, combo boxes, date box and
    // ticks are not in the list.
    escFrom << cmd[0] << cmd[1] << cmd[2];
    EscCloses(this, escFrom);
    // Only the key is passed on; the grid signal's second argument is dropped.
    connect(spread, &SpreadGrid::KeyDown, this, [this](int key, int) { onGridKey(key); });
}

// The comparison with maxRows works because fillChecklist leaves maxRows at the number of
// documents read. On any other row, or with any other key, this handler does nothing. Focus goes
// to chk[0], Staff Category.
void FrmVerify::onGridKey(int key)
{
    // Enter on the last checklist row goes on to the ticks.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && spread->activeRow() == spread->maxRows())
        chk[0]->setFocus(Qt::TabFocusReason);
}
