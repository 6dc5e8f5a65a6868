#include "desk/InstrumentGrid.h"
#include "desk/BankCodes.h"
#include "common/ClearSpread.h"
#include "common/ColumnWidths.h"
#include "common/DateCheck.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowLook.h"
#include "platform/grid/SpreadGrid.h"
#include <QDate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString GridDateFormat = QStringLiteral("dd/MM/yyyy");

QString cell(const SpreadGrid *grid, int col, int row) { return grid->text(col, row).trimmed(); }

// The numeric value of an amount cell; 0 when it holds no number. An amount read back
// from a DECIMAL column ("2500.00") is as good as one typed ("2500").
double amountOf(const QString &text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(n) ? n : 0;
}

// The width a heading needs on one line of the header, in pixels: its text, the
// margins the style keeps at either side of a section's label, and its border.
int headingNeed(const SpreadGrid *grid, const QString &heading)
{
    const QHeaderView *header = grid->horizontalHeader();
    const double text = QFontMetricsF(header->font()).horizontalAdvance(heading);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return int(std::ceil(text)) + 2 * margin + 2;
}

// Headings are read whole: a column narrower than its heading ("str. Ty") is widened
// to it, the bank column giving up as much, so that the grid keeps its width.
void fitHeadings(SpreadGrid *grid)
{
    for (int c = InstrumentGrid::Type; c <= InstrumentGrid::Amount; ++c) {
        if (c == InstrumentGrid::Bank)
            continue;
        const int shown = grid->columnWidth(c - 1);
        const int need = headingNeed(grid, grid->columnHeader(c));
        if (shown <= 0 || need <= shown)
            continue;
        const double wider = (need - shown) * grid->colWidth(c) / shown;   // in the grid's characters
        grid->setColWidth(c, grid->colWidth(c) + wider);
        grid->setColWidth(InstrumentGrid::Bank, grid->colWidth(InstrumentGrid::Bank) - wider);
    }
}

