// The boards while IT staff change the database's indexes under them: each of the
// program's indexes of the queue's tables dropped, set ignored, made again on other
// columns, or added while a board's connection stays open with what it learnt before.
// Every queue read goes on with the plain statement's rows and no board shows a box.
#include "BoardFixture.h"
#include "boards/BoardQueries.h"
#include "boards/FrmDisplay2.h"
#include "boards/FrmDisplay5.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/IndexChanges.h"
#include "support/QueueMixRows.h"
#include "support/SchemaIndexes.h"
#include "support/StatementRecorder.h"
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace BoardFixture;

Q_DECLARE_METATYPE(IndexChanges::Case)

namespace {

// Every queue read of the boards against its plain statement.
void checkQueueReads()
{
    for (int limit : {1, 16}) {
        const QueueMix::Statement ref = QueueMix::ReferenceWaiting(limit);
        QCOMPARE(WaitingRows(BoardQueries::ReadWaiting(Db(), limit)), WaitingRows(Db().query(ref.sql, ref.params)));
    }
    // The seats a candidate gave back, read by a queue index where his DAVRO Id.'s is missing.
    const QString seats = QStringLiteral("select a.fcollcode, a.fcatcode, c.fcollname, c.ftown from seatallot a, college c"
                                         " where a.fcollcode = c.fcollcode and a.fexamregno = ? and a.fmainsub = ?"
                                         " and a.fallotdate is not null and a.fcanceldate is not null"
                                         " and a.fcountype <> ? order by a.fcanceldate desc, a.fregcode desc");
    for (const char *examRegNo : {"DV250000001", "DV250000300"}) {
        const ResultSet plain = Db().query(seats, {examRegNo, QueueMix::Course, QueueMix::CounsellingType});
        QCOMPARE(BoardQueries::ReadSurrenderedSeats(Db(), examRegNo).rowCount(), plain.rowCount());
    }
    for (const QString &centre : {QueueMix::Centres.at(0), QueueMix::Centres.at(1)}) {
        Run().CentreName = centre;
        const QueueMix::Statement ref = QueueMix::ReferenceCounterRanks(centre);
        QCOMPARE(ShownRanks(BoardQueries::ReadCounterRanks(Db())), ShownRanks(Db().query(ref.sql, ref.params)));
    }
    Run().CentreName = QueueMix::Centres.at(0);
}

} // namespace

class TestBoardIndexChanges : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;

private slots:
    void initTestCase()
    {
        m_rec = openFreshDatabase();
        // The day's hardest front: a casual round, held and rank-less candidates ahead.
        for (const QString &sql : QueueMix::SetUp(QueueMix::Small(90, false, 30, 100, 100)))
            Db().execute(sql);
    }
    void cleanup()
    {
        IndexCatalog::setRelearnPeriodForTests(IndexCatalog::RelearnPeriod);
        DbConnection::setStatementHook({});
        Run().CentreName = QueueMix::Centres.at(0);
    }
    void cleanupTestCase() { TestDb::resetSchema(); }

    void queueReadsFollowTheChange_data()
    {
        QTest::addColumn<IndexChanges::Case>("change");
        for (const IndexChanges::Case &c : IndexChanges::QueueTableCases())
            QTest::newRow(qPrintable(c.label)) << c;
    }
    void queueReadsFollowTheChange()
    {
        QFETCH(IndexChanges::Case, change);
        const QString wrong = IndexChanges::Follow(change, checkQueueReads);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->boxes.value(0).text));
    }

    // The indexes the boards walk are among those changed above: the fault was staged.
    void theBoardsWalkTheQueueIndexes()
    {
        SchemaIndexes::Reconnect();
        StatementRecorder::recordStatements();
        checkQueueReads();
        checkQueueReads();
        for (const char *index : {"seatallot_queue", "seatallot_centre_queue", "student_waiting", "student_rank", "seatallot_key"})
            QVERIFY2(IndexChanges::Named(index), index);
    }

    // The boards themselves: an index dropped and another set ignored under the
    // counter board and the college-wise board, which closes on any error: no box, the
    // boards stay open and draw the queue as it is.
    void boardsGoOnWithoutABox()
    {
        SchemaIndexes::Reconnect();
        setControl("m", 1, "SITTING ARRANGEMENT", 5, 5);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "GOVT COLLEGE", "BENGALURU");
        addSeat("BTCSE", "E001", "GM", "G", 4);
        FrmDisplay5 board;
        FrmDisplay2 counters;
        board.Timer2_Timer();
        counters.Timer1_Timer();
        const QString next = board.c.txtallot[6]->text();
        const QString firstCounter = counters.MSF->textMatrix(2, 1);
        QVERIFY(!next.isEmpty());
        QVERIFY(!firstCounter.isEmpty());

        const IndexChanges::Case dropped{"", "seatallot", "seatallot_queue", IndexChanges::Change::Dropped};
        const IndexChanges::Case ignored{"", "seatallot", "seatallot_centre_queue", IndexChanges::Change::Ignored};
        IndexChanges::Make(dropped);
        IndexChanges::Make(ignored);
        QVERIFY(IndexCatalog::Has(Db(), "seatallot_queue"));   // learnt before the change
        board.Timer2_Timer();
        counters.Timer1_Timer();
        board.Timer2_Timer();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->boxes.value(0).text));
        QVERIFY(!board.clock.closed());
        QCOMPARE(board.c.txtallot[6]->text(), next);
        QCOMPARE(counters.MSF->textMatrix(2, 1), firstCounter);
        QVERIFY(!IndexCatalog::Has(Db(), "seatallot_queue"));
        QVERIFY(!IndexCatalog::Has(Db(), "seatallot_centre_queue"));
        IndexChanges::Restore(dropped);
        IndexChanges::Restore(ignored);
    }
};

QTEST_MAIN(TestBoardIndexChanges)
#include "test_board_index_changes.moc"
