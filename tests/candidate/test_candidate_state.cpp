// A candidate's state from his student flags and his live row, on rows in the real schema.
#include "common/RunValues.h"
#include "candidate/CandidateState.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QtTest>

// Declaring the metatype lets CandidateState serve as a QTest data column, which both the
// addColumn call and the QFETCH below need.
Q_DECLARE_METATYPE(CandidateState)

class TestCandidateState : public QObject {
    Q_OBJECT

    // "fregister=T fcollcode=C01" -> update of the candidate's student row.
    static void setStudent(const QString &assignments)
    {
        // Each space-separated "column=value" pair becomes its own update, so an empty string
        // changes nothing. "fregister=" yields an empty value, which sets the column to empty text
        // rather than null.
        for (const QString &a : assignments.split(' ', Qt::SkipEmptyParts)) {
            const QString column = a.section('=', 0, 0), value = a.section('=', 1);
            // The column name cannot be bound, so it is spliced into the SQL. Only the value
            // travels as a parameter.
            Db().execute(QString("update student set %1 = ? where app_no = 'A100' and fexamregno = 'E100'")
                             .arg(column),
                         {value});
        }
    }

    // "R1:reg,verify,allot,rec,order,cancel" -> a seatallot row of counselling type R1
    // at this course and centre with those step dates set.
    static void addRow(const QString &layout)
    {
        // For example, "R1:reg,verify" gives type R1 and steps {reg, verify}, and "R1:" gives no
        // steps. Step names are matched exactly.
        const QString type = layout.section(':', 0, 0);
        const QStringList steps = layout.section(':', 1).split(',', Qt::SkipEmptyParts);
        // Every listed step gets the same fixed timestamp. An absent step stays null.
        auto when = [&](const char *step) { return steps.contains(step) ? QVariant("2025-06-05 10:00:00") : QVariant(); };
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregplace,"
                     " fregdate, fverifydate, fallotdate, frecdate, fadmorddate, fcanceldate,"
                     " fcollcode, fallotno, frecno)"
                     " values ('A100', 'E100', 100, 'BTECH', ?, 'ZORURURUR', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {type, when("reg"), when("verify"), when("allot"), when("rec"), when("order"),
                      when("cancel"), steps.contains("allot") ? QVariant("C01") : QVariant(),
                      steps.contains("allot") ? QVariant("00001") : QVariant(),
                      steps.contains("rec") ? QVariant("00001") : QVariant()});
    }

