/*
 * Registration window. The operator types an application number or DAVRO Id.; leaving either box,
 * or Enter, looks the candidate up and fills the read-only boxes, the photo and the instrument
 * grid. Four buttons register, clear, preview the form or reset the registration. m_busy stops the
 * lost-focus guard on the id boxes from starting a lookup while the window moves focus itself.
 * Every database step runs through ReconnectRetry. FromRank and ToRank come from the control row
 * at start, or from the pending-list tag, and go with each lookup and registration. Most paths end
 * with Clear_Form and focus on the application number.
 */
#include "registration/FrmRegister.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidatePhotoFile.h"
#include "registration/FrmRegisterLookup.h"
#include "registration/FrmRegisterWrites.h"
#include "desk/GreenFrame.h"
#include "desk/PendingListBoxes.h"
#include "desk/InstrumentGrid.h"
#include "registration/RegistrationFormDocument.h"
#include "common/AdminOverride.h"
#include "common/ClearForm.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/SpreadGrid.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// The status box's background while it shows a status; an empty status uses InputYellow.
const QColor StatusYellow{0xFF, 0xFF, 0x80};      // while a status is shown
const QColor ButtonOrange{0xFF, 0xC0, 0x80};

} // namespace

FrmRegister::FrmRegister(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmregister"));
    setWindowTitle(QStringLiteral("Registration . . ."));
    Look::applyDeskLook(this);
    buildControls();
    setTabOrderAndKeys();

    // spread exists only after buildControls, so the InstrumentGrid is attached here.
    instruments = new InstrumentGrid(spread);
    // An empty Type cell ends the entry: on to Register, or to Clear when he cannot be registered.
    instruments->setEntryEnds([this] { (cmd[0]->isEnabled() ? cmd[0] : cmd[1])->setFocus(Qt::TabFocusReason); });
    // Measures the grid's columns as they stand once the InstrumentGrid is attached.
    fitGridToItsColumns();

    m_guard = new LostFocusGuard(this, {text[0], text[1]}, [this](int index) {
        // Focus moves made by the window itself set m_busy, so they do not look anyone up.
        if (!m_busy)
            lookup(index);
    });
    // Runs last, after the controls the range belongs with exist.
    loadRange();
}

