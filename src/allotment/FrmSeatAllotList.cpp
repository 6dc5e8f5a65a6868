/*
 * Sets up the shared pending-list window for seat allotment and gives it its query, its row
 * decoration and its button handling. The design fixes the caption, the client size in twips, the
 * column widths and two button columns, Hold and Select. listQuery lists registered, verified,
 * unsuspended candidates with no allotment date in a rank range, and leaves out held ones unless
 * AdminOverride holds. A Hold press lists the rows again only when its caption changed, and Select
 * hands the row to the frmseatallot desk.
 */
#include "allotment/FrmSeatAllotList.h"
#include "candidate/LiveRow.h"
#include "common/AdminOverride.h"
#include "desk/HoldToggle.h"
#include "desk/PendingListHandOff.h"
#include "platform/grid/SpreadGrid.h"

namespace {

PendingListDesign allotmentDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmseatallotlist");
    d.caption = QStringLiteral("Seat Allotment Pending . . .");
    d.clientTwips = {16035, 7935};
    d.rangeTyped = false;
    d.command = QStringLiteral("&Refresh");
    d.rowNumberWidth = 9.0;
    d.widths = {13.62, 13.0, 20.25, 19.87, 18.12, 8.87};
    d.buttons = {{QStringLiteral("Hold"), 7.12, HoldToggle::HoldCaption, Qt::black, QColor()},
                 {QStringLiteral("Select"), 13.0, QStringLiteral("Allot Seat"), Qt::black, QColor(192, 192, 192)}};
    d.empty = PendingListDesign::Empty::ClearGrid;
    d.errors = PendingListDesign::Errors::Report;
    return d;
}

// Only a registered, verified candidate without a seat is put on or taken off hold here.
const QString HoldGuard =
    QStringLiteral(" and ifnull(fregister,'') = 'T' and ifnull(fverify,'') = 'T' and ifnull(fcollcode,'') = ''");

} // namespace

FrmSeatAllotList::FrmSeatAllotList(QWidget *parent) : PendingList(allotmentDesign(), parent) {}

// Each activation lists the rows again and then puts the focus on the first row's Select button.
void FrmSeatAllotList::activated()
{
    refresh();
    focusFirstRow(SelectCol);
}

PendingQuery FrmSeatAllotList::listQuery(const QString &fromRank, const QString &toRank) const
{
    DbParams params;
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.fmotname, s.ffatname, s.fcatcode, s.fsuspend, s.fhold"
        " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''"
        " and ifnull(a.fregdate,'') <> '' and ifnull(a.fverifydate,'') <> '' and ifnull(s.fsuspend,'') <> 'T'");
    // LiveRowConditions appends its parameters to params before the rank pair, so the placeholders
    // are filled in the order they appear in the SQL.
    sql += LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
    sql += QStringLiteral(" and a.frank between ? and ?");
    params << fromRank << toRank;
    // Held candidates are listed for the administrator alone.
    if (!AdminOverride())
        sql += QStringLiteral(" and ifnull(s.fhold,'') <> 'T'");
    // A null allotment date keeps allotted candidates off the list; rank order, then the
    // registration code, keeps ties in a fixed order.
    sql += QStringLiteral(" and a.fallotdate is null order by s.frank, a.fregcode");
    return {sql, params};
}

void FrmSeatAllotList::decorateRow(int row, const ResultSet &record)
{
    // The stored hold flag sets the row's Hold or Reset caption.
    HoldToggle::showState(spread, row, record.raw(QStringLiteral("fhold")));
}

// The one empty row left shows no earlier candidate's hold state.
void FrmSeatAllotList::afterEmpty() { HoldToggle::showState(spread, 1, QString()); }

void FrmSeatAllotList::buttonPressed(int col, int row)
{
    if (col == HoldCol) {
        // The caption before the press is kept so a press that changed nothing stored causes no
        // refresh.
        const QString before = spread->buttonText(HoldCol, row);
        HoldToggle::press(spread, row, HoldGuard);
        // The caption moved only with the stored state: list what is stored now.
        if (spread->buttonText(HoldCol, row) != before)
            refresh();
    } else if (col == SelectCol) {
        // Passes the row's candidate to the allotment desk, which reads him from its tag.
        PendingListHandOff(spread, row, QStringLiteral("frmseatallot"));
    }
}
