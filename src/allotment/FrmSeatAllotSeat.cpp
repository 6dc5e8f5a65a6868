// The allotment desk from the merit-queue wait to the allotment: the seat grid, the
// choice of a cell, the confirmation panel and the allotment itself.
#include "allotment/AllotText.h"
#include "allotment/AllotWrites.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/FrmWait.h"
#include "allotment/SeatGrid.h"
#include "common/ClearForm.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A fee as a plain number: no grouping, no trailing zeros.
QString plainNumber(const QString &text) { return QString::number(SeatGrid::cellNumber(text), 'g', 15); }

} // namespace

// Runs the merit-queue wait for the candidate on show and, once the wait ends without an abort,
// reads his seat grid; m_busy is true for the whole call.
void FrmSeatAllot::startWait()
{
    // The rollback restores m_busy on every way out, the early return after an abort included.
    QScopedValueRollback busy(m_busy, true);
    // Padding of n spaces; the confirmation lines use 200 or 500 of them to set the code that
    // follows well apart from the text before it.
    SetTag(this, QString());   // a pending hand-off is used up
    clearChoice();
    // The candidate is frozen here: what the key boxes say later cannot change him.
    const Candidate waiting = m_shown;
    {
        // FrmWait is given this desk so that its Exit can write the abort marker into this
        // window's tag. The "*"-joined tag is split again by FrmWait::poll, which builds the key
        // it compares with the queue head from pieces 2 and 3.
        FrmWait wait(this);
        SetTag(&wait, waiting.rank + QLatin1Char('*') + waiting.course + QLatin1Char('*') +
                          waiting.key.examRegNo + QLatin1Char('*') + waiting.key.appNo);
        // exec blocks in its own event loop until the wait closes; the scope destroys the dialog
        // before the tag is read.
        wait.exec();
    }
    // FrmWait's Exit writes Abort into this tag; a release leaves it as it was cleared before the
    // wait.
    if (Tag(this) == AllotText::Abort) {
        clearForNextCandidate();
        // Cleared so that a later check does not see this stale abort.
        SetTag(this, QString());
        return;
    }
    // From here on m_released is the candidate being served: buildGrid reads his category and
    // scholarship, and allot sends his key.
    m_released = waiting;
    // A lost link reruns the lookup: the candidate then goes through the wait again.
    bool rerun = false;
    // The first run of the body builds the grid; any later run finds rerun set and repeats the
    // lookup from the two key boxes instead.
    ReconnectRetry([&] {
        if (rerun) {
            clearChoice();
            runLookup({text[0]->text(), text[1]->text()});
            return;
        }
        rerun = true;
        buildGrid();
    });
}

// Reads and shows the seats open to the released candidate, filtered by the desk's course,
// program, shift and college pattern. An empty read forgets him, reports the error and returns
// false.
bool FrmSeatAllot::buildGrid()
{
    SeatGridFilter filter;
    filter.course = text[11]->text();
    filter.program = cmb[0]->currentData().toString();
    filter.shift = cmb[1]->currentText().trimmed();
    filter.collegePattern = text[5]->text();
    // For a candidate of category C who holds a scholarship, the list is GM, C and SC.
    filter.categories = {QStringLiteral("GM"), m_released.category};
    if (m_released.scholarship)
        filter.categories << QStringLiteral("SC");
    ResultSet rs = ReadSeatGrid(Db(), filter);
    if (rs.isEmpty()) {
        m_released = {};
        Msg::info(AllotText::SeatMatrixError, AllotText::Caution);
        text[0]->setFocus();
        return false;
    }
    // Program and shift are kept because the boxes may change after the read; gridDoubleClicked
    // builds its cell from these values.
    m_gridProgram = filter.program;
    m_gridShift = filter.shift;
    SeatGrid::fill(MSF, rs);
    MSF->setFocus();
    return true;
}

// SeatGrid::highlight whitens the body, then marks the row's code, its name and the clicked cell
// in yellow.
void FrmSeatAllot::gridClicked(int row, int col) { SeatGrid::highlight(MSF, row, col); }

