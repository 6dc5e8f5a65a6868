/*
 * A read-only window showing the pending seats of one program of the run's course, college by
 * college. Each programmatic show centres it and fills the program, shift and category boxes.
 * Search then reads the grid for GM and the chosen category, with an optional college pattern, and
 * fills MSF through SeatGrid, the same code the allotment desk uses. Enter and Up on the program,
 * category and college boxes move focus along the strip, and a click on the grid highlights a
 * cell. Read errors are reported without reconnecting.
 */
#include "allotment/FrmSeatSearch.h"
#include "allotment/AllotQueries.h"
#include "allotment/AllotText.h"
#include "allotment/ProgramBoxes.h"
#include "allotment/SeatGrid.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FrmSeatSearch::FrmSeatSearch(QWidget *parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmseatsearch"));
    setWindowTitle(QStringLiteral("Search for Seats . . ."));
    // No minimise or maximise button; the fixed-size hint and setFixedSize keep the window's size.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Look::applyDeskLook(this);

    auto *frame = new QFrame(this);
    Look::setBackground(frame, Look::FrameGreen);
    auto *strip = new QWidget(frame);
    // Box 0 is the program, box 1 the shift, box 2 the category.
    for (int i = 0; i < 3; ++i) {
        cmb[i] = new QComboBox(strip);
        cmb[i]->setObjectName(QStringLiteral("cmb(%1)").arg(i));
        Look::setInputBackground(cmb[i]);
    }
    cmb[0]->setMinimumWidth(389);   // 5835 twips
    text5 = new QLineEdit(strip);
    text5->setObjectName(QStringLiteral("text(5)"));
    // The college pattern is at most ten characters.
    text5->setMaxLength(10);
    Look::setInputBackground(text5);
    UpperCaseTyping(text5);
    cmd0 = new QPushButton(QStringLiteral("&Search"), strip);
    cmd0->setObjectName(QStringLiteral("cmd(0)"));
    cmd0->setAutoDefault(true);   // Enter on the focused button presses it
    auto *g = new QGridLayout(strip);
    g->addWidget(new QLabel(QStringLiteral("Program"), strip), 0, 0);
    g->addWidget(cmb[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Shift"), strip), 0, 2);
    g->addWidget(cmb[1], 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Category"), strip), 0, 4);
    g->addWidget(cmb[2], 0, 5);
    g->addWidget(new QLabel(QStringLiteral("College"), strip), 1, 0);
    g->addWidget(text5, 1, 1);
    g->addWidget(cmd0, 1, 2);
    MSF = new FlexGrid(frame);
    MSF->setObjectName(QStringLiteral("MSF"));
    // Starts as a 2 by 2 grid until a search fills it.
    MSF->clearTo(2, 2);
    auto *fl = new QVBoxLayout(frame);
    fl->addWidget(strip);
    fl->addWidget(MSF, 1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(frame);
    setFixedSize(960, 586);   // 14400 x 8790 twips

    // Tab runs program, shift, category, college, Search, grid; the shift box is hidden by
    // FillShiftBox, so Tab passes over it.
    setTabOrder(cmb[0], cmb[1]);
    setTabOrder(cmb[1], cmb[2]);
    setTabOrder(cmb[2], text5);
    setTabOrder(text5, cmd0);
    setTabOrder(cmd0, MSF);
    EscCloses(this);
    // Only these three boxes are filtered; eventFilter gives them Enter and Up moves.
    for (QWidget *w : {static_cast<QWidget *>(cmb[0]), static_cast<QWidget *>(cmb[2]), static_cast<QWidget *>(text5)})
        w->installEventFilter(this);
    connect(cmd0, &QPushButton::clicked, this, &FrmSeatSearch::search);
    connect(MSF, &QTableWidget::cellClicked, this, [this](int row, int col) { SeatGrid::highlight(MSF, row, col); });
}

void FrmSeatSearch::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred on the screen, not in the main window.
    if (QScreen *s = screen()) {
        const QRect area = s->geometry();
        // For example, a 960 by 586 window on a 1920 by 1080 screen moves to 480, 247.
        move(area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
    // Each opening is a fresh window: its boxes are filled as it comes up (a message
    // box closing over it is no new activation).
    if (!event->spontaneous())
        activated();
}

void FrmSeatSearch::activated()
{
    // A failing read is reported; the boxes keep what they hold.
    ReportErrors([this] { fillBoxes(); });
}

// An empty program list stops at once, leaving shift and category as they were; an empty category
// list gives the same message after program and shift are filled.
void FrmSeatSearch::fillBoxes()
{
    ResultSet programs = ReadPrograms(Db(), Run().SubjectCode);
    if (programs.isEmpty()) {
        Msg::info(AllotText::SubjectError, AllotText::Caution);
        cmb[0]->setFocus();
        return;
    }
    FillProgramBox(cmb[0], programs);
    FillShiftBox(cmb[1]);
    ResultSet categories = ReadSearchCategories(Db());
    if (categories.isEmpty()) {
        Msg::info(AllotText::SubjectError, AllotText::Caution);
        cmb[0]->setFocus();
        return;
    }
    cmb[2]->clear();
    for (categories.moveFirst(); !categories.eof(); categories.moveNext())
        cmb[2]->addItem(categories.text("fcategory"));
    // No category is chosen until the user picks one.
    cmb[2]->setCurrentIndex(-1);
    cmb[0]->setFocus();
}

// Unlike the desk, the course comes from the run values and the category from the box, and no SC
// column is added.
void FrmSeatSearch::search()
{
    SeatGridFilter filter;
    filter.course = Run().SubjectCode;
    filter.program = cmb[0]->currentData().toString();
    filter.shift = cmb[1]->currentText().trimmed();
    filter.collegePattern = text5->text();
    // With category X chosen the list is GM and X; with none chosen it is GM and an empty string.
    filter.categories = {QStringLiteral("GM"), cmb[2]->currentText().trimmed()};
    // No reconnection here: a lost link is reported like any other error.
    ReportErrors([&] {
        ResultSet rs = ReadSeatGrid(Db(), filter);
        if (rs.isEmpty()) {
            Msg::info(AllotText::SeatMatrixError, AllotText::Caution);
            cmb[0]->setFocus();
            return;
        }
        SeatGrid::fill(MSF, rs);
        MSF->setFocus();
    });
}

// Enter moves program to category, category to college, and college to Search; Up moves category
// to program and college to category. A move consumes the key; any other key, widget or event goes
// to the base filter.
bool FrmSeatSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *k = static_cast<QKeyEvent *>(event);
    QWidget *to = nullptr;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        to = watched == cmb[0] ? static_cast<QWidget *>(cmb[2])
             : watched == cmb[2] ? static_cast<QWidget *>(text5)
             : watched == text5  ? static_cast<QWidget *>(cmd0)
                                 : nullptr;
    } else if (k->key() == Qt::Key_Up) {
        to = watched == cmb[2] ? static_cast<QWidget *>(cmb[0]) : watched == text5 ? static_cast<QWidget *>(cmb[2]) : nullptr;
    }
    if (!to)
        return QWidget::eventFilter(watched, event);
    // TabFocusReason gives the widget focus as if it had been tabbed to.
    to->setFocus(Qt::TabFocusReason);
    return true;
}
