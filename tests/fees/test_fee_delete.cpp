// ADMIN's receipt deletion: one transaction that takes the receipt off the row the
// desk works on, clears the paid flag and the instruments and keeps the counter. It
// says nothing: a deletion empties the desk, no receipt leaves it as it stands.
#include "FeeFixture.h"
#include "fees/FeeText.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace FeeFixture;

// m_row holds the allotted row made by paidCandidate; receiptGone and the checks read its columns.
class TestFeeDelete : public QObject {
    Q_OBJECT

    qint64 m_row = 0;

    // A paid candidate (receipt 00003, counter 3) with one paid instrument, looked up by ADMIN.
    void paidCandidate(Desk &d)
    {
        // Receipt 00003 with the counter at 3, so a later payment shows the counter moving on from
        // 3. frefamount is set to 0 on every seatallot row so receiptGone can see the deletion
        // empty it. The lookup's paid notice is checked and then cleared, so each test sees only
        // its own boxes.
        Candidate c;
        c.ffeepaid = "T";
        Row r;
        r.frecno = "00003";
        r.frecdate = "2025-06-07 12:00:00";
        r.frecuser = "COUNSEL1";
        r.frecterm = "001";
        r.frecamount = 45000;
        m_row = addAllotted(c, r);
        Db().execute("update seatallot set frefamount = 0");
        addInstrument(c, "D", "111111", "2025-05-01", "SBI", 45000);
        setReceiptCounter(3);
        d.find(c.appNo, c.examRegNo);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::PaidContinueForView});
        d.msgs->clear();
    }
    // Every receipt column of the row must be empty. The student's paid flag must be empty too,
    // read with no where clause, so one student is assumed. No instrument row may remain.
    bool receiptGone()
    {
        for (const char *column : {"frecno", "frecdate", "frecuser", "frecterm", "frecamount", "frefamount"})
            if (!rowValue(m_row, column).isEmpty())
                return false;
        return value("select ffeepaid from student").toString().isEmpty()
            && count("select count(*) from studfee") == 0;
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetData();
        Run().LoginUser = "ADMIN";
    }
    // Clears the cuts and the after-commit hook even when a test fails midway, so the next test
    // starts unhooked.
    void cleanup()
    {
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
    }

    // cmd[3] is the delete button, shown to ADMIN. The question uses a Question icon and defaults
    // to No, and answering Yes deletes without any further box. The allotment and the counter
    // stay, and the desk empties with focus on the application number.
    void deletesQuietly()
    {
        Desk d;
        paidCandidate(d);
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        QCOMPARE(d.msgs->boxes[0].icon, Msg::Icon::Question);
        QCOMPARE(d.msgs->boxes[0].defaultAnswer, Msg::Answer::No);
        QVERIFY(receiptGone());
        QVERIFY(!rowValue(m_row, "fallotdate").isEmpty());   // still allotted
        QCOMPARE(value("select frecno from control").toString(), QString("3"));
        QCOMPARE(d.w->text[0]->text(), QString());
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));

        // Paying again draws a new number, never the deleted one.
        Run().LoginUser = "COUNSEL1";
        // The paid flag is gone, so the lookup raises no paid notice.
        d.find("10001", "20001");
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        d.fill({"Q|222222|02/05/2025|SBI|45000"});
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[0]->click();
        // The counter was left at 3, so the new receipt is 00004.
        QCOMPARE(rowValue(m_row, "frecno"), QString("00004"));
    }

    // Answering No changes nothing in the database, and the candidate stays on the desk.
    void noKeepsEverything()
    {
        Desk d;
        paidCandidate(d);
        d.msgs->answerNext(Msg::Answer::No);
        d.w->cmd[3]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        QCOMPARE(rowValue(m_row, "frecno"), QString("00003"));
        QCOMPARE(count("select count(*) from studfee"), 1);
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));
    }

    // With no receipt on the row, even a Yes changes nothing. The instruments entered at
    // registration stay, and the desk keeps the candidate.
    void noReceiptNothingChanges()
    {
        Candidate c;
        m_row = addAllotted(c);
        addInstrument(c, "D", "111111", "2025-05-01", "SBI", 45000);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        QCOMPARE(count("select count(*) from studfee"), 1);   // registration's instruments stay
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));
    }

    // Two rows carry receipts. Only the row the desk works on, the current counselling type, loses
    // its receipt; the earlier R0 row keeps 00002.
    void onlyTheCurrentRowsReceipt()
    {
        Candidate c;
        c.ffeepaid = "T";
        addStudent(c);
        Row current;
        current.frecno = "00005";
        current.frecdate = "2025-06-07 12:00:00";
        m_row = addRow(c, current);
        Row earlier;
        earlier.counsellingType = "R0";
        earlier.centre = "MYSURU";
        earlier.frecno = "00002";
        earlier.frecdate = "2025-05-01 10:00:00";
        const qint64 earlierRow = addRow(c, earlier);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        d.msgs->clear();
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        QCOMPARE(d.w->text[0]->text(), QString());
        QCOMPARE(rowValue(m_row, "frecno"), QString());
        QCOMPARE(rowValue(earlierRow, "frecno"), QString("00002"));
    }

    void deletedAtAnotherCounterMeanwhile()
    {
        Desk d;
        paidCandidate(d);
        auto other = TestDb::openExtra();
        bool fired = false;
        // Runs once, when the delete's own update starts. A second connection nulls the receipt
        // first, so the delete then finds no receipt on the row.
        DbConnection::setStatementHook([&](const QString &sql) {
            if (fired || !sql.startsWith("update seatallot set frecno = null"))
                return;
            fired = true;
            other->execute("update seatallot set frecno = null, frecdate = null where fregcode = ?", {m_row});
        });
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        DbConnection::setStatementHook({});
        QVERIFY(fired);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        // The whole step is undone: the paid flag stays T and the instrument row remains.
        QCOMPARE(d.w->text[2]->text(), QString("ASHA"));   // taken as no receipt: the desk stays
        // Nothing of this counter's step stays.
        QCOMPARE(value("select ffeepaid from student").toString(), QString("T"));
        QCOMPARE(count("select count(*) from studfee"), 1);
    }

    void aCommitThatLandedIsReportedOnce()
    {
        Desk d;
        paidCandidate(d);
        int commits = 0;
        // The first commit raises a lost connection only after it has landed. The deletion must
        // stand, and no second box may follow the question.
        DbConnection::setAfterCommitHook([&](DbConnection &) {
            if (commits++ == 0)
                throw DbError(2013, "08S01", "Lost connection to server during query");
        });
        d.msgs->answerNext(Msg::Answer::Yes);
        d.w->cmd[3]->click();
        DbConnection::setAfterCommitHook({});
        QCOMPARE(commits, 1);
        QCOMPARE(d.msgs->texts(), QStringList{FeeText::AskDelete});
        QVERIFY(receiptGone());
        QCOMPARE(d.w->text[0]->text(), QString());
    }
};

QTEST_MAIN(TestFeeDelete)
#include "test_fee_delete.moc"
