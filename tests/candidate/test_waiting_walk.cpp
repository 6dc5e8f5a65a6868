// The merit queue's walk against the plain statements, on fronts of the queue blocked
// in every way a counselling day blocks them, with the indexes of both walks, of one,
// or of none: the same ranks every time, and few rounds where both walks can run.
#include "candidate/WaitingWalk.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/SchemaIndexes.h"
#include "support/TestDb.h"
#include <QtTest>

namespace {

const QStringList Centres = {"BENGALURU", "MYSURU", "KALABURAGI"};

// A queue written as one letter per candidate, in rank order:
//   W waiting            B waiting, blank ('') college on both rows
//   H held               S suspended
//   E registered in the earlier round only (a casual round's leftover)
//   P a paid seat of the earlier round, registered
//   C served in this round
//   X his row of this round closed     N not registered
//   R waiting without a rank           t waiting, same rank as the one before
//   K keeps a college on his student row, his row of this round waits
//   Z waiting, his row without a centre (NULL)
//   F waiting, his hold flag 'F'       V waiting, his suspension flag ''
//   D held, with two live rows of this round (a registration written twice)
//   M his row of this course waits, his student row names another course (the boards
//     show him, the wait screen does not)
// Each candidate's centre follows from his number.
void writeQueue(const QString &pattern)
{
    DbConnection &db = Db();
    db.execute("delete from student");
    db.execute("delete from seatallot");
    QStringList students, rows;
    int rank = 0;
    for (int n = 1; n <= pattern.size(); ++n) {
        const QChar k = pattern.at(n - 1);
        if (k != 't')
            ++rank;
        const QString r = k == 'R' ? QStringLiteral("null") : QString::number(rank);
        const QString reg = k == 'N' ? QStringLiteral("null") : QStringLiteral("'T'");
        const QString college = k == 'C' ? "'E001'" : k == 'P' ? "'E002'" : k == 'B' ? "''" : "null";
        const QString studentCollege = k == 'K' ? "'E002'" : college;
        const QString hold = (k == 'H' || k == 'D') ? "'T'" : k == 'F' ? "'F'" : "null";
        const QString suspend = k == 'S' ? "'T'" : k == 'V' ? "''" : "null";
        students << QStringLiteral("('A%1', 'D%2', %3, %4, %5, %6, %7, %8)")
                        .arg(n)
                        .arg(n, 5, 10, QLatin1Char('0'))
                        .arg(r, k == 'M' ? "'MBA'" : "'BTECH'", reg, studentCollege, hold, suspend);
        if (k == 'N')
            continue;
        const QString type = (k == 'E' || k == 'P') ? "'R0'" : "'R1'";
        const QString closed = k == 'X' ? "'2026-06-02 12:00:00'" : "null";
        const QString centre = k == 'Z' ? QStringLiteral("null") : "'" + Centres[(n * 7) % 3] + "'";
        for (int copies = k == 'D' ? 2 : 1; copies > 0; --copies)
            rows << QStringLiteral("('A%1', 'D%2', %3, 'BTECH', %4, %5, %6, %7)")
                        .arg(n)
                        .arg(n, 5, 10, QLatin1Char('0'))
                        .arg(r, type, centre, college, closed);
    }
    db.execute("insert into student (app_no, fexamregno, frank, fsubcode, fregister, fcollcode, fhold, fsuspend)"
               " values " + students.join(','));
    if (!rows.isEmpty())
        db.execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregplace, fcollcode,"
                   " fcanceldate) values " + rows.join(','));
}

