// The verification desk's Submit and Clear: the checks, the corrections, the verified
// flag and stamp, the checklist, and that the step is written whole or not at all.
#include "VerifyFixture.h"
#include "common/DateCheck.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
#include "support/TestDb.h"
#include "verification/FrmVerify.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace VerifyFixture;

namespace {
// Messages the desk raises: after a verified submit, after a save without the tick, and for keys
// that match no candidate.
const QString Completed = "Verification Completed!!. Proceed for Seat Allotment";
const QString Saved = "Details saved. The candidate is not marked as verified.";
const QString Invalid = "Invalid Application / Register number.";
}

// Covers FrmVerify's submit and clear against rows reset in init(): the default candidate plus a
// C09 checklist row. Helpers read the stored result back.
class TestVerifySubmit : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;

    // The desk with the candidate looked up and every document marked.
    std::unique_ptr<FrmVerify> deskReadyFor(const Candidate &c, bool tick = true)
    {
        auto desk = openDeskFor(c);
        // Rows get D, N, D. Any row past the third would get D through value()'s default.
        const QStringList statuses{"D", "N", "D"};
        for (int row = 1; row <= desk->spread->maxRows(); ++row)
            desk->spread->setText(3, row, statuses.value(row - 1, "D"));
        // Row 2's remark is what the later checklist checks expect as "C02/N/not applicable here".
        desk->spread->setText(4, 2, "not applicable here");
        desk->chk[9]->setChecked(tick);
        // Lookup messages are dropped, so each test sees only what submit raises.
        m_rec->clear();
        return desk;
    }

    // The column name is pasted into the SQL, while the application number is bound. A missing
    // value reads back as an empty string.
    static QString student(const QString &column, const QString &app = "10001")
    {
        return value("select " + column + " from student where app_no = ?", {app}).toString();
    }
    static QString stamp(const QString &column)
    {
        return value("select " + column + " from seatallot where fappno = '10001'").toString();
    }
    static QStringList checklist()
    {
        // Reads through its own connection from TestDb::openExtra. Each row is joined as
        // code/status/remarks, ordered by code.
        auto db = TestDb::openExtra();
        ResultSet rs = db->query("select fdoccode, fstatus, fdocremarks from studdoc"
                                 " where fappno = '10001' and fexamregno = '20001' order by fdoccode");
        QStringList rows;
        for (; !rs.eof(); rs.moveNext())
            rows << rs.raw(0) + "/" + rs.raw(1) + "/" + rs.raw(2);
        return rows;
    }
    // True only while the student row, stamp and checklist are as init() left them: the original
    // name, no flag, no stamp and just the C09 row.
    static bool nothingWritten()
    {
        return student("fname") == "ASHA RAO" && student("fverify").isEmpty() && stamp("fverifydate").isEmpty()
            && checklist() == QStringList{"C09/D/old"};
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetCandidates();
        Run().LoginUser = "COUNSEL1";
        addCandidate(Candidate());
        addChecklistRow("10001", "20001", "C09", "D", "old");   // a code no longer in the master
        m_rec = MessageRecorder::install();
    }
    void cleanup()
    {
        // Both the link cuts and any statement hook are cleared, so a failed test cannot carry
        // them into the next one.
        TestDb::clearCuts();
        DbConnection::setStatementHook({});
    }

    // "focus" names the widget expected to hold focus by its object name, or "spread" for the
    // grid.
    void checksRefuseBeforeWriting_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no keys") << "keys" << "Enter Application / DAVRO Id. for Verification" << "text(0)";
        QTest::newRow("blank name") << "name" << "Student name should be entered" << "text(2)";
        QTest::newRow("blank father") << "father" << "Father name should be entered" << "text(4)";
        QTest::newRow("no date of birth") << "dob empty" << "Date of birth should be entered" << "mskdt(0)";
        QTest::newRow("31 February") << "dob 31/02" << "Invalid date format" << "mskdt(0)";
        QTest::newRow("half a date") << "dob half" << "Invalid date format" << "mskdt(0)";
        QTest::newRow("no gender") << "gender" << "Gender should be selected" << "cmb(1)";
        QTest::newRow("no category") << "category" << "Category should be selected" << "cmb(0)";
        QTest::newRow("blank status in row 3") << "status blank" << "Status Should be D - Documents Received, N - Not Applicable" << "spread";
        QTest::newRow("other status in row 2") << "status X" << "Status Should be D - Documents Received, N - Not Applicable" << "spread";
    }
    void checksRefuseBeforeWriting()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto desk = deskReadyFor(Candidate());
        if (change == "keys") { desk->text[0]->clear(); desk->text[1]->setText("  "); }
        if (change == "name") desk->text[2]->setText("   ");
        if (change == "father") desk->text[4]->clear();
        if (change == "dob empty") desk->mskdt0->setText("");
        if (change == "dob 31/02") desk->mskdt0->setText("31/02/2006");
        if (change == "dob half") desk->mskdt0->setText("12/0");
        if (change == "gender") desk->cmb[1]->setCurrentIndex(-1);
        if (change == "category") desk->cmb[0]->setCurrentIndex(-1);
        if (change == "status blank") desk->spread->setText(3, 3, " ");
        if (change == "status X") desk->spread->setText(3, 2, "X");
        // The active cell is moved away beforehand, so a status failure must set it back.
        desk->spread->setActiveCell(4, 3);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(m_rec->boxes[0].title, QString());
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        // For the grid the focused widget's name is not compared; its active cell is checked below
        // instead.
        QCOMPARE(focus == "spread" ? QString("spread") : f->objectName(), focus);
        if (focus == "spread") {
            QCOMPARE(desk->spread->activeRow(), 1);
            QCOMPARE(desk->spread->activeCol(), 3);
        }
        // Every refusal happens before any write.
        QVERIFY(nothingWritten());
    }

    void submitWithTheTickVerifies()
    {
        // The terminal code should reach fverifyterm in the stamp.
        Run().TerminalCode = "007";
        auto desk = deskReadyFor(Candidate());
        desk->text[2]->setText("ASHA R RAO");
        desk->mskdt0->setText("05/06/2007");
        desk->cmb[1]->setCurrentIndex(2);   // Transgender
        desk->cmb[0]->setCurrentIndex(1);   // 2A
        desk->chk[1]->setChecked(true);
        desk->text[6]->setText(" 91111111 ");   // typed with blanks around
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Completed});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(student("fname"), QString("ASHA R RAO"));
        // The day/month/year entry is stored in year-month-day order.
        QCOMPARE(student("fdob"), QString("2007-06-05"));
        QCOMPARE(student("fgender"), QString("Transgender"));
        QCOMPARE(student("fcatcode"), QString("2A"));
        QCOMPARE(student("fph"), QString("Yes"));
        // chk[1] on gives fph Yes, and chk[0] left off gives flowincome No.
        QCOMPARE(student("flowincome"), QString("No"));
        // Blanks around the mobile number are trimmed before saving.
        QCOMPARE(student("fmobile"), QString("91111111"));
        QCOMPARE(student("fverify"), QString("T"));
        QVERIFY(!stamp("fverifydate").isEmpty());
        QCOMPARE(stamp("fverifyuser"), QString("COUNSEL1"));
        QCOMPARE(stamp("fverifyterm"), QString("007"));
        // The C09 row from init() is gone. The checklist holds exactly the three master documents
        // with the grid's statuses, and an empty remark is stored empty.
        QCOMPARE(checklist(), (QStringList{"C01/D/", "C02/N/not applicable here", "C03/D/"}));
        // Emptied for the next candidate.
        QCOMPARE(desk->text[0]->text(), QString());
        QCOMPARE(desk->text[2]->text(), QString());
        QCOMPARE(desk->spread->maxRows(), 1);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    void submitWithoutTheTickSavesTheDetailsOnly()
    {
        auto desk = deskReadyFor(Candidate(), false);
        desk->chk[0]->setChecked(true);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Saved});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        // Without the tick, the details and checklist are still saved, but no flag and no stamp
        // are written.
        QCOMPARE(student("flowincome"), QString("Yes"));
        QCOMPARE(student("fph"), QString("No"));
        QCOMPARE(student("fverify"), QString());
        QCOMPARE(stamp("fverifydate"), QString());
        QCOMPARE(checklist().size(), 3);
    }

    void theStampIsWrittenOnce_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("message");
        QTest::newRow("ticked again") << true << Completed;
        // The message follows what is stored: he stays verified.
        QTest::newRow("unticked") << false << Completed;
    }
    void theStampIsWrittenOnce()
    {
        QFETCH(bool, tick);
        QFETCH(QString, message);
        resetCandidates();
        Candidate c;
        c.fverify = "T";
        c.fverifydate = "2025-06-05 10:00:00";
        c.fverifyuser = "FIRST";
        c.fverifyterm = "003";
        addCandidate(c);
        auto desk = deskReadyFor(c, tick);
        // An already verified candidate shows the status line before submit.
        QCOMPARE(desk->lbstatus->text(), QString("Verification already Completed"));
        desk->text[4]->setText("RAMESH K RAO");
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(desk->lbstatus->text(), QString());   // the emptied desk shows no stale status
        QCOMPARE(student("ffatname"), QString("RAMESH K RAO"));
        QCOMPARE(student("fverify"), QString("T"));   // an untick never clears it
        // The first stamp, user and terminal survive a second submit, ticked or not.
        QCOMPARE(stamp("fverifydate"), QString("2025-06-05 10:00:00"));
        QCOMPARE(stamp("fverifyuser"), QString("FIRST"));
        QCOMPARE(stamp("fverifyterm"), QString("003"));
    }

    void theChecklistIsReplacedWhole()
    {
        auto desk = deskReadyFor(Candidate());
        desk->submit();
        QCOMPARE(checklist(), (QStringList{"C01/D/", "C02/N/not applicable here", "C03/D/"}));
        // A second lookup shows the remark saved by the first submit.
        auto again = deskReadyFor(Candidate());
        QCOMPARE(again->spread->text(4, 2), QString("not applicable here"));
        again->spread->setText(3, 1, "N");
        // Remarks are trimmed on save ("copy only"), and an emptied remark clears the stored one.
        again->spread->setText(4, 1, "  copy only  ");
        again->spread->setText(4, 2, "");
        again->submit();
        QCOMPARE(checklist(), (QStringList{"C01/N/copy only", "C02/N/", "C03/D/"}));
    }

    void namesAndMailsWithApostrophesAreSavedAsTyped()
    {
        auto desk = deskReadyFor(Candidate());
        desk->text[2]->setText("D'SOUZA ANIL  ");
        desk->text[4]->setText("O'BRIEN D'COSTA");
        desk->text[5]->setText(" d'souza.f@mail.in ");
        desk->text[7]->setText("anil'o@mail.in");
        desk->spread->setText(4, 1, "isn't attested");
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Completed});
        QCOMPARE(student("fname"), QString("D'SOUZA ANIL  "));   // as typed, blanks kept
        QCOMPARE(student("ffatname"), QString("O'BRIEN D'COSTA"));
        // Mail fields are trimmed, unlike the name.
        QCOMPARE(student("femail"), QString("d'souza.f@mail.in"));
        QCOMPARE(student("femails"), QString("anil'o@mail.in"));
        QCOMPARE(checklist().value(0), QString("C01/D/isn't attested"));
    }

    void keysThatNameNobody_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("id");
        QTest::newRow("DAVRO Id. only") << "" << "20001";
        QTest::newRow("quote trick") << "' or '1'='1" << "' or '1'='1";
        QTest::newRow("other candidate's id") << "10001" << "20002";
    }
    // Each row keeps the name filled but gives keys that do not name one candidate together: the
    // exam number alone, a quoted string in both, or a mismatched pair. Submit refuses with the
    // Caution box and writes nothing.
    void keysThatNameNobody()
    {
        QFETCH(QString, app);
        QFETCH(QString, id);
        auto desk = deskReadyFor(Candidate());
        desk->text[0]->setText(app);
        desk->text[1]->setText(id);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Invalid});
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));   // not cleared
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QVERIFY(nothingWritten());
    }

    // A stored gender or category that the box does not offer asks for a choice; the
    // previous candidate's choice is never saved for him.
    void valuesNotInTheBoxesMustBeChosen_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::newRow("gender in small letters") << "female" << "GM" << "Gender should be selected";
        QTest::newRow("category SC") << "Female" << "SC" << "Category should be selected";
    }
    void valuesNotInTheBoxesMustBeChosen()
    {
        QFETCH(QString, gender);
        QFETCH(QString, category);
        QFETCH(QString, message);
        Candidate first;
        first.appNo = "10002";
        first.examRegNo = "20002";
        first.gender = "Male";
        first.category = "ST";
        addCandidate(first);
        // The default candidate gets the stored gender and category directly, outside
        // addCandidate.
        Db().execute("update student set fgender = ?, fcatcode = ? where app_no = '10001'", {gender, category});
        // The desk first shows "first", so its Male and ST are the selections the lookup must not
        // carry over.
        auto desk = deskReadyFor(first);
        typeAppNo(*desk, "10001");
        leaveBox(*desk, 0);
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        for (int row = 1; row <= 3; ++row)
            desk->spread->setText(3, row, "D");
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(student("fgender"), gender);
        QCOMPARE(student("fcatcode"), category);
        QCOMPARE(student("fverify"), QString());
    }

    // ADMIN is warned but the save still goes ahead; a paid candidate adds the fee message before
    // Completed. A counter user gets only the allotment warning, and nothing is saved.
    void allottedOrPaidSinceTheLookup_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("saved");
        QTest::newRow("allotted, counter user") << "COUNSEL1" << "allotted"
                                                << QStringList{"Seat allottment is already done!!"} << false;
        QTest::newRow("allotted, ADMIN") << "ADMIN" << "allotted"
                                         << QStringList{"Seat allottment is already done!!", Completed} << true;
        QTest::newRow("paid, counter user") << "COUNSEL1" << "paid"
                                            << QStringList{"Seat allottment is already done!!"} << false;
        QTest::newRow("paid, ADMIN") << "ADMIN" << "paid"
                                     << QStringList{"Seat allottment is already done!!", "Fee already received!!", Completed}
                                     << true;
    }
    void allottedOrPaidSinceTheLookup()
    {
        QFETCH(QString, user);
        QFETCH(QString, step);
        QFETCH(QStringList, messages);
        QFETCH(bool, saved);
        Run().LoginUser = user;
        auto desk = deskReadyFor(Candidate());
        // The allotment, and the receipt for "paid", is set after the lookup, so only submit's own
        // re-read can notice it.
        Db().execute(step == "paid" ? "update seatallot set fallotdate = now(), frecdate = now()"
                                    : "update seatallot set fallotdate = now()");
        desk->submit();
        QCOMPARE(m_rec->texts(), messages);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(student("fverify"), saved ? QString("T") : QString());
        QCOMPARE(checklist().size(), saved ? 3 : 1);
        QCOMPARE(desk->text[2]->text(), QString());   // emptied either way
    }

    // Closed registration fails like an unknown key and keeps the window. A cleared register flag
    // or a suspension empties it.
    void candidateChangedSinceTheLookup_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("registration closed") << "update seatallot set fcanceldate = now()" << Invalid << false;
        QTest::newRow("registration flag gone") << "update student set fregister = null"
                                                << "Registration is not done!!" << true;
        QTest::newRow("suspended") << "update student set fsuspend = 'T'"
                                   << "Seat selection is suspended for the candidate!!" << true;
    }
    void candidateChangedSinceTheLookup()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        auto desk = deskReadyFor(Candidate());
        Db().execute(sql);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(desk->text[2]->text().isEmpty(), cleared);
        QCOMPARE(stamp("fverifydate"), QString());
        QCOMPARE(checklist(), QStringList{"C09/D/old"});
        QCOMPARE(student("fname"), QString("ASHA RAO"));
    }

    // Another counter changes him after Submit's re-read, just before the first write:
    // the guarded writes notice it, nothing is kept and the desk says what happened.
    void candidateChangedBetweenTheReReadAndTheWrites_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("suspended") << QStringList{"update student set fsuspend = 'T'"}
                                   << QStringList{"Seat selection is suspended for the candidate!!"};
        QTest::newRow("registration reset")
            << QStringList{"update seatallot set fcanceldate = now(), fcancelremarks = 'Registration Cancel'",
                           "update student set fregister = null"}
            << QStringList{"Registration is not done!!"};
        QTest::newRow("registration closed") << QStringList{"update seatallot set fcanceldate = now()"}
                                             << QStringList{Invalid};
        QTest::newRow("allotted") << QStringList{"update seatallot set fallotdate = now(), fcollcode = 'C1'",
                                                 "update student set fcollcode = 'C1'"}
                                  << QStringList{"Seat allottment is already done!!"};
    }
    void candidateChangedBetweenTheReReadAndTheWrites()
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, messages);
        auto desk = deskReadyFor(Candidate());
        desk->text[2]->setText("CHANGED");
        auto other = TestDb::openExtra();
        bool fired = false;
        // On the first statement that updates the name, the hook applies the row's changes through
        // a second connection. "fired" makes this happen once only.
        DbConnection::setStatementHook([&](const QString &statement) {
            if (fired || !statement.startsWith("update student set fname"))
                return;
            fired = true;
            for (const QString &s : sql)
                other->execute(s);
        });
        desk->submit();
        // The hook is removed right after submit, so the helper reads below are not intercepted.
        DbConnection::setStatementHook({});
        QVERIFY(fired);
        QCOMPARE(m_rec->texts(), messages);
        QVERIFY(!m_rec->texts().contains(Completed));
        // The name update that ran before the change was noticed is undone with the rest.
        QCOMPARE(student("fname"), QString("ASHA RAO"));
        QCOMPARE(student("fverify"), QString());
        QCOMPARE(stamp("fverifydate"), QString());
        QCOMPARE(checklist(), QStringList{"C09/D/old"});
    }

    // A date the check accepts is the date stored ("6_" is read as 6, as the check reads it).
    void anAcceptedDateOfBirthIsStored()
    {
        auto desk = deskReadyFor(Candidate());
        // The month position holds 6 followed by the mask's underscore.
        desk->mskdt0->setText("01/6_/2025");
        QVERIFY(Is_Valid_Date(desk->mskdt0->text().trimmed()));
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Completed});
        QCOMPARE(student("fdob"), QString("2025-06-01"));
    }

    // A failure in the last statement leaves nothing of the step behind.
    void aFailingStatementUndoesTheWholeStep()
    {
        auto desk = deskReadyFor(Candidate());
        desk->text[2]->setText("CHANGED");
        // A 61-character remark on the third document is too long for its column, so the last
        // checklist insert fails after the earlier writes.
        desk->spread->setText(4, 3, QString(61, 'x'));   // longer than the column
        desk->submit();
        QCOMPARE(m_rec->boxes.size(), 1);
        QVERIFY(m_rec->lastText() != Completed);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QVERIFY(nothingWritten());
        QCOMPARE(desk->text[2]->text(), QString("CHANGED"));   // the window keeps the work
    }

    void aLostLinkRerunsTheStepOnce()
    {
        auto desk = deskReadyFor(Candidate());
        // The first studdoc insert loses its link. The step reruns once, and exactly one stamped
        // row proves nothing was written twice.
        TestDb::cutLinkBefore("insert into studdoc");
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Completed});
        QCOMPARE(student("fverify"), QString("T"));
        QCOMPARE(value("select count(*) from seatallot where fverifydate is not null").toInt(), 1);
        QCOMPARE(checklist().size(), 3);
    }

    void aSecondLostLinkGivesUp()
    {
        auto desk = deskReadyFor(Candidate());
        // The count 2 cuts the link on the name update of both the first run and the rerun, so
        // submit gives up with the network message.
        TestDb::cutLinkBefore("update student set fname", 2);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{"Check for Network Connection!!"});
        QVERIFY(nothingWritten());
        // The link is restored so later tests start connected.
        Reconnect_Db();
    }

    void noMasterDocumentEmptiesTheChecklist()
    {
        Db().execute("delete from masdoc");
        auto desk = openDeskFor(Candidate());
        m_rec->clear();
        QCOMPARE(desk->spread->dataRowCnt(), 0);
        desk->chk[9]->setChecked(true);
        desk->submit();
        QCOMPARE(m_rec->texts(), QStringList{Completed});
        // With no master documents, submit still verifies, and the checklist ends empty; the C09
        // row is dropped as well.
        QCOMPARE(checklist(), QStringList());
    }

    void clearEmptiesTheWindow()
    {
        Candidate c;
        auto desk = deskReadyFor(c);
        desk->lbstatus->setText("Verification already Completed");
        desk->imgstph->setPicture(QPixmap(10, 10));
        // Submit is disabled beforehand and must still be disabled after clear.
        desk->cmd[0]->setEnabled(false);
        desk->clear();
        QCOMPARE(desk->lbstatus->text(), QString());
        QVERIFY(!desk->imgstph->hasPicture());
        QCOMPARE(desk->text[1]->text(), QString());
        // The date box returns to its empty mask.
        QCOMPARE(desk->mskdt0->text(), QString("__/__/____"));
        QVERIFY(!desk->chk[9]->isChecked());
        QCOMPARE(desk->cmb[1]->currentIndex(), -1);
        // Clear deselects gender without removing its three items.
        QCOMPARE(desk->cmb[1]->count(), 3);
        QVERIFY(!desk->cmd[0]->isEnabled());
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QVERIFY(m_rec->boxes.isEmpty());
    }
};

QTEST_MAIN(TestVerifySubmit)
#include "test_verify_submit.moc"
