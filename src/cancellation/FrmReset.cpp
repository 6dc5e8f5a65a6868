/*
 * Sets up the "Reset Suspend" list on PendingList: resetDesign supplies the caption, the typed
 * rank range, the Refresh command, the column widths and one "Reset" button column, and listQuery
 * supplies the SQL with the centre, the course and the range. activated refreshes and focuses the
 * first row's Reset cell; buttonPressed lifts one candidate's suspension after confirmation and
 * rebuilds the list.
 */
#include "cancellation/FrmReset.h"
#include "cancellation/CancelText.h"
#include "cancellation/CancelWrites.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"

namespace {

PendingListDesign resetDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmreset");
    d.caption = QStringLiteral("Reset Suspend . . .");
    d.rangeTyped = true;
    d.command = QStringLiteral("&Refresh");
    // One width for each of the six selected columns, in select order; the button column's width
    // is given with the button.
    d.widths = {13.62, 13.0, 20.25, 19.87, 18.12, 8.0};
    d.buttons = {{QStringLiteral("Select"), 17.25, QStringLiteral("Reset"), Qt::black, QColor()}};
    d.empty = PendingListDesign::Empty::MessageAndClear;
    d.errors = PendingListDesign::Errors::Report;
    d.skipTags = {};
    return d;
}

} // namespace

FrmReset::FrmReset(QWidget *parent) : PendingList(resetDesign(), parent) {}

void FrmReset::activated()
{
    refresh();
    focusFirstRow(ResetCol);
}

PendingQuery FrmReset::listQuery(const QString &fromRank, const QString &toRank) const
{
    // One row per closed registration: a candidate closed twice is listed twice.
    return {QStringLiteral(
                "Select s.app_no, s.fexamregno, s.fname, s.fmotname, s.ffatname, s.frank"
                " from student s, mascategory c, seatallot a where s.fcatcode = c.fcategory"
                " and s.app_no = a.fappno and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> ''"
                " and ifnull(s.fexamregno,'') <> '' and ifnull(a.fregdate,'') <> ''"
                " and ifnull(a.fverifydate,'') <> '' and ifnull(s.fsuspend,'') = 'T'"
                " and ifnull(a.fcanceldate,'') <> '' and a.fregplace = ? and a.fmainsub = ?"
                " and a.frank between ? and ? order by frank"),
            {Run().CentreName, Run().SubjectCode, fromRank, toRank}};
}

void FrmReset::buttonPressed(int col, int row)
{
    if (col != ResetCol)
        return;
    // The keys are read trimmed from the grid row.
    const CandidateKey key{spread->text(ColAppNo, row).trimmed(), spread->text(ColExamRegNo, row).trimmed()};
    if (key.appNo.isEmpty() && key.examRegNo.isEmpty())
        return;   // the empty row of an empty list
    if (!Msg::ask(CancelText::ConfirmReset))
        return;
    // The list is rebuilt only when the write succeeds; on failure the rows stay as they were.
    if (ReconnectRetry([&] { LiftSuspension(Db(), key); }))
        buildList();
}
