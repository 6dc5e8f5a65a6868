// The allotment transaction from "&Allot": the number, the seat, the casual-round
// release, the snapshot, the re-checks inside the transaction, and lost links.
#include "AllotFixture.h"
#include "allotment/FrmSeatAllot.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AllotFixture;

namespace {

// Text of the second message box after a confirmed allotment succeeds; several cases look for it
// to tell a completed allotment from one that was refused.
const QString Completed = QStringLiteral("Seat Allotment Completed. Proceed to Fee Payment");

// Joins the CSE/GEN seat-matrix counts as pending/allotted/cancelled, with '-' for a NULL column.
// With the grid from seats(), E001 GM G reads "3/2/-" before an allotment and "2/3/-" after one. A
// returned earlier seat adds one to pending and to the cancelled count, so E002 GM goes from
// "2/2/-" to "3/2/1".
QString seatCounts(const QString &college, const QString &category, const QString &reserve = "G")
{
    return value("select concat_ws('/', ifnull(fpendseats,'-'), ifnull(fallotseats,'-'), ifnull(fcanseats,'-'))"
                 " from seatmatrix where fsubcode = 'CSE' and fcollcode = ? and fcatcode = ? and freserve = ?"
                 " and fquota = 'GEN'",
                 {college, category, reserve})
        .toString();
}

// Reads only the candidate's uncancelled R1 row, with its fields joined by spaces. The cases
// expect blank text when the candidate has no such row.
QString liveAllotment(const Candidate &c)
{
    return value("select concat_ws(' ', fallotno, fcollcode, fcatcode, freserve, fquota, fshift, fallotuser,"
                 " fallotterm, fstotseats, fsallotseats, fspendseats) from seatallot where fappno = ?"
                 " and fcountype = 'R1' and fcanceldate is null",
                 {c.appNo})
        .toString();
}

} // namespace

// Each case drives the allotment desk against a freshly reset database and checks the message
// boxes, the desk's widgets and the rows left behind. Cases that add a second connection, a link
// cut or a hook rely on cleanup() to undo it.
class TestAllotTransaction : public QObject {
    Q_OBJECT

    std::shared_ptr<MessageRecorder> m_rec;
    // The candidate every case allots; init() rebuilds it and inserts it before the seat grid is
    // laid.
    Candidate m_mine;

    // Grid of CSE for a GM candidate: E001 (GMG 3, GMH 1), E002 (GMG 2), E003 (GMG 1).
    void seats()
    {
        addSeat("CSE", "E001", "GM", "G", 3);
        addSeat("CSE", "E001", "GM", "H", 1);
        addSeat("CSE", "E002", "GM", "G", 2);
        addSeat("CSE", "E003", "GM", "G", 1);
        // These zero-seat E002 rows give the casual-round cases a row for the earlier SC/H seat
        // and a row for an SS candidate's returned seat.
        addSeat("CSE", "E002", "SC", "H", 0);
        addSeat("CSE", "E002", "SS", "G", 0);
        addFees();
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    // Runs before every case: the data is reset first, so the recorder, the candidate and the
    // seats all start from empty tables.
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        m_mine = Candidate();
        addCandidate(m_mine);
        seats();
    }
    void cleanup()
    {
        TestDb::clearCuts();
        TestDb::connect();   // a link lost twice stays lost
        // The hooks are static, so a throwing commit hook left in place would break every later
        // case's commit.
        DbConnection::setAfterCommitHook({});
        DbConnection::setStatementHook({});
    }