private slots:
    // These run values match the course, type and centre that addRow writes, so the R1 rows belong
    // to the current run and R0 rows do not.
    void initTestCase()
    {
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
        Run().SubjectCode = "BTECH";
        Run().CounsellingType = "R1";
        Run().CentreName = "ZORURURUR";
    }

    // QtTest calls this before each data row, so every case starts from one flagless student and
    // no seatallot rows.
    void init()
    {
        Db().execute("delete from seatallot");
        Db().execute("delete from student");
        Db().execute("insert into student (app_no, fexamregno, frank, fname, fcatcode, fsubcode)"
                     " values ('A100', 'E100', 100, 'RAVI', 'GM', 'BTECH')");
    }

    void stateOfEveryStage_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<CandidateState>("state");
        QTest::addColumn<bool>("onHold");
        using S = CandidateState;
        QTest::newRow("never registered") << "" << QStringList{} << S::Unregistered << false;
        QTest::newRow("registration reset: closed row only")
            << "" << QStringList{"R1:reg,cancel"} << S::Unregistered << false;
        // The closed row keeps its seat and receipt dates, yet with no student flag set the state
        // is still Unregistered.
        QTest::newRow("suspension reset: closed seat row stays")
            << "" << QStringList{"R1:reg,verify,allot,rec,cancel"} << S::Unregistered << false;
        QTest::newRow("flag set to empty text counts as not set")
            << "fregister= fflag=" << QStringList{} << S::Unregistered << false;
        QTest::newRow("flagged") << "fflag=T" << QStringList{} << S::Flagged << false;
        QTest::newRow("registered") << "fregister=T" << QStringList{"R1:reg"} << S::Registered << false;
        QTest::newRow("registered on hold")
            << "fregister=T fhold=T" << QStringList{"R1:reg"} << S::Registered << true;
        QTest::newRow("registered again after a reset")
            << "fregister=T" << QStringList{"R1:reg,cancel", "R1:reg"} << S::Registered << false;
        QTest::newRow("verified") << "fregister=T fverify=T" << QStringList{"R1:reg,verify"}
                                  << S::Verified << false;
        QTest::newRow("verified on hold") << "fregister=T fverify=T fhold=T"
                                          << QStringList{"R1:reg,verify"} << S::Verified << true;
        QTest::newRow("allotted") << "fregister=T fverify=T fcollcode=C01"
                                  << QStringList{"R1:reg,verify,allot"} << S::Allotted << false;
        // The hold overlay is reported only up to Verified. After allotment the state alone is
        // expected and onHold is false.
        QTest::newRow("hold is no overlay once allotted")
            << "fregister=T fverify=T fcollcode=C01 fhold=T" << QStringList{"R1:reg,verify,allot"}
            << S::Allotted << false;
        QTest::newRow("fee paid") << "fregister=T fverify=T fcollcode=C01 ffeepaid=T"
                                  << QStringList{"R1:reg,verify,allot,rec"} << S::FeePaid << false;
        QTest::newRow("order issued") << "fregister=T fverify=T fcollcode=C01 ffeepaid=T"
                                      << QStringList{"R1:reg,verify,allot,rec,order"} << S::OrderIssued
                                      << false;
        // The order date sits on an R0 row, while Run().CounsellingType is R1. So the highest
        // stage reached is FeePaid, taken from the student flags.
        QTest::newRow("order of another counselling type does not count")
            << "fregister=T fverify=T fcollcode=C01 ffeepaid=T"
            << QStringList{"R0:reg,verify,allot,rec,order"} << S::FeePaid << false;
        QTest::newRow("order on a closed row does not count")
            << "fregister=T fverify=T fcollcode=C01 ffeepaid=T"
            << QStringList{"R1:reg,verify,allot,rec,order,cancel", "R1:reg,verify,allot,rec"}
            << S::FeePaid << false;
        QTest::newRow("suspended") << "fsuspend=T" << QStringList{"R1:reg,verify,allot,rec,cancel"}
                                   << S::Suspended << false;
        // Suspended is expected even with registration and hold flags set. The onHold overlay is
        // false here too.
        QTest::newRow("suspension wins over any other flag")
            << "fsuspend=T fregister=T fhold=T" << QStringList{"R1:reg"} << S::Suspended << false;
    }
    void stateOfEveryStage()
    {
        QFETCH(QString, student);
        QFETCH(QStringList, rows);
        QFETCH(CandidateState, state);
        QFETCH(bool, onHold);
        setStudent(student);
        for (const QString &r : rows)
            addRow(r);
        // The candidate is keyed by application number and exam registration number together.
        const auto status = ReadCandidateState(Db(), {"A100", "E100"});
        QVERIFY(status.has_value());
        // Comparing names instead of enum values makes a mismatch print readable text.
        QCOMPARE(CandidateStateName(status->state), CandidateStateName(state));
        QCOMPARE(status->onHold, onHold);
    }

    void unknownCandidateHasNoState_data()
    {
        QTest::addColumn<QString>("appNo");
        QTest::addColumn<QString>("examRegNo");
        QTest::newRow("no such key") << "A999" << "E100";
        QTest::newRow("halves of two keys") << "A100" << "E999";
        // The quote-laden text is matched as a literal key, so no row is found.
        QTest::newRow("typed SQL finds nobody") << "' or '1'='1" << "' or '1'='1";
    }
    void unknownCandidateHasNoState()
    {
        QFETCH(QString, appNo);
        QFETCH(QString, examRegNo);
        QVERIFY(!ReadCandidateState(Db(), {appNo, examRegNo}).has_value());
    }
};

QTEST_MAIN(TestCandidateState)
#include "test_candidate_state.moc"
