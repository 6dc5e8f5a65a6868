/*
 * Lists the candidates waiting for document verification by giving PendingList a design and four
 * overrides. The design fixes the caption, column widths and the two button columns. listQuery
 * supplies the SQL for a rank range, and decorateRow and afterEmpty show each row's hold state.
 * buttonPressed sends Hold to HoldToggle with HoldGuard, and Select to the desk through
 * PendingListHandOff.
 */
#include "verification/FrmVerifyList.h"
#include "desk/HoldToggle.h"
#include "common/RunValues.h"
#include "candidate/LiveRow.h"
#include "desk/PendingListHandOff.h"

namespace {

PendingListDesign verificationDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmverifylist");
    d.caption = QStringLiteral("Document Verification . . .");
    d.clientTwips = {16035, 7935};
    d.rangeTyped = false;
    d.command = QStringLiteral("&Refresh");
    d.rowNumberWidth = 9.25;
    d.widths = {13.62, 13.0, 20.25, 19.87, 18.12, 8.0};
    // Hold is the first button column and Select the second, the order HoldCol and SelectCol
    // assume.
    d.buttons = {{QStringLiteral("Hold"), 6.87, HoldToggle::HoldCaption, Qt::black, QColor()},
                 {QStringLiteral("Select"), 13.62, QStringLiteral("Verify Now"), Qt::black, QColor()}};
    d.empty = PendingListDesign::Empty::ClearGrid;
    d.errors = PendingListDesign::Errors::Report;
    return d;
}

// Only a registered candidate not yet verified is put on or taken off hold here.
const QString HoldGuard = QStringLiteral(" and ifnull(fregister,'') = 'T' and ifnull(fverify,'') <> 'T'");

} // namespace

FrmVerifyList::FrmVerifyList(QWidget *parent) : PendingList(verificationDesign(), parent) {}

void FrmVerifyList::activated()
{
    refresh();
    focusFirstRow(SelectCol);
}

PendingQuery FrmVerifyList::listQuery(const QString &fromRank, const QString &toRank) const
{
    // Pending is decided by the registration row's verification date, not by the
    // student flag; held candidates are listed.
    DbParams params;
    // A row needs a rank, a DAVRO Id. and a registration date, with no verification date and no
    // suspension. The category join drops any student whose code is missing from mascategory.
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.photo_path,"
        " s.fsubcode, s.fhold"
        " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory and s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> ''"
        " and ifnull(a.fregdate,'') <> '' and ifnull(a.fverifydate,'') = '' and ifnull(s.fsuspend,'') <> 'T'");
    // LiveRowConditions adds its parameters first, so fromRank and toRank must be appended after
    // it to match the order of the placeholders.
    sql += LiveRowConditions(LiveRowFilter::All, params, QStringLiteral("a"));
    // between includes both ends of the rank range.
    sql += QStringLiteral(" and a.frank between ? and ? order by frank");
    params << fromRank << toRank;
    return {sql, params};
}

void FrmVerifyList::decorateRow(int row, const ResultSet &record)
{
    HoldToggle::showState(spread, row, record.raw(QStringLiteral("fhold")));
}

// The one empty row left shows no earlier candidate's hold state.
void FrmVerifyList::afterEmpty() { HoldToggle::showState(spread, 1, QString()); }

void FrmVerifyList::buttonPressed(int col, int row)
{
    // Clicks in any other column do nothing.
    if (col == HoldCol)
        HoldToggle::press(spread, row, HoldGuard);
    else if (col == SelectCol)
        PendingListHandOff(spread, row, QStringLiteral("frmverify"));
}