// The bank cell is stored as typed or as the name looked up; a code, "-" and a name
// also adds the name (from the 5th character) to the bank list.
int bankCellWidth()
{
    int width = ColumnWidths::limit(QStringLiteral("studfee"), QStringLiteral("fddbank"), 100);
    const int listed = ColumnWidths::limit(QStringLiteral("masbank"), QStringLiteral("fbankname"));
    if (listed > 0)
        width = std::min(width, listed + 4);
    return width;
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

bool IsInstrumentType(const QString &type)
{
    return type == QLatin1String("D") || type == QLatin1String("Q") || type == QLatin1String("U");
}

QString InstrumentGrid::IncompleteRowMessage(int row)
{
    return QStringLiteral("Instrument details of row %1 are incomplete!!").arg(row);
}

InstrumentGrid::InstrumentGrid(SpreadGrid *grid, const InstrumentGridDesign &design)
    : QObject(grid), m_grid(grid), m_shownRowHeight(design.shownRowHeight),
      m_explainRefusals(design.explainRefusals)
{
    grid->setMaxCols(5);
    grid->setTextColumn(Type, 1, SpreadColumn::CharSet::Any, SpreadColumn::Case::Upper);
    grid->setTextColumn(Number, ColumnWidths::limit(QStringLiteral("studfee"), QStringLiteral("fddno"), 6),
                        SpreadColumn::CharSet::Digits);
    grid->setDateColumn(Date, GridDateFormat, QDate(1990, 1, 1), QDate(2100, 12, 31));
    grid->setTextColumn(Bank, bankCellWidth());
    grid->setIntegerColumn(Amount, -999999, 999999);
    for (int c = Type; c <= Amount; ++c) {
        grid->setColumnHeader(c, design.headers[c - 1]);
        grid->setColWidth(c, design.widths[c - 1]);
    }
    fitHeadings(grid);
    grid->setMaxRows(1);
    // A date that is no date leaves the cell as it was; the operator hears why as he
    // leaves it.
    connect(grid, &SpreadGrid::EntryRefused, this, [this](int col, int row, const QString &) {
        if (col == Date && m_explainRefusals)
            m_refusedDateRow = row;
    });
    connect(grid, &SpreadGrid::LeaveCell, this, [this](int col, int row, int newCol, int newRow, bool &) {
        emit cellChecked(leaveCell(col, row, newCol, newRow));
    });
}

void InstrumentGrid::showInstruments(ResultSet &studfee)
{
    Clear_Spread(m_grid);
    m_grid->setMaxRows(std::max(ShownRows, studfee.rowCount()));
    int row = 0;
    for (studfee.moveFirst(); !studfee.eof(); studfee.moveNext()) {
        ++row;
        m_grid->setText(Type, row, studfee.text("fddtype"));
        m_grid->setText(Number, row, studfee.text("fddno"));
        m_grid->setText(Date, row, SqlDateToDisplay(studfee.text("fdddate")));
        m_grid->setText(Bank, row, studfee.text("fddbank"));
        m_grid->setText(Amount, row, studfee.text("famount"));
    }
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        m_grid->setRowHeight(r, m_shownRowHeight);
    if (row == 0)
        m_grid->setActiveCell(Type, 1);
}

InstrumentRead InstrumentGrid::read() const
{
    InstrumentRead out;
    const int last = m_grid->dataRowCnt();
    if (last == 0) {
        out.problem = InstrumentProblem{Type, 1, MandatoryMessage};
        return out;
    }
    for (int r = 1; r <= last; ++r) {
        Instrument in;
        in.row = r;
        in.type = cell(m_grid, Type, r);
        in.number = cell(m_grid, Number, r);
        const QString shownDate = cell(m_grid, Date, r);
        in.bank = cell(m_grid, Bank, r);
        const QString amountText = cell(m_grid, Amount, r);
        in.amount = amountOf(amountText);
        if (r > 1 && in.type.isEmpty() && in.number.isEmpty() && shownDate.isEmpty() && in.bank.isEmpty()
            && amountText.isEmpty())
            continue;   // an empty row between instruments is not one
        const QDate date = QDate::fromString(shownDate, GridDateFormat);
        in.date = date.isValid() ? date.toString(Qt::ISODate) : QString();
        if (in.type.isEmpty() || in.number.isEmpty() || in.date.isEmpty() || in.bank.isEmpty()
            || !isNumber(amountText) || (!m_explainRefusals && in.amount <= 0)) {
            out.problem = InstrumentProblem{Type, r, r == 1 ? MandatoryMessage : IncompleteRowMessage(r)};
            return out;
        }
        if (in.amount <= 0) {
            out.problem = InstrumentProblem{Amount, r, AmountMessage};
            return out;
        }
        if (!IsInstrumentType(in.type)) {
            out.problem = InstrumentProblem{Type, r, TypeMessage};
            return out;
        }
        for (const Instrument &earlier : out.rows) {
            if (earlier.number == in.number) {
                out.problem = InstrumentProblem{Number, r, DuplicateMessage};
                return out;
            }
        }
        out.rows.push_back(in);
    }
    return out;
}

void InstrumentGrid::sendBack(int col, int row, const QString &message)
{
    Msg::warn(message);
    m_grid->setFocus();
    m_grid->setActiveCell(col, row);
}

bool InstrumentGrid::leaveCell(int col, int row, int, int newRow)
{
    const int refusedDateRow = std::exchange(m_refusedDateRow, 0);
    if (col == Date && row == refusedDateRow) {
        sendBack(Date, row, InvalidDateMessage);
        return true;
    }
    // Moving to an earlier row checks nothing.
    if (newRow < row)
        return false;
    switch (col) {
    case Type: return leaveType(row);
    case Number: return leaveNumber(row);
    case Bank: leaveBank(row); break;
    default: break;   // date and amount cells check their own typing
    }
    return false;
}

bool InstrumentGrid::leaveType(int row)
{
    const QString type = cell(m_grid, Type, row);
    if (type.isEmpty()) {
        // An empty type ends the list of instruments.
        if (m_entryEnds)
            m_entryEnds();
        return false;
    }
    if (IsInstrumentType(type))
        return false;
    sendBack(Type, row, TypeMessage);
    return true;
}

bool InstrumentGrid::leaveNumber(int row)
{
    const QString number = cell(m_grid, Number, row);
    if (number.isEmpty())
        return false;
    // Every filled row counts, also those below an empty one.
    const int last = m_grid->dataRowCnt();
    for (int r = 1; r <= last; ++r) {
        if (r != row && cell(m_grid, Number, r) == number) {
            sendBack(Number, row, DuplicateMessage);
            return true;
        }
    }
    if (row > 1) {
        // The row above's date and bank, only where nothing has been typed yet.
        for (int c : {int(Date), int(Bank)})
            if (cell(m_grid, c, row).isEmpty())
                m_grid->setText(c, row, m_grid->text(c, row - 1));
    }
    return false;
}

void InstrumentGrid::leaveBank(int row)
{
    const QString typed = m_grid->text(Bank, row);
    if (ParseBankCell(typed).kind == BankCellEntry::Kind::AsTyped)
        return;
    BankCellResult result;
    const bool ok = ReconnectRetry([&] { result = ResolveBankCell(Db(), typed); });
    if (!ok)
        return;   // the cell keeps what was typed
    if (result.outcome == BankCellResult::Outcome::Replaced) {
        m_grid->setText(Bank, row, result.text);
        if (!result.notice.isEmpty())
            Msg::warn(result.notice);
    }
    else if (result.outcome == BankCellResult::Outcome::InvalidCode)
        sendBack(Bank, row, InvalidCodeMessage);
}
