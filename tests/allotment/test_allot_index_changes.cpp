// The wait screen while IT staff change the database's indexes under it: each of the
// program's indexes of the queue's tables dropped, set ignored, made again on other
// columns, or added while the counter's connection stays open with what it learnt
// before. The queue head stays the plain statement's, and the screen polls on without
// a box and without stopping.
#include "allotment/AllotQueries.h"
#include "allotment/FrmWait.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "support/DeskRun.h"
#include "support/IndexChanges.h"
#include "support/MessageRecorder.h"
#include "support/QueueMixRows.h"
#include "support/SchemaIndexes.h"
#include "support/StatementRecorder.h"
#include "support/TestDb.h"
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(IndexChanges::Case)

namespace {

QString plainHead()
{
    const QueueMix::Statement ref = QueueMix::ReferenceHead();
    const ResultSet rs = Db().query(ref.sql, ref.params);
    return rs.text("fexamregno") + '|' + rs.text("frank");
}

QString head()
{
    const std::optional<QueueHead> h = ReadQueueHead(Db(), QueueMix::Course, QueueMix::CounsellingType);
    return h ? h->key.examRegNo + '|' + h->rank : QString();
}

} // namespace

class TestAllotIndexChanges : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;

private slots:
    void initTestCase()
    {
        OpenDeskRun(QStringLiteral("COUNSEL1"));
        m_rec = MessageRecorder::install();
        FrmWait::setTickMs(5);
        Run().SubjectCode = QueueMix::Course;
        Run().CounsellingType = QueueMix::CounsellingType;
        // The day's hardest front: a casual round, held and rank-less candidates ahead.
        for (const QString &sql : QueueMix::SetUp(QueueMix::Small(90, false, 30, 100, 100)))
            Db().execute(sql);
    }
    void cleanup() { IndexCatalog::setRelearnPeriodForTests(IndexCatalog::RelearnPeriod); }
    void cleanupTestCase()
    {
        FrmWait::setTickMs(1000);
        TestDb::resetSchema();
    }

    void theHeadFollowsTheChange_data()
    {
        QTest::addColumn<IndexChanges::Case>("change");
        for (const IndexChanges::Case &c : IndexChanges::QueueTableCases())
            QTest::newRow(qPrintable(c.label)) << c;
    }
    void theHeadFollowsTheChange()
    {
        QFETCH(IndexChanges::Case, change);
        const QString wrong = IndexChanges::Follow(change, [] { QCOMPARE(head(), plainHead()); });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The indexes the head walks are among those changed above: the fault was staged.
    void theHeadWalksTheQueueIndexes()
    {
        SchemaIndexes::Reconnect();
        StatementRecorder::recordStatements();
        QCOMPARE(head(), plainHead());
        for (const char *index : {"student_waiting", "seatallot_queue", "student_rank", "seatallot_key"})
            QVERIFY2(IndexChanges::Named(index), index);
    }

    // The screen itself: both walks' indexes go while it waits behind the head; it
    // polls on, its clock running, without a box, and shows the head's rank.
    void theWaitScreenPollsOnWithoutABox()
    {
        SchemaIndexes::Reconnect();
        const QueueMix::Statement ref = QueueMix::ReferenceWaiting(16);
        const ResultSet waiting = Db().query(ref.sql, ref.params);
        const QString headRank = plainHead().section('|', 1);
        // This counter's candidate waits fifth.
        const QString mine = waiting.textAt(4, waiting.columns().indexOf("frank")) + "*BTECH*" +
                             waiting.textAt(4, waiting.columns().indexOf("fexamregno")) + "*" +
                             waiting.textAt(4, waiting.columns().indexOf("app_no"));
        FrmWait wait(nullptr);
        SetTag(&wait, mine);
        wait.poll();
        QCOMPARE(wait.txtrank->text(), "Rank : " + headRank);

        const IndexChanges::Case dropped{"", "student", "student_waiting", IndexChanges::Change::Dropped};
        const IndexChanges::Case ignored{"", "seatallot", "seatallot_queue", IndexChanges::Change::Ignored};
        IndexChanges::Make(dropped);
        IndexChanges::Make(ignored);
        QVERIFY(IndexCatalog::Has(Db(), "student_waiting"));   // learnt before the change
        wait.txtrank->clear();
        QTest::qWait(1100);   // the clock in the title moves on
        wait.poll();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->boxes.value(0).text));
        QCOMPARE(wait.txtrank->text(), "Rank : " + headRank);
        QVERIFY(wait.windowTitle() != QString("00:00:00"));
        QVERIFY(!wait.released());
        QVERIFY(!IndexCatalog::Has(Db(), "student_waiting"));
        IndexChanges::Restore(dropped);
        IndexChanges::Restore(ignored);
    }
};

QTEST_MAIN(TestAllotIndexChanges)
#include "test_allot_index_changes.moc"
