// The fee desk's Submit: the refusals in their order, the receipt number, the writes
// on the one live row, ADMIN taking a fee again, and that the step is written whole
// or not at all (guards, a payment at another counter, lost links).
#include "FeeFixture.h"
#include "fees/FeeText.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/document/RecordingOffice.h"
#include "platform/grid/SpreadGrid.h"
#include "support/DocumentFixture.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace FeeFixture;

namespace {

// Each string is one grid row, type|number|date|bank|amount, with the date day first; 600 + 400 =
// 1000 equals the college fee set in init.
const QStringList Pays1000{"D|111111|01/05/2025|SBI|600", "U|222222|02/05/2025|UPI REF 77|400"};
// Totals 600, short of the 1000 fee.
const QStringList Pays600{"D|111111|01/05/2025|SBI|600"};

QStringList storedInstruments(const QString &app = "10001")
{
    // Reads through a connection of its own, so it counts only what another session can see and
    // not what this session has left uncommitted.
    auto db = TestDb::openExtra();
    ResultSet rs = db->query("select fregcode, fddtype, fddno, fdddate, fddbank, famount, fpaid from studfee"
                             " where fappno = ? order by fddno", {app});
    QStringList rows;
    // Each row's columns are joined with '|', in fddno order; a null fpaid reads as empty and
    // leaves a trailing '|'.
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.columns().size(); ++c)
            cells << rs.text(c);
        rows << cells.join('|');
    }
    return rows;
}

} // namespace

class TestFeeSubmit : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // A new recording office is installed for every test, so printJobs starts empty in each one.
    std::shared_ptr<wp::RecordingOffice> m_office;
    // The fregcode of the candidate's seatallot row; rowValue reads stamps through it, and stored
    // instruments must carry it.
    qint64 m_row = 0;

    // The usual candidate (pays 1000) looked up, with `rows` in the grid.
    void ready(Desk &d, const QStringList &rows = Pays1000, const Candidate &c = {})
    {
        m_row = addAllotted(c);
        d.find(c.appNo, c.examRegNo);
        // A failure here leaves only this helper; the test is already marked failed, but the
        // caller goes on.
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        d.fill(rows);
        // Cleared so a test's message checks see only what Submit shows.
        d.msgs->clear();
    }
    // Nothing written means no fee flag and no receipt number on the row, a counter still at
    // `counter`, and the instrument from registration standing alone, unchanged and unpaid.
    bool nothingWritten(const QString &counter = QString())
    {
        return value("select ffeepaid from student where app_no = '10001'").toString().isEmpty()
            && rowValue(m_row, "frecno").isEmpty()
            && value("select frecno from control").toString() == counter
            && storedInstruments() == QStringList{"1|D|999999|2025-04-01|OLD BANK|1000|"};
    }

