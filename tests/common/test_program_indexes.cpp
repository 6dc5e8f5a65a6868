// The program's own indexes on an installation's database: the reference schema and
// the script that adds them agree with what the program looks for; the script brings
// a database without them, with an index of the program's name on other columns, or
// with one the server was told not to use, to the reference, changes no row, and run
// again leaves every index as it was built, without waiting for the counters; the
// program never names an index that is not there.
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/SchemaIndexes.h"
#include "support/TestDb.h"
#include <QtTest>
#include <iterator>

namespace {

QMap<QString, QString> programIndexes()
{
    QMap<QString, QString> out;
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes())
        out[QStringLiteral("%1.%2").arg(QLatin1String(i.table), QLatin1String(i.name))] = QLatin1String(i.columns);
    return out;
}

// Every row of the tables the indexes are on, as the server sums them up.
QString checksums()
{
    const ResultSet rs = TestDb::openExtra()->query("checksum table student, seatallot, studfee, studdoc, seatmatrix, subject");
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, 1);
    return out.join(',');
}

// The program's indexes as the database has them, the installation's own left out.
QMap<QString, QString> programIndexesPresent()
{
    QMap<QString, QString> out = SchemaIndexes::Present();
    const QMap<QString, QString> program = programIndexes();
    for (auto it = out.begin(); it != out.end();)
        it = program.contains(it.key()) ? std::next(it) : out.erase(it);
    return out;
}

// The indexes the server was told not to use (IGNORED), as "table.index".
QStringList unusedIndexes()
{
    const ResultSet rs = TestDb::openExtra()->query(
        "select distinct table_name, index_name from information_schema.statistics"
        " where table_schema = database() and ignored = 'YES' order by table_name, index_name");
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << rs.textAt(r, 0) + QLatin1Char('.') + rs.textAt(r, 1);
    return out;
}

// Every index of the database's tables ("table.index") by the number InnoDB gave it when
// it was built: one built again has a new number; one left alone, or only made usable
// again, keeps its own.
QMap<QString, QString> builtAs()
{
    const ResultSet rs = TestDb::openExtra()->query(
        "select t.name, i.name, i.index_id from information_schema.innodb_sys_indexes i"
        " join information_schema.innodb_sys_tables t on t.table_id = i.table_id"
        " where t.name like concat(database(), '/%')");
    QMap<QString, QString> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out[rs.textAt(r, 0).section(QLatin1Char('/'), 1) + QLatin1Char('.') + rs.textAt(r, 1)] = rs.textAt(r, 2);
    return out;
}

// The indexes built (again), added or dropped since `before` was taken.
QStringList rebuiltSince(const QMap<QString, QString> &before)
{
    const QMap<QString, QString> now = builtAs();
    QStringList out;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!now.contains(it.key()))
            out << it.key();
    out.sort();
    return out;
}

} // namespace

