// The registration desk's buttons: Register (with Flag), its refusals, Clear and Reset.
#include "fixtures/RegisterDeskFixture.h"
#include "registration/FrmRegisterWrites.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/SpreadGrid.h"
#include "support/TestDb.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace RegisterDeskFixture;

namespace {

// Rows as typed into the grid, with cells split on '|' in grid column order: type, number, date as
// dd/mm/yyyy, bank, amount.
const QStringList ThreeInstruments{"D|111111|01/05/2025|STATE BANK OF INDIA|15000",
                                   "Q|222222|02/05/2025|CANARA BANK|2500", "U|333333|03/05/2025|UPI 4711|300"};

// Row r goes to grid row r + 1 and cell c to column c + 1, because the grid is addressed from 1.
// An empty string splits into one empty cell, so that grid row stays blank.
void fill(SpreadGrid *grid, const QStringList &rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(c + 1, r + 1, cells[c]);
    }
}

int seatallotRows(const Candidate &c)
{
    return count("select count(*) from seatallot where fappno = ? and fexamregno = ?", {c.appNo, c.examRegNo});
}

QString studentFlag(const Candidate &c, const QString &column)
{
    // The column name is pasted into the SQL text; callers pass only fixed column names.
    return value("select " + column + " from student where app_no = ? and fexamregno = ?", {c.appNo, c.examRegNo})
        .toString();
}

} // namespace

class TestRegisterSteps : public QObject {
    Q_OBJECT

    Candidate m_c;

private slots:
    void initTestCase() { initRun(); }
    void init()
    {
        resetData();
        m_c = Candidate();
        // The user name that a registration stores as freguser, checked as COUNSEL1 below.
        Run().LoginUser = "COUNSEL1";
    }