// Only a seat cell with a positive count, and the leftmost such cell in its row, is accepted. Its
// offer is then read and the confirmation panel is filled.
void FrmSeatAllot::gridDoubleClicked(int row, int col)
{
    // Row 0 holds the headings, and the columns before FirstSeatCol hold the code and the name.
    if (row < 1 || col < SeatGrid::FirstSeatCol || SeatGrid::cellNumber(MSF->textMatrix(row, col)) <= 0) {
        Msg::warn(AllotText::InvalidSelection);
        return;
    }
    // With counts 0, 3, 2 along a row, only the cell holding 3 can be chosen.
    if (!SeatGrid::leftmostAvailable(MSF, row, col)) {
        Msg::warn(AllotText::InvalidSelection);
        MSF->setFocus();
        return;
    }
    SeatCell cell;
    cell.course = text[11]->text();
    cell.program = m_gridProgram;
    // Column 0 holds the college code that fill put there.
    cell.college = MSF->textMatrix(row, 0);
    // A heading such as "GMG" gives category "GM" and reserve "G".
    cell.category = SeatGrid::categoryOf(MSF, col);
    cell.reserve = SeatGrid::reserveOf(MSF, col);
    cell.shift = m_gridShift;
    // No reconnection here: a lost link is reported like any other error.
    ReportErrors([&] {
        ResultSet rs = ReadSeatOffer(Db(), cell);
        if (rs.isEmpty()) {
            Msg::info(AllotText::NoSeats, AllotText::Caution);
            return;
        }
        lblfinal[0]->setText(QStringLiteral("Program : ") + text[11]->text() + blanks(200) + cell.program);
        lblfinal[1]->setText(QStringLiteral("College : ") + rs.raw("fcollname") + QStringLiteral(", ") +
                             rs.raw("ftown") + blanks(500) + rs.raw("fcollcode"));
        lblfinal[2]->setText(QStringLiteral("Category : ") + cell.category + blanks(200) + cell.category);
        lblfinal[3]->setText(QStringLiteral("Reservation : General") + blanks(200) + cell.reserve);
        lblfinal[4]->setText(QStringLiteral("Course : ") + rs.raw("fsubname") + blanks(200) + cell.program);
        lblfinal[5]->setText(QStringLiteral("Fee : ") + plainNumber(rs.text("fcollfee")));
        // The choice is stored only after an offer was found, so an empty or failing read keeps
        // the previous m_choice.
        m_choice = cell;
        openPanel();
        cmd[0]->setEnabled(true);
    });
}

// Asks for confirmation, then writes the allotment of m_released to m_choice from this run's
// station; the outcome decides what the desk keeps.
void FrmSeatAllot::allot()
{
    // One of the two ids is enough; only two blanks are refused.
    if (text[0]->text().trimmed().isEmpty() && text[1]->text().trimmed().isEmpty()) {
        Msg::warn(AllotText::EnterIdsToAllot);
        text[0]->setFocus();
        return;
    }
    // Declining closes the panel but keeps the grid and m_choice, so another cell can be picked.
    if (!Msg::ask(AllotText::Confirm)) {
        for (int i = 0; i < 4; ++i)
            lblfinal[i]->clear();
        closePanel();
        MSF->setFocus();
        return;
    }
    // Disabled before the write; only a later double-click that finds an offer enables it again.
    cmd[0]->setEnabled(false);
    AllotRequest request;
    request.key = m_released.key;
    request.program = m_choice.program;
    request.college = m_choice.college;
    request.category = m_choice.category;
    request.reserve = m_choice.reserve;
    request.shift = m_choice.shift;
    request.station = AllotStation::ofRun();

    AllotOutcome outcome;
    // drawn goes to AllotSeat by pointer and then to AllotmentLanded, and becomes the outcome's
    // third field if the allotment is found in place.
    QString drawn;
    const bool ran = ReconnectRetry([&] { outcome = AllotSeat(Db(), request, &drawn); }, {},
                                    [&] {
                                        // COMMIT lost its link: did this allotment land?
                                        if (!AllotmentLanded(Db(), request, drawn))
                                            return false;
                                        outcome = {AllotOutcome::Kind::Allotted, AllotText::Completed, drawn};
                                        return true;
                                    });
    // When ReconnectRetry reports that the work did not run, the desk is left as it is.
    if (!ran)
        return;
    switch (outcome.kind) {
    case AllotOutcome::Kind::Allotted:
        Msg::info(AllotText::Completed);
        closePanel();
        clearForNextCandidate();
        break;
    case AllotOutcome::Kind::NumberTaken:
    case AllotOutcome::Kind::NoSeat:
        // The candidate, the grid and the open panel stay; "&Allot" stays disabled.
        Msg::show(outcome.message, Msg::Icon::Critical);
        break;
    // The candidate, the grid and the panel all stay.
    case AllotOutcome::Kind::ReleaseFailed:
        Msg::warn(outcome.message);
        break;
    // He cannot be allotted, so the desk moves on to the next candidate.
    case AllotOutcome::Kind::NotEligible:
        Msg::warn(outcome.message);
        clearForNextCandidate();
        break;
    }
}

// Drops the choice: closes the panel, empties m_choice, clears the grid and puts focus on the
// program box.
void FrmSeatAllot::cancelChoice()
{
    closePanel();
    m_choice = {};
    SeatGrid::reset(MSF);
    cmb[0]->setFocus();
}
