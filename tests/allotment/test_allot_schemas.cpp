// The merit queue's head and the allotment step on a casual round's blocked front, on
// the reference schema, on the same tables without any secondary index (an
// installation's own database) and with each of them missing alone: the same heads,
// the same allotment and the same rows afterwards. Better-ranked candidates who cannot be served are passed over: one
// registered only in the earlier round (with or without a paid seat there), a held, a
// suspended and a rank-less one, and one whose row of this round is closed.
#include "allotment/AllotQueries.h"
#include "AllotFixture.h"
#include "common/RunValues.h"
#include "support/SchemaIndexes.h"
#include "support/StatementRecorder.h"
#include <QtTest>

using namespace AllotFixture;

namespace {

Candidate earlierRoundOnly(int i)
{
    Candidate c = numbered(i);
    c.counsellingType = "R0";
    c.fverify = QVariant();
    return c;
}

QString headText()
{
    const std::optional<QueueHead> head = ReadQueueHead(Db(), "BTECH", "R1");
    return head ? "head " + head->key.examRegNo + " rank " + head->rank + " at " + head->centre : "no head";
}

QStringList rows(const QString &sql)
{
    const ResultSet rs = Db().query(sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rs.columns().size(); ++c)
            cells << rs.textAt(r, c);
        out << cells.join('|');
    }
    return out;
}

} // namespace

class TestAllotSchemas : public QObject {
    Q_OBJECT

    Candidate m_head = numbered(7), m_next = numbered(8);

    void setUp()
    {
        resetData();
        addSeat("CSE", "E001", "GM", "G", 5);
        addSeat("CSE", "E002", "GM", "G", 2);
        addFees();
        addCandidate(earlierRoundOnly(1));
        Candidate paidEarlier = numbered(2);
        paidEarlier.registrationRow = false;
        addCandidate(paidEarlier);
        addPaidEarlierRow(paidEarlier, "R0", "BENGALURU", "E002");
        Candidate held = numbered(3), suspended = numbered(4), closed = numbered(5), rankless = numbered(6);
        held.fhold = "T";
        suspended.fsuspend = "T";
        closed.fcanceldate = "2025-06-05 11:00:00";
        rankless.rank = QVariant();
        for (const Candidate &c : {held, suspended, closed, rankless, m_next})
            addCandidate(c);
        // The head keeps a paid seat of the earlier round, given back by his allotment.
        addCandidate(m_head);
        addPaidEarlierRow(m_head, "R0", "BENGALURU", "E002");
    }

    QStringList headAllotAndRows()
    {
        QStringList out{headText()};
        const AllotOutcome outcome = AllotSeat(Db(), requestFor(m_head, "E001"));
        out << QStringLiteral("allotment %1 %2").arg(int(outcome.kind)).arg(outcome.number);
        out << headText();
        out += rows("select fappno, fexamregno, fcountype, fcollcode, fallotno, fallotdate is not null,"
                    " fcanceldate is not null, fcancelremarks from seatallot order by fappno, fcountype, fregcode");
        out += rows("select app_no, fregister, fverify, fcollcode, fhold, fsuspend from student order by app_no");
        out += rows("select fcollcode, fcatcode, fallotseats, fpendseats, fcanseats from seatmatrix order by fcollcode");
        out += rows("select fallotno from control");
        return out;
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void cleanupTestCase() { TestDb::resetSchema(); }

    void sameHeadsAndAllotmentOnBothSchemas()
    {
        const SchemaIndexes::BothRuns runs =
            SchemaIndexes::OnBothSchemas([this] { setUp(); }, [this] { return headAllotAndRows(); });
        QCOMPARE(runs.without, runs.withIndexes);
        const QStringList &got = runs.withIndexes;
        QCOMPARE(got.value(0), "head " + m_head.examRegNo + " rank 107 at BENGALURU");
        QCOMPARE(got.value(1), QStringLiteral("allotment %1 00001").arg(int(AllotOutcome::Kind::Allotted)));
        QCOMPARE(got.value(2), "head " + m_next.examRegNo + " rank 108 at BENGALURU");
        // His earlier seat went back to the matrix.
        QVERIFY2(got.contains("E002|GM|2|3|1"), qPrintable(got.join('\n')));
    }

    // With any one index missing: the same, and the head never by the plain statement
    // (one walk or the other, the head's rows by another index where theirs is missing).
    void sameHeadsAndAllotmentWithAnyOneIndexMissing_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("named");   // in a statement sent
        const QMap<QString, QString> named = {
            {"student_queue", "force index (seatallot_queue)"},
            {"seatallot_key", "force index (student_rank) straight_join seatallot a on"},
            {"seatallot_queue", "force index (seatallot_centre_queue)"},
            {"student_rank", "force index (student_course_rank) straight_join seatallot a force index (seatallot_key)"}};
        for (const QString &index : SchemaIndexes::ProgramIndexesOf({"student", "seatallot"}))
            QTest::newRow(qPrintable(index)) << index << named.value(index);
    }
    void sameHeadsAndAllotmentWithAnyOneIndexMissing()
    {
        QFETCH(QString, index);
        QFETCH(QString, named);
        static const QStringList reference = [this] {
            setUp();
            return headAllotAndRows();
        }();
        QStringList sent;
        const QStringList got = SchemaIndexes::WithoutIndex(index, [this] { setUp(); }, [&] {
            StatementRecorder::recordStatements();
            const QStringList out = headAllotAndRows();
            sent = StatementRecorder::recorded();
            DbConnection::setStatementHook({});
            return out;
        });
        QCOMPARE(got, reference);
        QCOMPARE(sent.filter("join seatallot a ignore index ("), QStringList());   // no plain statement
        if (!named.isEmpty())
            QVERIFY2(sent.filter(named).size() > 0, qPrintable(named + " in none of\n" + sent.join('\n')));
    }
};

QTEST_MAIN(TestAllotSchemas)
#include "test_allot_schemas.moc"
