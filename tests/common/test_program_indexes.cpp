// The program's own indexes on an installation's database: the reference schema and
// the script that adds them agree with what the program looks for; the script brings
// a database without them, or with an index of the program's name on other columns,
// to the reference, changes no row and can run again; the program never names an
// index that is not there.
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/SchemaIndexes.h"
#include "support/TestDb.h"
#include <QtTest>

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
        QVERIFY(!IndexCatalog::Has(Db(), "student_queue"));
        QVERIFY(!IndexCatalog::Has(Db(), "seatallot_queue"));
        QCOMPARE(IndexCatalog::Force(Db(), "student_queue"), QString());
        QCOMPARE(IndexCatalog::Force(Db(), "student_rank"), QString(" force index (student_rank)"));

        SchemaIndexes::AddProgramIndexes();
        QMap<QString, QString> expected = programIndexes();
        expected["student.students_by_name"] = "fname";
        QCOMPARE(SchemaIndexes::Present(), expected);
        QVERIFY(IndexCatalog::Has(Db(), "student_queue"));
    }
};

QTEST_MAIN(TestProgramIndexes)
#include "test_program_indexes.moc"