void FrmRegister::buildControls()
{
    // index picks the slot in text[] and label the slot in lbreg[]; the two differ for several
    // boxes. maxLength 0 means no limit.
    struct Box {
        int index;
        int label;
        const char *caption;
        int maxLength;
    };
    const Box boxes[] = {
        {0, 0, "App. no.", 6},     {1, 1, "DAVRO Id.", 10},    {8, 9, "Rank", 10},
        {2, 2, "Stud. name", 0},   {11, 11, "Program", 10},    {5, 5, "D.O.B", 0},
        {6, 7, "Gender", 10},      {7, 6, "Category", 10},     {4, 4, "Father name", 0},
        {9, 13, "Email (F)", 100}, {10, 8, "Mob. (F)", 10},    {12, 3, "Email (S)", 100},
        {13, 12, "Mob. (S)", 10},
    };
    frame[0] = GreenFrame(this, QStringLiteral("frame(0)"));
    // For example, {6, 7, "Gender"} puts the box in text[6] and its label in lbreg[7].
    for (const Box &b : boxes) {
        auto *box = new QLineEdit(frame[0]);
        box->setObjectName(QStringLiteral("text(%1)").arg(b.index));
        // Only the two id boxes take typing; the rest show the candidate. A length
        // limit holds typing back only: a shown value is never cut ("Transgender").
        const bool input = b.index == 0 || b.index == 1;
        if (input && b.maxLength > 0)
            LimitTypedLength(box, b.maxLength);
        Look::setInputBackground(box);
        // Disabled boxes still take setText, which is how a candidate's details appear.
        box->setEnabled(input);
        text[b.index] = box;
        auto *label = new QLabel(QString::fromLatin1(b.caption), frame[0]);
        label->setObjectName(QStringLiteral("lbreg(%1)").arg(b.label));
        label->setBuddy(box);
        lbreg[b.label] = label;
    }

    // Six rows of boxes, labels on their left.
    auto *boxGrid = new QGridLayout(frame[0]);
    // The label goes in column col and the box from col + 1 across span columns. place(2, 2, 1, 0,
    // 3) puts the name label at row 1, column 0 and its box across columns 1..3.
    auto place = [&](int index, int label, int row, int col, int span = 1) {
        boxGrid->addWidget(lbreg[label], row, col);
        boxGrid->addWidget(text[index], row, col + 1, 1, span);
    };
    place(0, 0, 0, 0);
    place(1, 1, 0, 2);
    place(8, 9, 0, 4);
    place(2, 2, 1, 0, 3);
    place(11, 11, 1, 4);
    place(5, 5, 2, 0);
    place(6, 7, 2, 2);
    place(7, 6, 2, 4);
    place(4, 4, 3, 0, 5);
    place(9, 13, 4, 0, 3);
    place(10, 8, 4, 4);
    place(12, 3, 5, 0, 3);
    place(13, 12, 5, 4);
    // Only the box columns widen with the window; label columns keep their natural width.
    for (int c : {1, 3, 5})
        boxGrid->setColumnStretch(c, 1);

    Frame1 = GreenFrame(this, QStringLiteral("Frame1"));
    spread = new SpreadGrid(Frame1);
    spread->setObjectName(QStringLiteral("spread"));
    {
        QPalette p = spread->palette();
        p.setColor(QPalette::Base, Look::FrameGreen);
        spread->setPalette(p);
    }
    auto *gridLayout = new QVBoxLayout(Frame1);
    gridLayout->addWidget(spread);

    lbstatus = new QPlainTextEdit(this);
    lbstatus->setObjectName(QStringLiteral("lbstatus"));
    lbstatus->setReadOnly(true);
    // Room for two lines of text plus a fixed 16-pixel margin.
    lbstatus->setFixedHeight(lbstatus->fontMetrics().lineSpacing() * 2 + 16);
    lbstatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gives the empty-status background from the start.
    setStatus({});

    Frame2 = GreenFrame(this, QStringLiteral("Frame2"));
    imgstph = new ImageBox(Frame2);
    imgstph->setObjectName(QStringLiteral("imgstph"));
    imgstph->setFixedSize(150, 180);
    auto *photoLayout = new QVBoxLayout(Frame2);
    photoLayout->addWidget(imgstph, 0, Qt::AlignCenter);

    frame[1] = GreenFrame(this, QStringLiteral("frame(1)"));
    chk[0] = new QCheckBox(QStringLiteral("Flag ?"), frame[1]);
    chk[0]->setObjectName(QStringLiteral("chk(0)"));
    const char *captions[4] = {"&Register", "&Clear", "&View", "&Reset"};
    const char *tags[4] = {"", "clear", "print", "print"};
    auto *buttons = new QVBoxLayout(frame[1]);
    buttons->addWidget(chk[0]);
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(QString::fromLatin1(captions[i]), frame[1]);
        cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        SetTag(cmd[i], QString::fromLatin1(tags[i]));
        QPalette p = cmd[i]->palette();
        p.setColor(QPalette::Button, ButtonOrange);
        cmd[i]->setPalette(p);
        buttons->addWidget(cmd[i]);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        // The Enter chain ends on Register (or Clear): Enter there presses it.
        cmd[i]->setAutoDefault(i < 2);
    }

    auto *left = new QVBoxLayout;
    left->addWidget(frame[0]);
    left->addWidget(Frame1, 1);
    left->addWidget(lbstatus);
    auto *right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(frame[1]);
    right->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

void FrmRegister::fitGridToItsColumns()
{
    // Every column and five rows in sight without scrolling.
    int width = spread->verticalHeader()->sizeHint().width() + 2 * spread->frameWidth()
                + spread->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < spread->maxCols(); ++c)
        width += spread->columnWidth(c);
    // ShownRows + 1 row heights under the column header, plus the horizontal scroll bar.
    const int height = spread->horizontalHeader()->sizeHint().height() + 2 * spread->frameWidth()
                       + (InstrumentGrid::ShownRows + 1) * spread->verticalHeader()->defaultSectionSize()
                       + spread->horizontalScrollBar()->sizeHint().height();
    spread->setMinimumSize(width, height);
    // Lets the window grow to the grid's new minimum.
    resize(sizeHint());
}

void FrmRegister::setTabOrderAndKeys()
{
    // The design's tab order; the lookup guard reads backwards moves from it.
    const QList<QWidget *> order{text[0], text[1], cmd[0],  cmd[1],   text[2],  text[4], text[5],
                                 text[6], text[8], text[11], cmd[2],  lbstatus, cmd[3],  spread,
                                 text[13], text[12], text[10], text[9], text[7], chk[0]};
    // Chains neighbouring pairs, so the last widget's Tab goes back by Qt's own wrap.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Enter moves on from the application number, the up arrow back from the DAVRO Id.;
    // Enter in the DAVRO Id. box is the window's own (eventFilter).
    EnterUpNavigation({text[0], text[1]});
    // Enter in the DAVRO Id. box is taken in eventFilter instead of by the Enter navigation.
    text[1]->installEventFilter(this);
    UpperCaseTyping(text[0]);
    UpperCaseTyping(text[1]);
    AppNoClearsId(text[0], text[1]);
    EscCloses(this);
    // Keys typed into a cell editor reach the window only through the grid.
    connect(spread, &SpreadGrid::KeyDown, this, [this](int key, int) {
        if (key == Qt::Key_Escape)
            closeWindow();
    });
}