class TestProgramIndexes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
        TestDb::runScript(Db(), "insert into student (app_no, fexamregno, frank, fsubcode, fregister) values"
                                " ('A1', 'D1', 1, 'BTECH', 'T'), ('A2', 'D2', 2, 'BTECH', null);\n"
                                "insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregplace)"
                                " values ('A1', 'D1', 1, 'BTECH', 'R1', 'BENGALURU');\n"
                                "insert into studfee (fregcode, fappno, fexamregno, fddno, famount) values (1, 'A1', 'D1', '123', 500);");
    }
    void cleanupTestCase() { TestDb::resetSchema(); }

    void theReferenceSchemaHoldsThemAll()
    {
        QCOMPARE(SchemaIndexes::Present(), programIndexes());
        QCOMPARE(IndexCatalog::Missing(Db()), QStringList());
    }

    void theScriptBringsADatabaseToTheReference()
    {
        const QString rows = checksums();
        SchemaIndexes::Drop();
        QCOMPARE(SchemaIndexes::Present(), (QMap<QString, QString>()));
        QCOMPARE(IndexCatalog::Missing(Db()).size(), int(IndexCatalog::ProgramIndexes().size()));

        SchemaIndexes::AddProgramIndexes();
        QCOMPARE(SchemaIndexes::Present(), programIndexes());
        QCOMPARE(IndexCatalog::Missing(Db()), QStringList());
        // Again: nothing changes.
        SchemaIndexes::AddProgramIndexes();
        QCOMPARE(SchemaIndexes::Present(), programIndexes());
        QCOMPARE(checksums(), rows);
    }

    void anIndexOfTheProgramsNameOnOtherColumnsIsNotUsedAndIsMadeAgain()
    {
        SchemaIndexes::Drop({"student_queue", "seatallot_queue"});
        auto db = TestDb::openExtra();
        db->execute("alter table student add index student_queue (frank)");
        // An earlier form of the program's own, its leading columns only.
        db->execute("alter table seatallot add index seatallot_queue (fcountype, fmainsub, fcollcode, fcanceldate, frank)");
        // Another index of the installation's own stays as it is.
        db->execute("alter table student add index students_by_name (fname)");
        EstablishDbConnection();
        const QMap<QString, QString> built = builtAs();
        QVERIFY(!IndexCatalog::Has(Db(), "student_queue"));
        QVERIFY(!IndexCatalog::Has(Db(), "seatallot_queue"));
        QCOMPARE(IndexCatalog::Force(Db(), "student_queue"), QString());
        QCOMPARE(IndexCatalog::Force(Db(), "student_rank"), QString(" force index (student_rank)"));

        SchemaIndexes::AddProgramIndexes();
        QMap<QString, QString> expected = programIndexes();
        expected["student.students_by_name"] = "fname";
        QCOMPARE(SchemaIndexes::Present(), expected);
        QVERIFY(IndexCatalog::Has(Db(), "student_queue"));
        // The two were built again, every other index stays as it was built.
        QCOMPARE(rebuiltSince(built), QStringList({"seatallot.seatallot_queue", "student.student_queue"}));
    }

    void anIndexTheServerWasToldNotToUseIsMadeUsableAgain()
    {
        // IT staff had the server ignore the program's index of the waiting seat rows,
        // and one of the program's name on other columns.
        SchemaIndexes::Drop({"student_queue"});
        auto db = TestDb::openExtra();
        db->execute("alter table student add index student_queue (frank)");
        db->execute("alter table student alter index student_queue ignored");
        db->execute("alter table seatallot alter index seatallot_queue ignored");
        QCOMPARE(unusedIndexes(), QStringList({"seatallot.seatallot_queue", "student.student_queue"}));
        const QMap<QString, QString> built = builtAs();

        SchemaIndexes::AddProgramIndexes();
        QCOMPARE(unusedIndexes(), QStringList());
        QCOMPARE(programIndexesPresent(), programIndexes());
        // The one on the program's columns made usable in place, not built again; the
        // other made again on the program's columns.
        QCOMPARE(rebuiltSince(built), QStringList({"student.student_queue"}));
    }

    void aSecondRunLeavesEveryIndexAsItWasBuiltAndWaitsForNoCounter()
    {
        SchemaIndexes::AddProgramIndexes();
        const QMap<QString, QString> built = builtAs();
        // A counter in the middle of a step on each of the tables: any statement on a
        // table's indexes, even one that only makes an index usable, waits for it (here,
        // with no wait allowed, fails).
        auto counter = TestDb::openExtra();
        counter->begin();
        auto other = TestDb::openExtra();
        other->execute("set session lock_wait_timeout = 0");
        for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes()) {
            counter->query(QStringLiteral("select 1 from %1 limit 1").arg(QLatin1String(i.table)));
            long refused = 0;
            try {
                other->execute(QStringLiteral("alter table %1 alter index %2 not ignored")
                                   .arg(QLatin1String(i.table), QLatin1String(i.name)));
            } catch (const DbError &e) {
                refused = e.number();
            }
            QCOMPARE(refused, 1205L);
        }

        SchemaIndexes::AddProgramIndexes({QStringLiteral("--init-command=set session lock_wait_timeout = 0")});
        counter->commit();
        QCOMPARE(rebuiltSince(built), QStringList());
        QCOMPARE(programIndexesPresent(), programIndexes());
        QCOMPARE(unusedIndexes(), QStringList());
    }
};

QTEST_MAIN(TestProgramIndexes)
#include "test_program_indexes.moc"