// The plain statements' ranks: the first `need` different ones, or those of the
// first `need` rows.
QList<qint64> plainRanks(bool candidateCollege, const QString &centre, int counter, int need)
{
    QString sql = QString("select %1 s.frank from").arg(candidateCollege ? "distinct" : "") + " student s, seatallot a where s.app_no = a.fappno"
                  " and s.fexamregno = a.fexamregno and ifnull(s.frank,'') <> '' and s.fregister = 'T'"
                  " and ifnull(s.fhold,'') <> 'T' and ifnull(s.fsuspend,'') <> 'T' and a.fmainsub = 'BTECH'"
                  " and a.fcountype = 'R1' and ifnull(a.fcanceldate,'') = ''";
    sql += candidateCollege ? " and s.fsubcode = 'BTECH' and ifnull(s.fcollcode,'') = ''" : " and ifnull(a.fcollcode,'') = ''";
    QVariantList params;
    if (!centre.isEmpty()) {
        sql += " and a.fregplace = ?";
        params << centre;
    }
    if (counter > 0)
        sql += QStringLiteral(" and mod(s.frank,5) = %1").arg(counter % 5);
    const ResultSet rs = Db().query(sql + QStringLiteral(" order by s.frank limit %1").arg(need), params);
    QList<qint64> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, 0).toLongLong();
    return out;
}

WaitingWalk::Lane lane(bool candidateCollege, const QString &centre, int counter, int need)
{
    WaitingWalk::Lane l;
    l.course = "BTECH";
    l.counsellingType = "R1";
    l.candidateCollege = candidateCollege;
    l.centre = centre;
    l.counter = counter;
    l.need = need;
    return l;
}

QString repeat(const QString &s, int times) { return s.repeated(times); }

} // namespace

class TestWaitingWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
    }
    void cleanup() { TestDb::resetSchema(); EstablishDbConnection(); }

    void ranksAreThePlainStatementsRanks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("rounds");   // at most, with both walks' indexes
        const QString front = repeat("C", 40);
        QTest::newRow("casual round: earlier-round candidates ahead") << front + repeat("E", 300) + repeat("W", 60) << 1;
        QTest::newRow("held candidates ahead") << front + repeat("H", 300) + repeat("W", 60) << 2;
        QTest::newRow("earlier-round, then held ahead") << front + repeat("E", 300) + repeat("H", 300) + repeat("W", 60) << 2;
        QTest::newRow("held, then earlier-round ahead") << front + repeat("H", 300) + repeat("E", 300) + repeat("W", 60) << 3;
        QTest::newRow("the two alternating") << repeat("EH", 200) + repeat("W", 60) << 6;
        QTest::newRow("every other kind") << repeat("ESXNRPKHCW", 60) << 3;
        QTest::newRow("rank-less ahead") << front + repeat("R", 300) + repeat("W", 60) << 1;
        QTest::newRow("equal ranks across a window") << repeat("W", 10) + repeat("H", 5) + "W" + repeat("t", 40) + repeat("W", 30) << 4;
        QTest::newRow("a kept college ahead") << front + "KKK" + repeat("H", 20) + repeat("W", 20) << 2;
        QTest::newRow("blank colleges among the held") << repeat("BH", 100) + repeat("B", 20) + repeat("W", 20) << 2;
        QTest::newRow("fewer waiting than asked") << front + repeat("H", 100) + "WWW" + repeat("E", 100) << 6;
        QTest::newRow("nobody waiting") << front + repeat("E", 100) + repeat("H", 100) << 6;
        // A held candidate's rank shared by one who waits: the held one's rank must not
        // hide him.
        QTest::newRow("held ranks shared by waiting ones")
            << front + repeat("H", 100) + "t" + repeat("H", 30) + "tt" + repeat("HW", 10) + repeat("W", 20) << 2;
        QTest::newRow("held among the earlier round's, held and suspended alternating")
            << front + repeat("EHSH", 80) + repeat("W", 30) << 6;
        // The counters of a centre share one walk: the fifth counter's ranks, held far
        // ahead, are not among its first rows, and that counter walks alone.
        QString fifthHeld;
        for (int n = 1; n <= 400; ++n)
            fifthHeld += (n % 5 == 0 && n <= 300) ? QLatin1Char('H') : QLatin1Char('W');
        QTest::newRow("one counter's ranks held far ahead") << fifthHeld << 1;
        // Flags that the desks never write but an installation's data may hold: they
        // neither hold nor suspend.
        QTest::newRow("flags of other values among the held")
            << front + repeat("H", 100) + "FVF" + repeat("HF", 10) + repeat("HV", 10) + repeat("W", 20) << 2;
        // A window of the rows that holds one candidate twice is still a full window.
        QTest::newRow("a held candidate's row written twice") << front + "D" + repeat("H", 14) + repeat("W", 20) << 2;
        QTest::newRow("another course's candidates ahead") << front + repeat("M", 40) + repeat("H", 40) + repeat("W", 20) << 2;
        QTest::newRow("a row without a centre") << front + repeat("H", 30) + "WZW" + repeat("W", 30) << 2;
    }
    void ranksAreThePlainStatementsRanks()
    {
        QFETCH(QString, pattern);
        QFETCH(int, rounds);
        writeQueue(pattern);
        // The indexes of both walks, of one walk alone, of none; each queue index of the
        // rows missing alone, where the other walks for it, and with the candidates' walk
        // missing too.
        const QList<QStringList> dropped = {{},
                                            {"seatallot_queue", "seatallot_centre_queue"},
                                            {"student_queue"},
                                            {"*"},
                                            {"seatallot_queue"},
                                            {"seatallot_centre_queue"},
                                            {"seatallot_queue", "student_queue"}};
        for (const QStringList &drop : dropped) {
            if (drop == QStringList{"*"})
                SchemaIndexes::Drop();
            else if (!drop.isEmpty())
                SchemaIndexes::Drop(drop);
            const QString where = drop.isEmpty() ? "both walks" : drop.join(',') + " dropped";
            // Each read twice: the second passes the held candidates the first reached as a set.
            for (int need : {1, 16})
                for (const char *read : {"first", "again"}) {
                    const QString what = QStringLiteral("%1, %2 read of %3").arg(where, read).arg(need);
                    // The wait screen's best ranks, by both walks.
                    IndexCatalog::Missing(Db());   // learnt before the count
                    int sent = 0;
                    DbConnection::setStatementHook([&](const QString &) { ++sent; });
                    const QList<qint64> best = WaitingWalk::BestRanks(Db(), lane(true, {}, 0, need));
                    DbConnection::setStatementHook({});
                    QVERIFY2(best == plainRanks(true, {}, 0, need), qPrintable("best ranks, " + what));
                    if (drop.isEmpty())
                        QVERIFY2(sent <= rounds, qPrintable(QStringLiteral("%1 rounds, %2").arg(sent).arg(what)));
                    // The boards' rows; by the plain statement without both queues of the
                    // rows, the indexes still there set aside.
                    QStringList sentRows;
                    DbConnection::setStatementHook([&](const QString &sql) { sentRows << sql; });
                    const QList<qint64> rowRanks = WaitingWalk::RowRanks(Db(), {lane(false, {}, 0, need)}).front();
                    DbConnection::setStatementHook({});
                    QVERIFY2(rowRanks == plainRanks(false, {}, 0, need), qPrintable("rows, " + what));
                    if (drop == QStringList{"seatallot_queue", "seatallot_centre_queue"})
                        QVERIFY2(sentRows.filter("ignore index (seatallot_key, seatallot_examregno, seatallot_rank").size() == 1,
                                 qPrintable(sentRows.join('\n')));
                }
            // Every counter of every centre, walked together.
            for (const QString &centre : Centres) {
                QVector<WaitingWalk::Lane> lanes;
                for (int k = 1; k <= 5; ++k)
                    lanes << lane(false, centre, k, 5);
                const QVector<QList<qint64>> got = WaitingWalk::RowRanks(Db(), lanes);
                for (int k = 1; k <= 5; ++k)
                    QVERIFY2(got[k - 1] == plainRanks(false, centre, k, 5),
                             qPrintable(QStringLiteral("%1, %2 counter %3").arg(where, centre).arg(k)));
            }
            TestDb::resetSchema();
            EstablishDbConnection();
            writeQueue(pattern);
        }
    }
};

QTEST_MAIN(TestWaitingWalk)
#include "test_waiting_walk.moc"