void FrmRegister::loadRange()
{
    // Without a control row the range stays empty and nobody is found.
    ReconnectRetry([this] {
        const RankRangeText range = ReadRegistrationRange(Db());
        FromRank = range.fromRank;
        ToRank = range.toRank;
    });
}

void FrmRegister::closeWindow()
{
    // Inside an MDI area the sub-window is closed, so its frame goes with the form.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

bool FrmRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text[1] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (cmd[0]->isEnabled()) {
                // Moving focus away from the box lets the lost-focus guard run lookup(1).
                cmd[0]->setFocus(Qt::TabFocusReason);   // leaving the box looks him up
            } else {
                // The last candidate's status disabled Register: look up, then go to Clear.
                lookup(1);
                QScopedValueRollback busy(m_busy, true);
                cmd[1]->setFocus(Qt::TabFocusReason);
            }
            // The key is consumed so nothing else acts on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmRegister::activated()
{
    if (!AdminOverride()) {
        // Hiding alone would leave the shortcut usable, so Reset is disabled too.
        cmd[3]->hide();
        cmd[3]->setEnabled(false);
    }
    const QString tag = Tag(this);
    if (tag.trimmed().isEmpty()) {
        text[0]->setFocus();
        return;
    }
    // "DAVRO Id.,application number,from-rank,to-rank" from the registration pending list,
    // used once: a later activation keeps what the operator has typed since.
    SetTag(this, {});
    // "D123,A456,10,20" fills the application box with A456 and the id box with D123, and sets the
    // range to 10..20. With fewer than four parts the range is kept, and missing parts give empty
    // text.
    const QStringList parts = tag.split(QLatin1Char(','));
    text[0]->setText(parts.value(1));
    text[1]->setText(parts.value(0));
    if (parts.size() >= 4) {
        FromRank = parts.at(2);
        ToRank = parts.at(3);
    }
    {
        // Focus moves under m_busy so leaving the application box looks nobody up; the explicit
        // lookup follows.
        QScopedValueRollback busy(m_busy, true);
        text[1]->setFocus();
    }
    lookup(1);
}

void FrmRegister::setStatus(const QString &status)
{
    lbstatus->setPlainText(status);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The centring is set on the document after the text, so it applies to what is shown.
    lbstatus->document()->setDefaultTextOption(centred);
    Look::setInputBackground(lbstatus, status.isEmpty() ? Look::InputYellow : StatusYellow);
}

void FrmRegister::lookup(int index)
{
    // Only the two id boxes trigger a lookup.
    if (index != 0 && index != 1)
        return;
    QScopedValueRollback busy(m_busy, true);
    // Re-enabled on every lookup; showCandidate disables it again when there is a status.
    cmd[0]->setEnabled(true);
    const RegisterLookupInput input{text[0]->text(), text[1]->text(), FromRank, ToRank};
    if (input.appNo.trimmed().isEmpty() && input.examRegNo.trimmed().isEmpty()) {
        // Leaving an empty application box just moves on to the DAVRO Id. box; only an empty
        // lookup from that box prompts.
        if (index == 0) {
            text[1]->setFocus();
            return;
        }
        Msg::info(RegisterText::EnterIds);
        text[0]->setFocus();
        return;
    }

    ResultSet candidate, fees;
    const bool ok = ReconnectRetry([&] {
        candidate = FindRegistrationCandidate(Db(), input);
        // Fees are read only for a candidate who is not suspended.
        if (!candidate.isEmpty() && !FlagSet(candidate.raw("fsuspend")))
            fees = ReadInstruments(Db(), {candidate.raw("app_no"), candidate.raw("fexamregno")});
    });
    // A lookup that never succeeded leaves the window as it is.
    if (!ok)
        return;
    if (candidate.isEmpty()) {
        Msg::info(RegisterText::NotFound, RegisterText::NotFoundTitle);
        Clear_Form(this);
        setStatus({});
        text[0]->setFocus();
        return;
    }
    showCandidate(candidate, fees);
}

void FrmRegister::showCandidate(ResultSet &candidate, ResultSet &fees)
{
    text[0]->setText(candidate.raw("app_no"));
    text[1]->setText(candidate.raw("fexamregno"));
    text[8]->setText(candidate.raw("frank"));
    chk[0]->setChecked(candidate.raw("fflag") == QLatin1String("T"));
    setStatus({});
    // The ids, rank and flag were set first; a suspended candidate is then warned about and
    // cleared.
    if (FlagSet(candidate.raw("fsuspend"))) {
        Msg::warn(RegisterText::Suspended);
        Clear_Form(this);
        text[0]->setFocus();
        return;
    }
    const QString status = RegistrationStatusText(candidate);
    // A status disables Register, but the candidate is still shown in full.
    if (!status.isEmpty()) {
        cmd[0]->setEnabled(false);
        setStatus(status);
    }
    text[2]->setText(candidate.raw("fname"));
    text[4]->setText(candidate.raw("ffatname"));
    text[5]->setText(SqlDateToDisplay(candidate.raw("fdob")));
    text[6]->setText(candidate.raw("fgender"));
    text[7]->setText(candidate.raw("fcatcode"));
    text[11]->setText(candidate.raw("fsubcode"));
    text[9]->setText(candidate.raw("femail"));
    text[10]->setText(candidate.raw("fmobile"));
    text[12]->setText(candidate.raw("femails"));
    text[13]->setText(candidate.raw("fmobiles"));
    ShowCandidatePhoto(imgstph, candidate.raw("photo_path"));
    spread->setFocus();
    instruments->showInstruments(fees);
}

void FrmRegister::cmd_Click(int index)
{
    switch (index) {
    case 0: registerCandidate(); break;
    case 1: clearWindow(); break;
    case 2: viewForm(); break;
    case 3: resetRegistration(); break;
    default: break;
    }
}

void FrmRegister::registerCandidate()
{
    QScopedValueRollback busy(m_busy, true);
    // Either id is enough; only both empty is refused.
    if (text[0]->text().trimmed().isEmpty() && text[1]->text().trimmed().isEmpty()) {
        Msg::warn(RegisterText::EnterIdsToRegister);
        text[0]->setFocus();
        return;
    }
    RegisterRequest request;
    request.key = {text[0]->text(), text[1]->text()};
    request.fromRank = FromRank;
    request.toRank = ToRank;
    request.flag = chk[0]->isChecked();
    // A flagged registration skips the instruments. A problem in them puts the cursor on the
    // offending cell, column first.
    if (!request.flag) {
        InstrumentRead read = instruments->read();
        if (read.problem) {
            Msg::warn(read.problem->message);
            spread->setFocus();
            spread->setActiveCell(read.problem->col, read.problem->row);
            return;
        }
        request.instruments = std::move(read.rows);
    }

    RegisterOutcome outcome;
    // The second callback refocuses the application box; the third asks RegistrationLanded, with
    // the same request and outcome, whether the registration is in the database.
    const bool ok = ReconnectRetry([&] { outcome = RegisterCandidate(Db(), request); },
                                   [this] { text[0]->setFocus(); },
                                   [&] { return RegistrationLanded(Db(), request, outcome); });
    if (!ok)
        return;
    switch (outcome.kind) {
    case RegisterOutcome::Kind::NotFound:
        // The window keeps what it shows.
        Msg::info(RegisterText::NotFound, RegisterText::NotFoundTitle);
        text[0]->setFocus();
        return;
    case RegisterOutcome::Kind::Refused:
        Msg::warn(outcome.message);
        break;
    // Flagged gets no message but is still cleared.
    case RegisterOutcome::Kind::Flagged:
        break;
    case RegisterOutcome::Kind::Registered:
        Msg::info(RegisterText::Completed);
        break;
    }
    Clear_Form(this);
    text[0]->setFocus();
}

void FrmRegister::clearWindow()
{
    Clear_Form(this);
    setStatus({});
    imgstph->clearPicture();
    text[0]->setFocus();
}

void FrmRegister::viewForm()
{
    // Gen_Report_Data "preview": the registration form of the key in the id boxes, as
    // typed; it reports by itself when it finds no candidate.
    QScopedValueRollback busy(m_busy, true);
    RegistrationFormDocument form;
    form.setNotFoundFocus([this] { text[0]->setFocus(); });
    // The key is passed as typed, without a lookup first.
    form.generate(QStringLiteral("preview"), {text[0]->text(), text[1]->text()});
}

void FrmRegister::resetRegistration()
{
    QScopedValueRollback busy(m_busy, true);
    // No is the default answer, so Enter does not reset.
    if (!Msg::ask(RegisterText::ConfirmReset, Msg::Icon::Question, Msg::Answer::No))
        return;
    const CandidateKey key{text[0]->text(), text[1]->text()};
    // Starts as NothingToReset. The third callback sets Reset when ResetLanded finds the
    // registration gone.
    ResetOutcome outcome = ResetOutcome::NothingToReset;
    const bool ok = ReconnectRetry([&] { outcome = ResetRegistration(Db(), key); },
                                   [this] { text[0]->setFocus(); },
                                   [&] {
                                       const bool gone = ResetLanded(Db(), key);
                                       if (gone)
                                           outcome = ResetOutcome::Reset;
                                       return gone;
                                   });
    if (!ok)
        return;
    // Both outcomes clear the window afterwards.
    Msg::info(outcome == ResetOutcome::Reset ? RegisterText::ResetDone : RegisterText::NothingReset);
    Clear_Form(this);
    text[0]->setFocus();
}
