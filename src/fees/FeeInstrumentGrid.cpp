/*
 * Wraps the shared instrument cells in the fee desk's column design and keeps the Total and Refund
 * boxes current. Each cell check that is not refused recomputes both boxes from the grid and the
 * payable box. read first refuses data below the first row without a type, then hands over to the
 * shared cells' own checks.
 */
#include "fees/FeeInstrumentGrid.h"
#include "fees/FeeAmounts.h"
#include "fees/FeeText.h"
#include "platform/grid/SpreadGrid.h"
#include <QLineEdit>

namespace {

InstrumentGridDesign feeDesign()
{
    InstrumentGridDesign d;
    d.headers = {QStringLiteral("Instr. Type"), QStringLiteral("Instr. No."), QStringLiteral("Instr. Date"),
                 QStringLiteral("Bank Name"), QStringLiteral("Amount")};
    d.widths = {5.37, 13.5, 14.87, 51.75, 14.37};
    d.shownRowHeight = 18;
    d.explainRefusals = true;
    return d;
}

bool typeEmpty(const SpreadGrid *grid, int row)
{
    return grid->text(InstrumentGrid::Type, row).trimmed().isEmpty();
}

bool rowHoldsData(const SpreadGrid *grid, int row)
{
    for (int c = InstrumentGrid::Type; c <= InstrumentGrid::Amount; ++c)
        if (!grid->text(c, row).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

// The grid is this object's QObject parent, so the object is deleted with it.
FeeInstrumentGrid::FeeInstrumentGrid(SpreadGrid *grid, QLineEdit *payable, QLineEdit *total, QLineEdit *refund)
    : QObject(grid), m_grid(grid), m_cells(new InstrumentGrid(grid, feeDesign())), m_payable(payable),
      m_total(total), m_refund(refund)
{
    grid->setRowHeight(0, 27.32);
    grid->setRowHeight(1, 16.1);
    // A refused type or number leaves the Total as it stood.
    connect(m_cells, &InstrumentGrid::cellChecked, this, [this](bool refused) {
        if (!refused)
            showTotals();
    });
}

double FeeInstrumentGrid::total() const
{
    double sum = 0;
    const int last = m_grid->dataRowCnt();
    // Counting starts at row 1 and stops at the first blank type. With 20000 and 25000 in rows 1
    // and 2, a blank type in row 3 and 5000 in row 4, the Total is 45000.
    for (int r = 1; r <= last && !typeEmpty(m_grid, r); ++r)
        sum += AmountValue(m_grid->text(InstrumentGrid::Amount, r));
    return sum;
}

void FeeInstrumentGrid::showTotals()
{
    const double sum = total();
    const double payable = AmountValue(m_payable->text());
    m_total->setText(AmountText(sum));
    // A payable of 45000 and a Total of 45500 give a Refund of 500. A Total below the payable, or
    // within half a paisa of it, gives 0.
    m_refund->setText(AmountText(sum > payable && !SameAmount(sum, payable) ? sum - payable : 0));
}

InstrumentRead FeeInstrumentGrid::read() const
{
    const int last = m_grid->dataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (!typeEmpty(m_grid, r))
            continue;
        // Rows below the first one without a type would be stored but not counted.
        for (int below = r + 1; below <= last; ++below) {
            if (rowHoldsData(m_grid, below)) {
                InstrumentRead out;
                out.problem = InstrumentProblem{InstrumentGrid::Type, r, FeeText::RowBelowEmptyType(r)};
                return out;
            }
        }
        // Only the first row without a type is examined. The refusal points at that row's Type
        // cell, not at the row holding data.
        break;
    }
    return m_cells->read();
}
