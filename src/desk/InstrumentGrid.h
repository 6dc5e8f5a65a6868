#pragma once
#include "common/ResultSet.h"
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class SpreadGrid;

// One instrument row, read for storing: the cells trimmed, the date as yyyy-mm-dd.
struct Instrument {
    int row = 0;
    QString type, number, date, bank;
    double amount = 0;   // the cell's numeric value: "2500", "2500.00" and "2500.5" all count
};

// Why the instruments cannot be stored, and the cell to put the cursor in.
struct InstrumentProblem {
    int col = 1, row = 1;
    QString message;
};

struct InstrumentRead {
    std::vector<Instrument> rows;              // the filled rows, empty ones left out
    std::optional<InstrumentProblem> problem;
};

// How a desk shows the grid: column headers and widths, and the height of the rows
// that show stored instruments. The defaults are the registration desk's.
struct InstrumentGridDesign {
    std::array<QString, 5> headers{QStringLiteral("Type"), QStringLiteral("Instr. No."),
                                   QStringLiteral("Instr. Date"), QStringLiteral("Bank Name"),
                                   QStringLiteral("Amount")};
    std::array<double, 5> widths{7.25, 12.87, 14.37, 41, 12};
    double shownRowHeight = 16;
    // Say why a typed date or an amount is refused: an invalid date as its cell is
    // left, an amount not above zero as such (the fee desk). Without it a refused date
    // leaves the cell silently and such an amount counts as a missing detail.
    bool explainRefusals = false;
};

// The fee-instrument grid of the registration and fee desks: DD, cheque and UPI
// instruments, one per row, checked as the cursor leaves their cells.
class InstrumentGrid : public QObject {
    Q_OBJECT
public:
    enum Column { Type = 1, Number = 2, Date = 3, Bank = 4, Amount = 5 };
    static constexpr int ShownRows = 5;

    static inline const QString TypeMessage =
        QStringLiteral("Invalid Instr. Type!!. Enter D for DD, Q for Cheque, U for UPI");
    static inline const QString DuplicateMessage = QStringLiteral("This DD no. already exist!!");
    static inline const QString InvalidCodeMessage = QStringLiteral("Invalid Code");
    static inline const QString MandatoryMessage = QStringLiteral("Instrument details are mandatory!!");
    static inline const QString InvalidDateMessage = QStringLiteral("Invalid Instr. Date!!");
    static inline const QString AmountMessage = QStringLiteral("Amount must be above zero!!");
    static QString IncompleteRowMessage(int row);

    // Lays out the grid's five typed columns with one empty row and takes over its
    // cell-leaving checks.
    explicit InstrumentGrid(SpreadGrid *grid, const InstrumentGridDesign &design = {});

    SpreadGrid *grid() const { return m_grid; }

    // Where the focus goes when an empty Type cell ends the entry.
    void setEntryEnds(std::function<void()> entryEnds) { m_entryEnds = std::move(entryEnds); }

    // Shows a candidate's stored instruments (studfee rows in their order): five rows,
    // more when he has more instruments, so none is lost when they are stored again.
    void showInstruments(ResultSet &studfee);

    // Every filled row up to the last one, checked as a whole: complete (type,
    // number, date, bank, amount), an amount above zero, a known type, no number twice.
    InstrumentRead read() const;

    // The checks of the cell being left, run before the cursor moves. True when a
    // type, a number or a typed date was refused and the cursor put back on it.
    bool leaveCell(int col, int row, int newCol, int newRow);

signals:
    // After the checks of every cell the cursor leaves.
    void cellChecked(bool refused);

private:
    void sendBack(int col, int row, const QString &message);
    bool leaveType(int row);
    bool leaveNumber(int row);
    void leaveBank(int row);

    SpreadGrid *m_grid;
    double m_shownRowHeight;
    std::function<void()> m_entryEnds;
    bool m_explainRefusals;
    int m_refusedDateRow = 0;   // the row whose typed date the cell refused; 0: none
};

// D (demand draft), Q (cheque) or U (UPI).
bool IsInstrumentType(const QString &type);
