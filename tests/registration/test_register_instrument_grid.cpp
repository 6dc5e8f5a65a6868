// The fee-instrument grid of the registration desk: cell rules, bank codes, reading.
#include "fixtures/RegisterDeskFixture.h"
#include "desk/BankCodes.h"
#include "desk/InstrumentGrid.h"
#include "platform/grid/SpreadGrid.h"
#include <QPushButton>
#include <QtTest>

using namespace RegisterDeskFixture;

namespace {

// Copies of the grid's messages, so the data rows below can name them directly.
const QString TypeMessage = InstrumentGrid::TypeMessage;
const QString Duplicate = InstrumentGrid::DuplicateMessage;

// Grid rows written as "type|number|date|bank|amount".
void fill(SpreadGrid *grid, const QStringList &rows)
{
    // The grid keeps at least five rows, so a row typed below the filled ones, such as row 4,
    // exists. Row r and column c of the data land in cell (c+1, r+1). An empty string still takes
    // up a row, with one empty cell.
    grid->setMaxRows(std::max<int>(5, rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(c + 1, r + 1, cells[c]);
    }
}

// Reads row r's five cells in grid order: type, number, date, bank, amount.
QStringList rowCells(const SpreadGrid *grid, int r)
{
    QStringList cells;
    for (int c = 1; c <= 5; ++c)
        cells << grid->text(c, r);
    return cells;
}

} // namespace

// Qt Test case on InstrumentGrid, used two ways: through a registration desk, where keys are typed
// into cells and message boxes are watched, and on a bare SpreadGrid for read().
class TestRegisterInstrumentGrid : public QObject {
    Q_OBJECT

    // A desk showing a candidate without instruments: the cursor waits in the grid.
    void openOnCandidate(Desk &d, bool registered = false)
    {
        // A registered candidate gets its own application number and id and fregister "T". The
        // tests use this to reach a desk whose Register button is disabled.
        Candidate c;
        c.appNo = registered ? "100003" : "100001";
        c.examRegNo = registered ? "DV00000003" : "DV00000001";
        if (registered)
            c.fregister = "T";
        addCandidate(c);
        // Finding a candidate without instruments must leave the cursor in the grid. Messages are
        // then cleared so each test sees only its own.
        d.find(c.appNo);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
        d.msgs->clear();
    }

private slots:
    void initTestCase() { initRun(); }
    // Each test starts from freshly reset data, so candidates added by openOnCandidate do not pile
    // up.
    void init() { resetData(); }

    void typeCell_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("activeCol");
        // The type cell stores its letter in upper case. D, Q and U are accepted and move the
        // cursor on to the number column. X is kept in the cell but brings the type message and
        // holds the cursor in column 1.
        QTest::newRow("small d becomes D") << "d" << "D" << "" << 2;
        QTest::newRow("cheque") << "Q" << "Q" << "" << 2;
        QTest::newRow("UPI") << "u" << "U" << "" << 2;
        QTest::newRow("X refused") << "x" << "X" << TypeMessage << 1;
    }
    void typeCell()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QFETCH(int, activeCol);
        Desk d;
        openOnCandidate(d);
        d.typeCell(1, 1, keys);
        QCOMPARE(d.w->spread->text(1, 1), stored);
        QCOMPARE(d.msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(d.w->spread->activeCol(), activeCol);
        QCOMPARE(d.w->spread->activeRow(), 1);
        QCOMPARE(d.focused() == d.w->spread || d.w->spread->isAncestorOf(d.focused()), true);
    }