    void registerStoresEveryInstrumentUnderOneQueueNumber()
    {
        m_c.fflag = "T";
        addCandidate(m_c);
        // An instrument stored earlier under number "999999". The lookup shows it in grid row 1,
        // fill overwrites that row, and the stored rows checked below are only the three typed
        // ones.
        addInstrument(m_c, "D", "999999", "2025-04-01", "OLD BANK", 10);
        Desk d;
        d.find(m_c.appNo);
        QVERIFY(d.w->chk[0]->isChecked());
        d.w->chk[0]->setChecked(false);   // flagged before: now he registers
        fill(d.w->spread, ThreeInstruments);
        d.w->cmd[0]->click();

        // After success the window is emptied, the grid has no data rows, and focus returns to the
        // first id box.
        QCOMPARE(d.msgs->texts(), QStringList{"Registration Completed!!. Proceed to Documents Verification"});
        QCOMPARE(d.w->text[0]->text(), QString());
        QCOMPARE(d.w->spread->dataRowCnt(), 0);
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));

        QCOMPARE(studentFlag(m_c, "fregister"), QString("T"));
        QCOMPARE(studentFlag(m_c, "fflag"), QString());
        auto db = TestDb::openExtra();
        // Read over a second connection; dated is 1 when fregdate was set.
        ResultSet reg = db->query("select fregcode, frank, fmainsub, fcountype, freguser, fregplace, fregterm,"
                                  " fregdate is not null as dated from seatallot");
        QCOMPARE(reg.rowCount(), 1);
        QCOMPARE((QStringList{reg.text("frank"), reg.text("fmainsub"), reg.text("fcountype"), reg.text("freguser"),
                              reg.text("fregplace"), reg.text("fregterm"), reg.text("dated")}),
                 (QStringList{"100", "BTECH", "R1", "COUNSEL1", "ZORURURUR", "007", "1"}));
        ResultSet fees = db->query("select fregcode, fddtype, fddno, date_format(fdddate, '%Y-%m-%d') as d,"
                                   " fddbank, famount, fpaid from studfee order by fddno");
        QStringList stored;
        // Every instrument row carries the seatallot row's fregcode and fpaid stays null. Dates
        // typed as dd/mm/yyyy come back as yyyy-mm-dd, and ordering by fddno puts the rows in the
        // typed order.
        for (; !fees.eof(); fees.moveNext()) {
            QCOMPARE(fees.text("fregcode"), reg.text("fregcode"));
            QVERIFY(fees.isNull("fpaid"));
            stored << QStringList{fees.text("fddtype"), fees.text("fddno"), fees.text("d"), fees.text("fddbank"),
                                  fees.text("famount")}
                          .join('|');
        }
        QCOMPARE(stored, (QStringList{"D|111111|2025-05-01|STATE BANK OF INDIA|15000",
                                      "Q|222222|2025-05-02|CANARA BANK|2500", "U|333333|2025-05-03|UPI 4711|300"}));
    }

    // An installation with DECIMAL amounts: instruments read back ("2500.00") register
    // as they stand, fractions kept; the operator retypes nothing.
    void storedDecimalAmountsRegisterAsShown()
    {
        // famount becomes DECIMAL(10,2) for this test only. Restore's destructor turns it back to
        // int even when a failing QCOMPARE returns early.
        Db().execute("alter table studfee modify famount decimal(10,2) null");
        struct Restore {
            ~Restore() { Db().execute("alter table studfee modify famount int null"); }
        } restore;
        addCandidate(m_c);
        // Two instruments are on file before registration, under fregcode 0; the second has the
        // fraction 2500.5.
        Db().execute("insert into studfee(fregcode, fappno, fexamregno, fddtype, fddno, fdddate, fddbank, famount)"
                     " values (0, ?, ?, 'D', '111111', '2025-05-01', 'CANARA BANK', 2500),"
                     " (0, ?, ?, 'Q', '222222', '2025-05-02', 'CANARA BANK', 2500.5)",
                     {m_c.appNo, m_c.examRegNo, m_c.appNo, m_c.examRegNo});
        Desk d;
        d.find(m_c.appNo);
        QCOMPARE(d.w->spread->text(5, 1), QString("2500.00"));
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->texts(), QStringList{RegisterText::Completed});
        // Both amounts are kept with two decimals: 2500 as 2500.00 and 2500.5 as 2500.50.
        QCOMPARE(value("select group_concat(famount order by fddno) from studfee").toString(),
                 QString("2500.00,2500.50"));
    }

    // Keyboard only: the Enter chain ends on Register, and Enter there registers.
    void enterOnRegisterRegisters()
    {
        addCandidate(m_c);
        Desk d;
        d.find(m_c.appNo);
        fill(d.w->spread, {ThreeInstruments[0]});
        d.w->cmd[0]->setFocus();
        // Checks that focus really reached Register, so the Return below acts on it.
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->cmd[0]));
        d.msgs->clear();
        d.key(Qt::Key_Return);
        QCOMPARE(d.msgs->texts(), QStringList{RegisterText::Completed});
        QCOMPARE(studentFlag(m_c, "fregister"), QString("T"));
    }

    void emptyRowsBetweenInstrumentsAreNotStored()
    {
        addCandidate(m_c);
        Desk d;
        d.find(m_c.appNo);
        // Rows 1 and 3 are filled and row 2 is blank. There is no "incomplete" refusal, and two
        // studfee rows are stored.
        fill(d.w->spread, {ThreeInstruments[0], "", ThreeInstruments[2]});
        d.w->cmd[0]->click();
        QCOMPARE(count("select count(*) from studfee"), 2);
    }

    void flagOnlyFlags()
    {
        addCandidate(m_c);
        Desk d;
        d.find(m_c.appNo);
        d.w->chk[0]->setChecked(true);   // the grid stays empty: no instrument check
        d.w->cmd[0]->click();
        // Flag alone shows no message, sets fflag but not fregister and allots nothing. It then
        // clears the window and unticks Flag.
        QVERIFY(d.msgs->boxes.isEmpty());
        QCOMPARE(studentFlag(m_c, "fflag"), QString("T"));
        QCOMPARE(studentFlag(m_c, "fregister"), QString());
        QCOMPARE(seatallotRows(m_c), 0);
        QCOMPARE(d.w->text[0]->text(), QString());
        QVERIFY(!d.w->chk[0]->isChecked());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("windowKept");
        QTest::newRow("no ids") << "no ids" << "Enter candidates Application / DAVRO Id. for registration" << true;
        QTest::newRow("no instruments") << "no instruments" << "Instrument details are mandatory!!" << true;
        QTest::newRow("row 1 amount 0") << "amount 0" << "Instrument details are mandatory!!" << true;
        QTest::newRow("row 1 amount 0.00") << "amount 0.00" << "Instrument details are mandatory!!" << true;
        QTest::newRow("row 1 amount negative") << "amount -5" << "Instrument details are mandatory!!" << true;
        QTest::newRow("row 2 incomplete") << "row 2" << "Instrument details of row 2 are incomplete!!" << true;
        QTest::newRow("rank now outside the range") << "out of range" << "Invalid Application / Register number."
                                                    << true;
        QTest::newRow("registered meanwhile") << "fregister" << "Registration already done for this candidate!!"
                                              << false;
        QTest::newRow("verified meanwhile")
            << "fverify" << "Documents Verification is completed for this candidate!!" << false;
        QTest::newRow("allotted meanwhile") << "fcollcode" << "Seat allottment is completed for this candidate!!"
                                            << false;
        QTest::newRow("suspended meanwhile") << "fsuspend" << "Seat selection is suspended for the candidate!!"
                                             << false;
    }
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QFETCH(bool, windowKept);
        addCandidate(m_c);
        Desk d;
        d.find(m_c.appNo);
        if (situation == "no ids") {
            d.w->text[0]->clear();
            d.w->text[1]->clear();
        }
        if (situation != "no instruments")
            fill(d.w->spread, {ThreeInstruments[0]});
        if (situation.startsWith("amount "))
            d.w->spread->setText(5, 1, situation.mid(7));
        if (situation == "row 2")
            fill(d.w->spread, {ThreeInstruments[0], "Q|222222||CANARA BANK|2500"});
        if (situation == "out of range")
            Db().execute("update student set frank = 900");
        if (situation.startsWith('f'))   // the state changed after the lookup
            Db().execute("update student set " + situation + " = " + (situation == "fcollcode" ? "'C01'" : "'T'"));
        d.msgs->clear();
        d.w->cmd[0]->click();

        QCOMPARE(d.msgs->texts(), QStringList{message});
        if (situation == "out of range")
            QCOMPARE(d.msgs->boxes.first().title, QString("Caution"));
        QCOMPARE(d.w->text[8]->text().isEmpty(), !windowKept);
        QCOMPARE(seatallotRows(m_c), 0);
        QCOMPARE(count("select count(*) from studfee"), 0);
        // Instrument refusals put focus in the grid at column 1 of the faulty row: row 2 for the
        // incomplete row and row 1 otherwise. Every other refusal returns focus to the first id
        // box.
        if (situation.contains("instruments") || situation.startsWith("amount ") || situation == "row 2") {
            QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
            QCOMPARE(d.w->spread->activeRow(), situation == "row 2" ? 2 : 1);
            QCOMPARE(d.w->spread->activeCol(), 1);
        } else {
            QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        }
    }

    void clearEmptiesTheWindowButKeepsTheRange()
    {
        // A registered candidate with a photo, so the lookup fills the status text and the picture
        // box that Clear must empty.
        m_c.fregister = "T";
        m_c.photo = "photos/1.jpg";
        writePhoto("photos/1.jpg");
        addCandidate(m_c);
        Desk d;
        d.find(m_c.appNo);
        QVERIFY(!d.w->lbstatus->toPlainText().isEmpty());
        QVERIFY(d.w->imgstph->hasPicture());
        d.w->cmd[1]->click();
        QCOMPARE(d.w->text[2]->text(), QString());
        QCOMPARE(d.w->lbstatus->toPlainText(), QString());
        QCOMPARE(d.w->lbstatus->palette().color(QPalette::Base), QColor(255, 255, 192));
        QVERIFY(!d.w->imgstph->hasPicture());
        // Clear keeps the loaded rank range, so FromRank is still "1".
        QCOMPARE(d.w->FromRank, QString("1"));
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
    }

    void reset_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fregisterAfter");
        QTest::addColumn<int>("liveRowsAfter");
        const QString done = RegisterText::ResetDone, nothing = RegisterText::NothingReset;
        QTest::newRow("registered") << "registered" << true << done << "" << 0;
        QTest::newRow("registered, not confirmed") << "registered" << false << "" << "T" << 1;
        QTest::newRow("verified") << "verified" << true << nothing << "T" << 1;
        QTest::newRow("allotted") << "allotted" << true << nothing << "T" << 1;
        QTest::newRow("registered in another type") << "other type" << true << nothing << "T" << 1;
        QTest::newRow("not registered") << "unregistered" << true << nothing << "" << 0;
        QTest::newRow("empty boxes") << "empty boxes" << true << nothing << "T" << 1;
    }
    void reset()
    {
        QFETCH(QString, state);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        QFETCH(QString, fregisterAfter);
        QFETCH(int, liveRowsAfter);
        if (state != "unregistered")
            m_c.fregister = "T";
        Registration r;
        if (state == "verified" || state == "allotted") {
            m_c.fverify = "T";
            r.verifydate = "2025-06-02 10:00:00";
        }
        if (state == "allotted") {
            m_c.fcollcode = "C01";
            r.allotdate = "2025-06-03 10:00:00";
        }
        // A registration under counselling type R0 rather than the desk's own.
        if (state == "other type")
            r.countype = "R0";
        addCandidate(m_c);
        if (state != "unregistered")
            addRegistration(m_c, r);

        // The user recorded as fcanceluser when the reset goes through.
        Run().LoginUser = "ADMIN";
        Desk d;
        if (state != "empty boxes")
            d.find(m_c.appNo);
        d.msgs->clear();
        // Queues the reply for the confirmation box that the Reset click raises.
        d.msgs->answerNext(confirm ? Msg::Answer::Yes : Msg::Answer::No);
        d.w->cmd[3]->click();

        QCOMPARE(d.msgs->boxes.first().text, RegisterText::ConfirmReset);
        // The first box is always the confirmation. What follows is the outcome message, and there
        // is none when the reset is declined.
        QCOMPARE(d.msgs->texts().mid(1), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(studentFlag(m_c, "fregister"), fregisterAfter);
        QCOMPARE(count("select count(*) from seatallot where fcanceldate is null"), liveRowsAfter);
        // The window is cleared whenever the reset is confirmed; in the empty-boxes case it was
        // empty from the start.
        QCOMPARE(d.w->text[0]->text().isEmpty(), confirm || state == "empty boxes");
        if (message == RegisterText::ResetDone) {
            auto db = TestDb::openExtra();
            // A cancelled row keeps its freguser and gains the cancelling user, terminal and
            // remark.
            ResultSet closed = db->query("select fcanceluser, fcancelterm, fcancelremarks,"
                                         " freguser is not null as stamped from seatallot");
            QCOMPARE((QStringList{closed.text(0), closed.text(1), closed.text(2), closed.text(3)}),
                     (QStringList{"ADMIN", "007", "Registration Cancel", "1"}));
        }
    }

    // Register, reset, then register again. The second registration gets a larger fregcode and the
    // cancelled row stays beside the new one. studfee ends with one row under the new code,
    // carrying the retyped number.
    void registeringAgainAfterAResetGivesANewQueueNumber()
    {
        addCandidate(m_c);
        Run().LoginUser = "ADMIN";
        Desk d;
        d.find(m_c.appNo);
        fill(d.w->spread, {ThreeInstruments[0]});
        d.w->cmd[0]->click();
        const QString first = value("select max(fregcode) from seatallot").toString();

        d.find(m_c.appNo);
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        QCOMPARE(studentFlag(m_c, "fregister"), QString());

        d.find(m_c.appNo);
        QCOMPARE(d.w->spread->text(2, 1), QString("111111"));   // his instruments stayed
        d.w->spread->setText(2, 1, "444444");
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->lastText(), RegisterText::Completed);
        const QString second = value("select max(fregcode) from seatallot").toString();
        QVERIFY(second.toInt() > first.toInt());
        QCOMPARE(seatallotRows(m_c), 2);
        QCOMPARE(value("select group_concat(concat(fregcode, ':', fddno)) from studfee").toString(),
                 second + ":444444");
    }
};

QTEST_MAIN(TestRegisterSteps)
#include "test_register_steps.moc"