private slots:
    void initTestCase()
    {
        // Set before the database opens, so saved receipts go under Exe/Document in the temporary
        // directory.
        qputenv("ZORVE_PROGRAM_DIR", m_dir.filePath("Exe").toLocal8Bit());
        openFreshDatabase();
    }
    void init()
    {
        // Every test starts from fresh data as COUNSEL1 with a fee of 1000.
        resetData();
        Run().LoginUser = "COUNSEL1";
        Db().execute("update college set ffee = 1000");
        Candidate c;
        // The instrument from registration is what a successful Submit replaces and what
        // nothingWritten expects to still find.
        addInstrument(c, "D", "999999", "2025-04-01", "OLD BANK", 1000);   // recorded at registration
        m_office = DocumentFixture::installOffice(false);
    }
    void cleanup()
    {
        // Cuts and the after-commit hook are cleared here as well, so a test that fails before
        // clearing them leaves neither to the next test.
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
    }

    void refusalsInOrder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("cleared");
        // cleared tells whether the name box (text[2]) is emptied after the refusal; only the
        // refusals found once the candidate is known clear it.
        const int warn = int(Msg::Icon::Warning);
        // Every refusal before the total's is met with a grid that does not add up.
        QTest::newRow("no keys") << "keys" << FeeText::EnterIdsToPay << warn << false;
        // Both lookup refusals are Information boxes titled Caution; every other refusal has no
        // title.
        QTest::newRow("not found") << "key" << FeeText::SubmitNotFound << int(Msg::Icon::Information) << false;
        QTest::newRow("category unknown") << "category" << FeeText::SubmitNotFound << int(Msg::Icon::Information)
                                          << false;
        QTest::newRow("registration undone") << "fregister" << FeeText::RegistrationNotDone << warn << true;
        QTest::newRow("verification undone") << "fverifydate" << FeeText::VerificationNotDone << warn << true;
        QTest::newRow("allotment undone") << "fallotdate" << FeeText::AllotmentNotDone << warn << true;
        QTest::newRow("paid at another counter") << "frecdate" << FeeText::AlreadyPaid << warn << true;
        QTest::newRow("total below") << "600" << FeeText::TotalMismatch << warn << false;
        QTest::newRow("total above") << "1200" << FeeText::TotalMismatch << warn << false;
        QTest::newRow("instrument below an empty type") << "gap" << FeeText::RowBelowEmptyType(3) << warn << false;
        QTest::newRow("receipt number held") << "number" << FeeText::ReceiptNumberTaken << int(Msg::Icon::Critical)
                                             << false;
    }
    void refusalsInOrder()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, cleared);
        Desk d;
        // Refusals meant to come before the total check get the 600 grid, which does not add up,
        // so each one is shown to win over the total.
        const bool beforeTotal = !QStringList{"600", "1200", "gap", "number"}.contains(change);
        ready(d, beforeTotal || change == "600" ? Pays600 : Pays1000);
        // Both keys are blank, one of them empty and the other only a space.
        if (change == "keys") { d.w->text[0]->clear(); d.w->text[1]->setText(" "); }
        if (change == "key") d.w->text[1]->setText("20009");
        if (change == "category") Db().execute("update student set fcatcode = 'XX'");
        if (change == "fregister") Db().execute("update student set fregister = null");
        if (change == "fverifydate") Db().execute("update seatallot set fverifydate = null");
        if (change == "fallotdate") Db().execute("update seatallot set fallotdate = null");
        if (change == "frecdate") Db().execute("update seatallot set frecdate = now()");
        // The first row's amount goes from 600 to 800, so 800 + 400 = 1200.
        if (change == "1200") d.w->spread->setText(5, 1, "800");
        // An amount on row 4 while row 3 has no type; the refusal names row 3 and the cursor goes
        // there.
        if (change == "gap") d.w->spread->setText(5, 4, "1");
        // Another candidate already holds receipt 00001 while the counter is unset, so the number
        // Submit would give is taken and the refusal is Critical.
        if (change == "number") {
            Candidate other;
            other.appNo = "10002";
            other.examRegNo = "20002";
            Row paid;
            paid.frecno = "00001";
            paid.frecdate = "2025-06-01 10:00:00";
            addAllotted(other, paid);
        }
        // Taken before the click, so the check after it proves Submit did not touch the row's
        // frecdate, including the case that set it to now().
        const QString frecdate = rowValue(m_row, "frecdate");
        d.w->cmd[0]->click();

        QCOMPARE(d.msgs->texts(), QStringList{message});
        QCOMPARE(int(d.msgs->boxes[0].icon), icon);
        QCOMPARE(d.msgs->boxes[0].title, change == "key" || change == "category" ? FeeText::Caution : QString());
        QCOMPARE(d.w->text[2]->text().isEmpty(), cleared);
        // text[10] shows the grid total; the value in text[12] is 200 for 1200 and 0 for 600, and
        // focus goes to the grid's first row and column.
        if (change == "600" || change == "1200") {
            QCOMPARE(d.w->text[10]->text(), change);
            QCOMPARE(d.w->text[12]->text(), change == "1200" ? QString("200") : QString("0"));
            QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->spread));
            QCOMPARE(d.w->spread->activeRow(), 1);
            QCOMPARE(d.w->spread->activeCol(), 1);
        }
        if (change == "gap")
            QCOMPARE(d.w->spread->activeRow(), 3);
        QCOMPARE(rowValue(m_row, "frecdate"), frecdate);
        QVERIFY(nothingWritten());
    }

    void paysUnderTheNextReceiptNumber_data()
    {
        QTest::addColumn<QVariant>("counter");
        QTest::addColumn<QString>("number");
        // The number is the counter plus one, padded to five digits: unset gives 00001 and 41
        // gives 00042. 99999 gives 100000, growing past five digits, and control stores the plain
        // number.
        QTest::newRow("first receipt") << QVariant() << "00001";
        QTest::newRow("counter 41") << QVariant(41) << "00042";
        QTest::newRow("counter 99999") << QVariant(99999) << "100000";
    }
    void paysUnderTheNextReceiptNumber()
    {
        QFETCH(QVariant, counter);
        QFETCH(QString, number);
        setReceiptCounter(counter);
        Run().TerminalCode = "004";
        Desk d;
        ready(d);
        // Answering No to the print question keeps printJobs empty.
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();

        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskPrint});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Question);
        QCOMPARE(d.msgs->boxes[0].buttons, Msg::Buttons::YesNo);
        QCOMPARE(value("select ffeepaid from student").toString(), QString("T"));
        QCOMPARE(rowValue(m_row, "frecno"), number);
        QVERIFY(!rowValue(m_row, "frecdate").isEmpty());
        QCOMPARE(rowValue(m_row, "frecuser"), QString("COUNSEL1"));
        QCOMPARE(rowValue(m_row, "frecterm"), QString("004"));
        QCOMPARE(rowValue(m_row, "frecamount"), QString("1000"));
        QCOMPARE(rowValue(m_row, "frefamount"), QString("0"));
        QCOMPARE(value("select frecno from control").toString(), QString::number(number.toInt()));
        const QString reg = QString::number(m_row);
        // The instrument from registration is gone; the new ones carry the seat row's fregcode,
        // dates stored year first, and fpaid T.
        QCOMPARE(storedInstruments(), (QStringList{reg + "|D|111111|2025-05-01|SBI|600|T",
                                                   reg + "|U|222222|2025-05-02|UPI REF 77|400|T"}));
        QVERIFY(m_office->printJobs.isEmpty());
        // Cleared for the next candidate.
        QCOMPARE(d.w->text[0]->text(), QString());
        QCOMPARE(d.w->text[9]->text(), QString());
        // Submit resets the form: keys and payable are emptied and the grid is back to a single
        // row.
        QCOMPARE(d.w->spread->maxRows(), 1);
    }

    void yesPrintsTheReceipt()
    {
        Desk d;
        ready(d);
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskPrint});
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        // Printing first saves the receipt as PAY-app-reg.odt under the program directory's
        // Document folder.
        QVERIFY(QFile::exists(m_dir.filePath("Exe/Document/PAY-10001-20001.odt")));
        QCOMPARE(d.w->text[0]->text(), QString());
    }

    void adminTakesTheFeeAgain()
    {
        Run().LoginUser = "ADMIN";
        // The row already holds receipt 00003, but the new number comes from the counter: 5 + 1
        // gives 00006.
        setReceiptCounter(5);
        Candidate c;
        c.ffeepaid = "T";
        Row r;
        r.frecno = "00003";
        r.frecdate = "2025-06-01 10:00:00";
        r.frecuser = "COUNSEL2";
        r.frecamount = 1000;
        m_row = addAllotted(c, r);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        // For ADMIN a paid candidate still loads, and Submit stays enabled.
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::PaidContinueForView});
        QVERIFY(d.w->cmd[0]->isEnabled());
        d.fill({"Q|333333|03/05/2025|SBI|1000"});
        d.msgs->clear();
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();
        // Submit shows AlreadyPaid, yet for ADMIN it still goes on to write and ask about
        // printing; user, date and number are all renewed.
        QCOMPARE(d.msgs->texts(), (QStringList{FeeText::AlreadyPaid, FeeText::AskPrint}));
        QCOMPARE(rowValue(m_row, "frecno"), QString("00006"));
        QCOMPARE(rowValue(m_row, "frecuser"), QString("ADMIN"));
        QVERIFY(rowValue(m_row, "frecdate") != "2025-06-01 10:00:00");
        QCOMPARE(value("select frecno from control").toString(), QString("6"));
        QCOMPARE(storedInstruments(), QStringList{QString::number(m_row) + "|Q|333333|2025-05-03|SBI|1000|T"});
    }

    void onlyTheCurrentRowIsStamped()
    {
        Candidate c;
        addStudent(c);
        m_row = addRow(c);
        Row earlier;
        // An earlier, already-paid row of the same candidate, with a different counselling type
        // and centre.
        earlier.counsellingType = "R0";
        earlier.centre = "MYSURU";
        earlier.frecno = "00001";
        earlier.frecdate = "2025-05-01 10:00:00";
        const qint64 earlierRow = addRow(c, earlier);
        setReceiptCounter(1);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        d.fill(Pays1000);
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskPrint});
        // Counter 1 gives 00002, stamped on the current row only; the earlier row keeps its number
        // and date.
        QCOMPARE(rowValue(m_row, "frecno"), QString("00002"));
        QCOMPARE(rowValue(earlierRow, "frecno"), QString("00001"));
        QCOMPARE(rowValue(earlierRow, "frecdate"), QString("2025-05-01 10:00:00"));
    }

    void payableIsTheSubmittedCandidates()
    {
        // The boxes changed to another candidate without a lookup: his own amount counts.
        Candidate other;
        other.appNo = "10002";
        other.examRegNo = "20002";
        // An SC candidate with low income, whose payable is 500 against the 1000 the grid holds.
        other.category = "SC";
        other.flowincome = "Yes";
        addAllotted(other);
        Desk d;
        ready(d);
        d.w->text[0]->setText(other.appNo);
        d.w->text[1]->setText(other.examRegNo);
        // Submit reads the keys as they stand in the boxes, not as last looked up, so the total is
        // checked against this candidate's 500 and nothing is written for 10002.
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::TotalMismatch});
        QCOMPARE(d.w->text[9]->text(), QString("500"));
        QCOMPARE(d.w->text[12]->text(), QString("500"));
        QVERIFY(value("select frecno from seatallot where fappno = '10002'").toString().isEmpty());
    }

    void studentFlagsDecideInsideTheStep_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("not verified in student") << "fverify";
        QTest::newRow("no college in student") << "fcollcode";
    }
    void studentFlagsDecideInsideTheStep()
    {
        QFETCH(QString, column);
        Desk d;
        ready(d);
        // The row says verified and allotted; the student row does not agree.
        Db().execute("update student set " + column + " = null");
        d.w->cmd[0]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::CandidateChanged});
        QVERIFY(nothingWritten());
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));
    }

    void paidAtAnotherCounterBeforeTheStamp()
    {
        Desk d;
        ready(d);
        auto other = TestDb::openExtra();
        bool fired = false;
        // The hook fires once, on the statement that locks the seat row. The other connection
        // stamps it with receipt 00077 first, so Submit's own check inside the step finds it paid.
        DbConnection::setStatementHook([&](const QString &sql) {
            // Just before this counter locks the row: once it holds it, the other counter
            // would wait for it instead.
            if (fired || !sql.startsWith("select fregcode from seatallot where fregcode = ? for update"))
                return;
            fired = true;
            other->execute("update seatallot set frecno = '00077', frecdate = now(), frecuser = 'COUNSEL9'"
                           " where fregcode = ?", {m_row});
        });
        d.w->cmd[0]->click();
        // Removed right after the click, so the update from the other counter cannot fire a second
        // time.
        DbConnection::setStatementHook({});
        QVERIFY(fired);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AlreadyPaid});
        QCOMPARE(rowValue(m_row, "frecno"), QString("00077"));
        QCOMPARE(rowValue(m_row, "frecuser"), QString("COUNSEL9"));
        // The refusal leaves no fee flag, no counter and no paid instrument from this counter, and
        // the name box is cleared.
        QCOMPARE(value("select ffeepaid from student").toString(), QString());
        QCOMPARE(value("select frecno from control").toString(), QString());
        QCOMPARE(count("select count(*) from studfee where fpaid = 'T'"), 0);
        QCOMPARE(d.w->text[2]->text(), QString());
    }

    void aLostLinkRerunsTheWholeStep_data()
    {
        QTest::addColumn<QString>("before");
        // Each row cuts the link just before one statement of the step; the last cuts it at the
        // commit itself.
        QTest::newRow("before the stamp") << "update seatallot set frecno";
        QTest::newRow("before the counter") << "update control set frecno";
        QTest::newRow("before the instruments") << "insert into studfee";
        QTest::newRow("at COMMIT, not landed") << "commit";
    }
    void aLostLinkRerunsTheWholeStep()
    {
        QFETCH(QString, before);
        setReceiptCounter(8);
        Desk d;
        ready(d);
        // At COMMIT the server rolls the step back: nothing landed, the whole step runs again.
        if (before == "commit")
            TestDb::cutLinkBeforeExactly("commit");
        else
            TestDb::cutLinkBefore(before);
        // The connection id before the click lets the test prove that the rerun came on a new
        // connection.
        const QString link = Db().query("select connection_id()").text(0);
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();
        // The link did go, at that statement, and the rerun ran on a new connection.
        QCOMPARE(TestDb::cutsFired(), 1);
        QVERIFY(Db().query("select connection_id()").text(0) != link);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskPrint});
        // Counter 8 gives 00009 and the counter ends at 9, not 10, and there are two instruments,
        // not four: the cut attempt left nothing, and the step ran once more in full.
        QCOMPARE(rowValue(m_row, "frecno"), QString("00009"));
        QCOMPARE(value("select frecno from control").toString(), QString("9"));
        QCOMPARE(storedInstruments().size(), 2);
        QCOMPARE(value("select ffeepaid from student").toString(), QString("T"));
    }

    void aCommitThatLandedIsNotRunAgain()
    {
        setReceiptCounter(8);
        Desk d;
        ready(d);
        int commits = 0;
        // The first commit lands, and the hook then throws MySQL's lost-connection error 2013, so
        // Submit sees a failure although the data is already saved.
        DbConnection::setAfterCommitHook([&](DbConnection &) {
            if (commits++ == 0)
                throw DbError(2013, "08S01", "Lost connection to server during query");
        });
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();
        DbConnection::setAfterCommitHook({});
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskPrint});
        // Only one commit was made: the counter ends at 9 and the form is cleared, so the step was
        // not run again after a commit that had landed.
        QCOMPARE(commits, 1);
        QCOMPARE(rowValue(m_row, "frecno"), QString("00009"));
        QCOMPARE(value("select frecno from control").toString(), QString("9"));
        QCOMPARE(d.w->text[0]->text(), QString());
    }
};

QTEST_MAIN(TestFeeSubmit)
#include "test_fee_submit.moc"
