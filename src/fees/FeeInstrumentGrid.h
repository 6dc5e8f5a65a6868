#pragma once
#include "desk/InstrumentGrid.h"
#include <QObject>

class QLineEdit;
class SpreadGrid;

// The fee desk's instrument grid: the shared instrument cells under the fee desk's
// headers, with the running Total and Refund. The Total adds the amounts of the rows
// from row 1 down to the first row without an instrument type; the Refund is what the
// Total exceeds the payable amount by, else 0.
class FeeInstrumentGrid : public QObject {
    Q_OBJECT
public:
    FeeInstrumentGrid(SpreadGrid *grid, QLineEdit *payable, QLineEdit *total, QLineEdit *refund);

    InstrumentGrid *cells() const { return m_cells; }

    double total() const;
    // Writes the Total and Refund boxes.
    void showTotals();

    // The rows to store, checked: those the Total counts, nothing with data below a
    // row without a type, then the shared checks (complete rows, known types, positive
    // amounts, no number twice).
    InstrumentRead read() const;

private:
    SpreadGrid *m_grid;
    InstrumentGrid *m_cells;
    QLineEdit *m_payable, *m_total, *m_refund;
};
