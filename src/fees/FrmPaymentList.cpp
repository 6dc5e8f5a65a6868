/*
 * Fills the PendingList design for the fee-pending list: its column widths, one grey "Pay Now"
 * button column, refresh without a typed rank range, and FeePendingQuery as the listing query.
 * Each activation refreshes the list and puts the active cell on the first row's button. A press
 * on a row that names a candidate passes that row to the "frmpayment" window through
 * PendingListHandOff.
 */
#include "fees/FrmPaymentList.h"
#include "fees/FeeQueries.h"
#include "fees/FeeText.h"
#include "desk/PendingListHandOff.h"
#include "platform/grid/SpreadGrid.h"

namespace {

PendingListDesign paymentDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmpaymentlist");
    d.caption = FeeText::ListCaption;
    d.rangeTyped = false;
    d.command = QStringLiteral("&Refresh");
    d.rowNumberWidth = 9.0;
    d.widths = {13.62, 13.0, 20.25, 19.87, 18.12, 8.0};
    d.buttons = {{QStringLiteral("Select"), 12.0, QStringLiteral("Pay Now"), Qt::black, QColor(192, 192, 192)}};
    d.empty = PendingListDesign::Empty::ClearGrid;
    d.errors = PendingListDesign::Errors::Report;
    return d;
}

} // namespace

FrmPaymentList::FrmPaymentList(QWidget *parent) : PendingList(paymentDesign(), parent) {}

void FrmPaymentList::activated()
{
    refresh();
    focusFirstRow(SelectCol);
}

PendingQuery FrmPaymentList::listQuery(const QString &fromRank, const QString &toRank) const
{
    return FeePendingQuery(fromRank, toRank);
}

void FrmPaymentList::buttonPressed(int col, int row)
{
    // The design has only one button column, so presses anywhere else do nothing.
    if (col != SelectCol)
        return;
    // The empty row left by an empty list names nobody.
    if (spread->text(ColExamRegNo, row).trimmed().isEmpty() && spread->text(ColAppNo, row).trimmed().isEmpty())
        return;
    PendingListHandOff(spread, row, QStringLiteral("frmpayment"));
}