    void emptyTypeEndsTheEntry_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        // Leaving an empty type cell on row 2 to the right or downward ends the entry: focus goes
        // to Register (cmd[0]). When Register is disabled for a registered candidate, focus goes
        // to Clear (cmd[1]). Moving up stays in the grid.
        QTest::newRow("moving right: on to Register") << false << int(Qt::Key_Return) << "register";
        QTest::newRow("moving down: on to Register") << false << int(Qt::Key_Down) << "register";
        QTest::newRow("Register disabled: on to Clear") << true << int(Qt::Key_Return) << "clear";
        QTest::newRow("moving up: nothing") << false << int(Qt::Key_Up) << "grid";
    }
    void emptyTypeEndsTheEntry()
    {
        QFETCH(bool, registered);
        QFETCH(int, key);
        QFETCH(QString, focus);
        Desk d;
        openOnCandidate(d, registered);
        fill(d.w->spread, {"D|111111|01/05/2025|CANARA BANK|1000"});
        // Row 2's type cell is empty and sits below one complete row.
        d.w->spread->setActiveCell(1, 2);
        d.key(Qt::Key(key));
        QWidget *expected = focus == "register" ? static_cast<QWidget *>(d.w->cmd[0])
                            : focus == "clear"  ? static_cast<QWidget *>(d.w->cmd[1])
                                                : static_cast<QWidget *>(d.w->spread);
        QCOMPARE(d.focused(), expected);
        QVERIFY(d.msgs->boxes.isEmpty());
    }

    void duplicateNumbers_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("refused");
        const QString first = "D|111111|01/05/2025|CANARA BANK|1000";
        QTest::newRow("row 3 repeats row 1") << QStringList{first, "D|222222|01/05/2025|CANARA BANK|10", "D"}
                                             << 3 << "111111" << true;
        // A number is compared with every earlier row, even across empty rows in between.
        QTest::newRow("repeat across an empty row") << QStringList{first, "", "", "D"} << 4 << "111111" << true;
        QTest::newRow("a new number") << QStringList{first, "D"} << 2 << "333333" << false;
    }
    void duplicateNumbers()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(QString, number);
        QFETCH(bool, refused);
        Desk d;
        openOnCandidate(d);
        fill(d.w->spread, rows);
        d.typeCell(2, row, number);
        QCOMPARE(d.msgs->texts(), refused ? QStringList{Duplicate} : QStringList());
        // A refused number holds the cursor on the number cell. An accepted one moves it to the
        // date column.
        QCOMPARE(d.w->spread->activeCol(), refused ? 2 : 3);
        QCOMPARE(d.w->spread->activeRow(), row);
        // Refused: the date and bank of the row above are not copied.
        QCOMPARE(d.w->spread->text(4, row).isEmpty(), refused);
    }

    void dateAndBankCopiedOnlyIntoEmptyCells_data()
    {
        QTest::addColumn<QString>("typedRow");   // the row being typed, before the number
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        // The row above supplies the date and bank only where the typed row has none. The amount
        // is never copied, and row 1 has nothing to copy from.
        QTest::newRow("empty cells take the row above's")
            << "D" << 2 << QStringList{"D", "222222", "01/05/2025", "CANARA BANK", ""};
        QTest::newRow("a typed date stays") << "Q||07/05/2025" << 2
                                            << QStringList{"Q", "222222", "07/05/2025", "CANARA BANK", ""};
        QTest::newRow("a typed bank stays") << "U|||HDFC UPI" << 2
                                            << QStringList{"U", "222222", "01/05/2025", "HDFC UPI", ""};
        QTest::newRow("row 1 has no row above") << "D" << 1 << QStringList{"D", "222222", "", "", ""};
    }
    void dateAndBankCopiedOnlyIntoEmptyCells()
    {
        QFETCH(QString, typedRow);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        Desk d;
        openOnCandidate(d);
        QStringList rows;
        if (row == 2)
            rows << "D|111111|01/05/2025|CANARA BANK|1000";
        rows << typedRow;
        fill(d.w->spread, rows);
        d.typeCell(2, row, "222222");
        QCOMPARE(rowCells(d.w->spread, row), after);
        QVERIFY(d.msgs->boxes.isEmpty());
    }

    void bankCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");        // masbank row looked at afterwards
        QTest::addColumn<QString>("storedName");  // its name ("" when there is none)
        QTest::newRow("known code") << "SBI" << "STATE BANK OF INDIA" << "" << "SBI" << "STATE BANK OF INDIA";
        QTest::newRow("known code, small letters") << "can" << "CANARA BANK" << "" << "CAN" << "CANARA BANK";
        // An unknown code stays as typed and brings Invalid Code. It is the only case that sends
        // the cursor back to the bank column.
        QTest::newRow("unknown code") << "XYZ" << "XYZ" << "Invalid Code" << "XYZ" << "";
        // A code, a hyphen and a name with an unknown code add that bank to masbank and show the
        // name in the cell.
        QTest::newRow("new bank added") << "ABC-ABC BANK" << "ABC BANK" << "" << "ABC" << "ABC BANK";
        // One code, one name: the stored name is used and the operator is told.
        QTest::newRow("known code with another name: the stored name")
            << "SBI-SOME OTHER BANK" << "STATE BANK OF INDIA" << BankCodeExistsNotice("SBI", "STATE BANK OF INDIA")
            << "SBI" << "STATE BANK OF INDIA";
        QTest::newRow("known code with its own name")
            << "SBI-STATE BANK OF INDIA" << "STATE BANK OF INDIA" << "" << "SBI" << "STATE BANK OF INDIA";
        // These last rows check only the three-letter prefix of masbank, to show that no bank was
        // added for text that is not a code-hyphen-name entry.
        QTest::newRow("four letters and a name stay") << "ABCD BANK" << "ABCD BANK" << "" << "ABC" << "";
        QTest::newRow("code and hyphen without a name stay") << "ABC-" << "ABC-" << "" << "ABC" << "";
        QTest::newRow("full name as typed") << "HDFC BANK LTD" << "HDFC BANK LTD" << "" << "HDF" << "";
    }
    void bankCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, code);
        QFETCH(QString, storedName);
        Desk d;
        openOnCandidate(d);
        d.typeCell(4, 1, typed);
        QCOMPARE(d.w->spread->text(4, 1), shown);
        QCOMPARE(d.msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Only an unknown code sends the cursor back.
        QCOMPARE(d.w->spread->activeCol(), message == InstrumentGrid::InvalidCodeMessage ? 4 : 5);
        // Reads masbank after the entry. It holds a row only for a known code or a newly added
        // bank; otherwise the query returns nothing, which reads as "".
        QCOMPARE(value("select fbankname from masbank where fbankcode = ?", {code}).toString(), storedName);
    }

    void parseBankCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        using K = BankCellEntry::Kind;
        // The cell text is trimmed before being matched as a code, and blanks around the hyphen
        // and name are dropped. "AB-C BANK" is taken as typed.
        QTest::newRow("code") << " SBI " << int(K::Code) << "SBI" << "";
        QTest::newRow("new bank") << "ABC-ABC BANK" << int(K::NewBank) << "ABC" << "ABC BANK";
        QTest::newRow("blank after the hyphen") << "ABC- ABC BANK " << int(K::NewBank) << "ABC" << "ABC BANK";
        QTest::newRow("no name") << "ABC- " << int(K::AsTyped) << "" << "";
        QTest::newRow("hyphen elsewhere") << "AB-C BANK" << int(K::AsTyped) << "" << "";
        QTest::newRow("empty") << "" << int(K::AsTyped) << "" << "";
    }
    void parseBankCell()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        const BankCellEntry e = ParseBankCell(text);
        QCOMPARE(int(e.kind), kind);
        // An AsTyped entry carries no code or name worth checking, so only the kind is compared.
        if (e.kind != BankCellEntry::Kind::AsTyped) {
            QCOMPARE(e.code, code);
            QCOMPARE(e.name, name);
        }
    }

    void readChecksEveryFilledRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("stored");     // rows read for storing when there is no problem
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        const QString a = "D|111111|01/05/2025|CANARA BANK|1000";
        const QString b = "Q|222222|02/05/2025|STATE BANK OF INDIA|2000";
        const QString c = "U|333333|03/05/2025|UPI 4711|300";
        const QString mandatory = InstrumentGrid::MandatoryMessage;
        // Empty rows are skipped, and every other row is checked. Row 1 must be complete with a
        // positive numeric amount, otherwise the mandatory message points at (1, 1). A faulty
        // later row is reported by its own number in column 1, and a repeated number in column 2
        // of the later row.
        QTest::newRow("one instrument") << QStringList{a} << 1 << "" << 0 << 0;
        QTest::newRow("three instruments") << QStringList{a, b, c} << 3 << "" << 0 << 0;
        QTest::newRow("an empty row is left out") << QStringList{a, "", c} << 2 << "" << 0 << 0;
        QTest::newRow("empty grid") << QStringList{} << 0 << mandatory << 1 << 1;
        QTest::newRow("row 1 amount 0") << QStringList{"D|111111|01/05/2025|CANARA BANK|0"} << 0 << mandatory << 1 << 1;
        QTest::newRow("row 1 amount not a number")
            << QStringList{"D|111111|01/05/2025|CANARA BANK|abc"} << 0 << mandatory << 1 << 1;
        QTest::newRow("row 1 without a bank") << QStringList{"D|111111|01/05/2025||1000"} << 0 << mandatory << 1 << 1;
        // An empty row 1 is a mandatory failure even when row 2 is complete.
        QTest::newRow("row 1 empty, row 2 filled") << QStringList{"", b} << 0 << mandatory << 1 << 1;
        QTest::newRow("row 3 without a date") << QStringList{a, b, "U|333333||UPI|300"} << 0
                                              << InstrumentGrid::IncompleteRowMessage(3) << 1 << 3;
        QTest::newRow("row 2 without a type") << QStringList{a, "|222222|02/05/2025|SBI|20"} << 0
                                              << InstrumentGrid::IncompleteRowMessage(2) << 1 << 2;
        QTest::newRow("row 2 negative amount") << QStringList{a, "Q|222222|02/05/2025|SBI|-20"} << 0
                                               << InstrumentGrid::IncompleteRowMessage(2) << 1 << 2;
        QTest::newRow("row 2 unknown type") << QStringList{a, "X|222222|02/05/2025|SBI|20"} << 0 << TypeMessage
                                            << 1 << 2;
        QTest::newRow("a number twice across an empty row")
            << QStringList{a, "", "Q|111111|02/05/2025|SBI|20"} << 0 << Duplicate << 2 << 3;
    }
    void readChecksEveryFilledRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, stored);
        QFETCH(QString, message);
        QFETCH(int, col);
        QFETCH(int, row);
        SpreadGrid grid;
        InstrumentGrid instruments(&grid);
        fill(&grid, rows);
        const InstrumentRead read = instruments.read();
        if (message.isEmpty()) {
            QVERIFY(!read.problem);
            QCOMPARE(int(read.rows.size()), stored);
            // The date is read from dd/mm/yyyy into 2025-05-01, and the amount as the integer
            // 1000. Only the first row is checked, and every passing case starts with the same
            // row.
            QCOMPARE(read.rows.front().date, QString("2025-05-01"));
            QCOMPARE(read.rows.front().amount, qint64(1000));
        } else {
            QVERIFY(read.problem);
            QCOMPARE(read.problem->message, message);
            QCOMPARE(read.problem->col, col);
            QCOMPARE(read.problem->row, row);
        }
    }

    void dateAndAmountCellsRunNoCheck()
    {
        Desk d;
        openOnCandidate(d);
        d.typeCell(3, 1, "01011980");   // refused by the cell itself, no message
        // The amount cell keeps six characters and drops the seventh, again without any message.
        d.typeCell(5, 1, "1234567");
        QCOMPARE(d.w->spread->text(3, 1), QString());
        QCOMPARE(d.w->spread->text(5, 1), QString("123456"));
        QVERIFY(d.msgs->boxes.isEmpty());
    }
};

QTEST_MAIN(TestRegisterInstrumentGrid)
#include "test_register_instrument_grid.moc"