    // The counter is control.fallotno before the allotment, and the number is the padded text
    // written to the allotment. NULL counts as 0, so it gives 1 and "00001". At 99999 the text
    // grows to six digits rather than wrapping. With no control row the number is the bare "1",
    // and afterwards there is still no counter to read.
    void allotmentNumbers_data()
    {
        QTest::addColumn<QVariant>("counter");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("NULL") << QVariant() << "00001" << QVariant(1);
        QTest::newRow("41") << QVariant(41) << "00042" << QVariant(42);
        QTest::newRow("99999") << QVariant(99999) << "100000" << QVariant(100000);
        QTest::newRow("no control row") << QVariant("none") << "1" << QVariant();
    }
    void allotmentNumbers()
    {
        QFETCH(QVariant, counter);
        QFETCH(QString, number);
        QFETCH(QVariant, after);
        // "none" marks the case with no control row at all.
        if (counter == QVariant("none"))
            Db().execute("delete from control");
        else
            Db().execute("update control set fallotno = ?", {counter});
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        // Cell 1,2 is the one the expected row names: college E001, category GM, reservation G.
        allotCell(*desk, 1, 2);
        QCOMPARE(m_rec->texts(), (QStringList{"Confirm Selection ?", Completed}));
        QCOMPARE(m_rec->boxes[1].icon, Msg::Icon::Information);
        // The closing " 5 2 3" is the snapshot of E001 GM taken before the take: total 5, allotted
        // 2, pending 3.
        QCOMPARE(liveAllotment(m_mine), number + " E001 GM G GEN 1st Shift COUNSEL1 001 5 2 3");
        QCOMPARE(value("select fallotno from control"), after);
        QCOMPARE(seatCounts("E001", "GM"), QString("2/3/-"));
        QCOMPARE(value("select fcollcode from student where app_no = '10001'").toString(), QString("E001"));
        // The desk is ready for the next candidate.
        QVERIFY(desk->Frame3->isHidden());
        QCOMPARE(desk->text[0]->text(), QString());
        QCOMPARE(desk->MSF->cols(), 0);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    // Each statement is committed from another connection after the panel opens but before the
    // confirmation. The first two cases give a Critical box and keep the panel open. The rest give
    // a Warning and close it.
    void refusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsPanel");
        // The number the next allotment would take, "00001" from an empty counter, is put on
        // another candidate's row first.
        QTest::newRow("number already held") << "update seatallot set fallotno = '00001' where fappno = '30001'"
                                             << "Error in Allotment number" << true;
        QTest::newRow("seat gone") << "update seatmatrix set fpendseats = 0 where fcollcode = 'E001' and freserve = 'G'"
                                   << "Error in Fetching Seatmatrix" << true;
        QTest::newRow("held meanwhile") << "update student set fhold = 'T' where app_no = '10001'"
                                        << "Seat selection is Holded!!" << false;
        QTest::newRow("suspended meanwhile") << "update student set fsuspend = 'T' where app_no = '10001'"
                                             << "Seat selection is suspended for the candidate!!" << false;
        QTest::newRow("college set meanwhile") << "update student set fcollcode = 'E009' where app_no = '10001'"
                                               << "Seat allottment is already done for this candidate!!" << false;
        QTest::newRow("allotted by another desk") << "update seatallot set fallotdate = now() where fappno = '10001'"
                                                  << "Seat allottment is already done for this candidate!!" << false;
        QTest::newRow("registration closed") << "update seatallot set fcanceldate = now() where fappno = '10001'"
                                             << "Invalid Application / Register number" << false;
        QTest::newRow("registration undone") << "update student set fregister = null where app_no = '10001'"
                                             << "Registration not done!!" << false;
        QTest::newRow("verification undone") << "update student set fverify = null where app_no = '10001'"
                                             << "Document verification pending!!" << false;
    }
    void refusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(bool, keepsPanel);
        // A second candidate is present alongside the one being allotted.
        addCandidate(numbered(1));
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        // Unlike allotCell, the double-click only opens the panel, leaving room to change the data
        // before confirming.
        desk->gridDoubleClicked(1, 2);
        TestDb::openExtra()->execute(meanwhile);
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), (QStringList{"Confirm Selection ?", message}));
        QCOMPARE(m_rec->boxes[1].icon, keepsPanel ? Msg::Icon::Critical : Msg::Icon::Warning);
        // Whatever the refusal, the counter stays unset, the candidate's row gets no number, and
        // E001 GM keeps 2 allotted. So the checks run before anything is written.
        QCOMPARE(value("select fallotno from control"), QVariant());
        QCOMPARE(count("select count(*) from seatallot where fallotno is not null and fappno = '10001'"), 0);
        QCOMPARE(seatCounts("E001", "GM").section('/', 1, 1), QString("2"));
        QCOMPARE(desk->Frame3->isVisible(), keepsPanel);
        QVERIFY(!desk->cmd[0]->isEnabled());
        if (keepsPanel)
            QCOMPARE(desk->text[2]->text(), m_mine.name);
    }

    // Overwriting the key boxes after the panel opens does not switch the candidate: the allotment
    // still goes to the one found by the lookup.
    void theAllotmentIsForTheCandidateTheQueueLetThrough()
    {
        Candidate other = numbered(1);
        addCandidate(other);
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(1, 2);
        // The key boxes are typed over without leaving them: no new lookup.
        desk->text[0]->setText(other.appNo);
        desk->text[1]->setText(other.examRegNo);
        m_rec->answerNext(Msg::Answer::Yes);
        desk->cmd[0]->click();
        QVERIFY(m_rec->saw(Completed));
        QVERIFY(liveAllotment(m_mine).startsWith("00001 E001"));
        QCOMPARE(liveAllotment(other).trimmed(), QString());
    }

    // returnedTo reads row:pending/allotted/cancelled for E002. The earlier seat is released only
    // for the BENGALURU centre. A GM or SS candidate's seat goes back to the row of their own
    // category with reservation G; a 2A candidate's goes back to GM. For SS, the empty row becomes
    // "1/2/1".
    void casualRoundRelease_data()
    {
        QTest::addColumn<QString>("category");     // the candidate's own
        QTest::addColumn<QString>("centre");       // where the earlier seat was registered
        QTest::addColumn<bool>("released");
        QTest::addColumn<QString>("returnedTo");   // E002 row counts after: pending/allotted/released
        QTest::newRow("this centre") << "GM" << "BENGALURU" << true << "GM:3/2/1";
        QTest::newRow("other centre") << "GM" << "MYSURU" << false << "GM:2/2/-";
        QTest::newRow("SS candidate") << "SS" << "BENGALURU" << true << "SS:1/2/1";
        QTest::newRow("other category, returned as GM") << "2A" << "BENGALURU" << true << "GM:3/2/1";
    }
    void casualRoundRelease()
    {
        QFETCH(QString, category);
        QFETCH(QString, centre);
        QFETCH(bool, released);
        QFETCH(QString, returnedTo);
        // Only the candidate from init() exists here, so every student row updated is theirs.
        Db().execute("update student set fcatcode = ?", {category});
        // Paid last round at E002 in SC with reservation H.
        addPaidEarlierRow(m_mine, "R0", centre, "E002", "SC", "H");
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        // The label shows the earlier seat's category and reservation, SC and H.
        QCOMPARE(desk->lbreg10->text().left(10), QString("Cat. : SCH"));
        allotCell(*desk, 1, 2);
        QVERIFY2(m_rec->saw(Completed), qPrintable(m_rec->texts().join('|')));
        const QString row = returnedTo.section(':', 0, 0);
        QCOMPARE(seatCounts("E002", row), returnedTo.section(':', 1));
        QCOMPARE(seatCounts("E002", "SC", "H"), QString("0/2/-"));   // the earlier seat's own row stays
        // A released earlier row carries the casual-round remark. An unreleased one keeps a NULL
        // remark and reads "live".
        QCOMPARE(value("select ifnull(fcancelremarks,'live') from seatallot where fcountype = 'R0'").toString(),
                 released ? QString("CASUAL ROUND SEAT SELECTED") : QString("live"));
        if (released)
            QCOMPARE(value("select concat(fcanceluser, ' ', fcancelterm) from seatallot where fcountype = 'R0'")
                         .toString(),
                     QString("COUNSEL1 001"));
        // The new seat is taken whether or not the earlier one was released.
        QCOMPARE(seatCounts("E001", "GM"), QString("2/3/-"));
    }

    // The earlier seat is E003 GM G, but E003 only has an H row. The return therefore has nowhere
    // to go, and the whole step is abandoned: the earlier row stays live, no number is used, E001
    // is untouched and the panel stays open.
    void releaseWithoutARowToReturnToAllotsNothing()
    {
        Db().execute("delete from seatmatrix where fcollcode = 'E003'");
        addSeat("CSE", "E003", "GM", "H", 1);
        addPaidEarlierRow(m_mine, "R0", "BENGALURU", "E003", "GM", "G");
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        allotCell(*desk, 1, 2);
        QVERIFY(m_rec->saw("The earlier seat of the candidate could not be returned to the seat matrix:"
                           " nothing was allotted."));
        QCOMPARE(value("select fcanceldate from seatallot where fcountype = 'R0'"), QVariant());
        QCOMPARE(value("select fallotno from control"), QVariant());
        QCOMPARE(seatCounts("E001", "GM"), QString("3/2/-"));
        QVERIFY(desk->Frame3->isVisible());
    }

    // The return and the take hit the same E001 GM G row. The snapshot still reads " 5 2 3", the
    // values before either change. Afterwards the row reads 3/3/1: pending 3+1-1, allotted 2+1,
    // cancelled 1.
    void snapshotIsTakenBeforeTheReturnAndTheTake()
    {
        // The earlier seat goes back to the very row he now chooses.
        addPaidEarlierRow(m_mine, "R0", "BENGALURU", "E001", "GM", "G");
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        allotCell(*desk, 1, 2);
        QVERIFY(m_rec->saw(Completed));
        QVERIFY(liveAllotment(m_mine).endsWith(" 5 2 3"));
        QCOMPARE(seatCounts("E001", "GM"), QString("3/3/1"));
    }

    // Each fragment picks the statement before which the link is cut, once or twice in a row. The
    // list covers every statement of the step, from taking the control row up to the commit.
    void lostLinkLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<QString>("cutBefore");
        QTest::addColumn<int>("times");
        const char *statements[] = {"from control for update", "select fallotno from seatallot",
                                    "select s.fcatcode, s.fregister", "select ftotseats, fallotseats",
                                    "select a.fregcode, a.fcollcode", "fcancelremarks = ? where fregcode",
                                    "fcanseats = ifnull(fcanseats,0) + 1", "update control set fallotno",
                                    "update seatallot set fsubcode", "fallotseats = fallotseats + 1",
                                    "update student set fcollcode", "commit"};
        // Two rows per fragment: one loss, then two.
        for (const char *s : statements) {
            QTest::newRow(s) << QString(s) << 1;
            QTest::newRow(qPrintable(QString(s) + ", twice")) << QString(s) << 2;
        }
    }
    void lostLinkLeavesNothingHalfWritten()
    {
        QFETCH(QString, cutBefore);
        QFETCH(int, times);
        addPaidEarlierRow(m_mine, "R0", "BENGALURU", "E002", "SC", "H");
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(1, 2);
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        if (cutBefore == "commit")
            cutLinkBeforeExactly(cutBefore, times);
        else
            TestDb::cutLinkBefore(cutBefore, times);
        desk->cmd[0]->click();
        // A single loss is recovered and the step completes once. Two losses end with the network
        // message and no rows written, which the following comparisons check row by row.
        const bool done = times == 1;
        QCOMPARE(m_rec->texts(), (QStringList{"Confirm Selection ?", done ? Completed : "Check for Network Connection!!"}));
        // Either all of it, once, or none of it.
        QCOMPARE(value("select fallotno from control"), done ? QVariant(1) : QVariant());
        QCOMPARE(liveAllotment(m_mine).left(10), done ? QString("00001 E001") : QString());
        QCOMPARE(seatCounts("E001", "GM"), done ? QString("2/3/-") : QString("3/2/-"));
        QCOMPARE(seatCounts("E002", "GM"), done ? QString("3/2/1") : QString("2/2/-"));
        QCOMPARE(count("select count(*) from seatallot where fcanceldate is not null"), done ? 1 : 0);
        QCOMPARE(count("select count(*) from student where fcollcode = 'E001'"), done ? 1 : 0);
        if (!done) {
            // The next double-click reads on a new connection: the panel opens again.
            m_rec->clear();
            desk->gridDoubleClicked(1, 2);
            // No message box may appear when the panel reopens, and confirming is enabled again.
            QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
            QVERIFY(desk->cmd[0]->isEnabled());
        }
    }

    // The commit lands, then the hook reports a lost connection. The desk must count the allotment
    // as done and must not run the step again.
    void linkLostAfterTheCommitLandedIsNotRunAgain()
    {
        auto desk = openDesk();
        releaseToGrid(*desk, m_mine);
        desk->gridDoubleClicked(1, 2);
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        int commits = 0;
        // Only the first commit throws. A rerun would therefore commit, and show up as a second
        // numbered row or as a counter of 2.
        DbConnection::setAfterCommitHook([&](DbConnection &) {
            if (commits++ == 0)
                throw DbError(2013, "08S01", "Lost connection to server during query");
        });
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), (QStringList{"Confirm Selection ?", Completed}));
        QCOMPARE(value("select fallotno from control"), QVariant(1));
        QCOMPARE(seatCounts("E001", "GM"), QString("2/3/-"));
        QCOMPARE(count("select count(*) from seatallot where fallotno is not null"), 1);
    }
};

QTEST_MAIN(TestAllotTransaction)
#include "test_allot_transaction.moc"
