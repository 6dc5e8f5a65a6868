// The centre log file, the folders and the control row's counters.
#include "common/CentreLog.h"
#include "common/ControlRow.h"
#include "common/Folders.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QTemporaryDir>
#include <QtTest>

// The slots share one test database connection opened in initTestCase, and QtTest runs them in
// declaration order, so scheduledRangeNullsReadAsBounds updates the control row that
// runningNumbers inserted.
class TestRunValues : public QObject {
    Q_OBJECT

    static void touch(const QString &dir, const QString &name)
    {
        // QVERIFY inside this void helper only returns from touch, so a file that cannot be
        // created fails the test while the caller's loop goes on.
        QFile f(dir + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        // The recorder goes in before any slot runs, and the schema is reset before connecting so
        // the connection works on fresh tables.
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
    }

    void centreLog_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("counter");
        using O = CentreLog::Outcome;
        QTest::newRow("first file wins") << QStringList{"VUZADEZ_A02.LOG", "ZORURURUR_001.LOG"}
                                         << int(O::Identified) << "VUZADEZ" << "A02";
        // ZORURURUR is touched first, yet ABC is reported, so identify goes by the earliest name
        // in alphabetical order, not by creation order.
        QTest::newRow("alphabetical") << QStringList{"ZORURURUR_001.LOG", "ABC_002.LOG"}
                                      << int(O::Identified) << "ABC" << "002";
        // A hyphen separates the parts like an underscore, and a lower-case ".log" counts. The
        // terminal code comes back upper-cased ("7b1" becomes "7B1") while the centre name keeps
        // its case.
        QTest::newRow("lower case") << QStringList{"zorururur-7b1.log"} << int(O::Identified)
                                    << "zorururur" << "7B1";
        // "X001.LOG" has eight characters and is still identified, with an empty centre and "001"
        // as terminal code. At five characters "A.LOG" is an Error, and a folder without any log
        // file is NotCreated rather than an Error.
        QTest::newRow("eight characters") << QStringList{"X001.LOG"} << int(O::Identified) << "" << "001";
        QTest::newRow("no log file") << QStringList{"readme.txt"} << int(O::NotCreated) << "" << "";
        QTest::newRow("name too short") << QStringList{"A.LOG"} << int(O::Error) << "" << "";
    }
    void centreLog()
    {
        QFETCH(QStringList, files);
        QFETCH(int, outcome);
        QFETCH(QString, centre);
        QFETCH(QString, counter);
        // Each data row gets its own temporary folder, removed with its files when the row ends,
        // so rows never see each other's files.
        QTemporaryDir dir;
        for (const QString &f : files)
            touch(dir.path(), f);
        const CentreLog log = CentreLog::identify(dir.path());
        QCOMPARE(int(log.outcome), outcome);
        QCOMPARE(log.centreName, centre);
        QCOMPARE(log.terminalCode, counter);
    }

    void missingCentreFolderIsAnError()
    {
        // A folder that does not exist is an Error carrying a nonzero number and a description,
        // unlike an existing folder without a log, which is NotCreated.
        const CentreLog log = CentreLog::identify("/nonexistent/QV");
        QCOMPARE(log.outcome, CentreLog::Outcome::Error);
        QVERIFY(log.error.number != 0);
        QVERIFY(!log.error.description.isEmpty());
    }

    void photoFolderAndPaths()
    {
        // The photo base is the parent of the executable folder, and a stored backslash-separated
        // relative path is joined under it with forward slashes.
        QCOMPARE(Folders::photoBaseFolder("/srv/counsel/Exe"), QString("/srv/counsel"));
        QCOMPARE(Folders::photoPath("/srv/counsel", "Photos\\000123.jpg"),
                 QString("/srv/counsel/Photos/000123.jpg"));
    }

    void connectionStringCarriesServerAndPort()
    {
        // The variable is saved and put back at the end for the slots that follow; a failing
        // QCOMPARE returns early and skips that restore.
        const QByteArray saved = qgetenv("ZORVE_DB_SERVER");
        qputenv("ZORVE_DB_SERVER", "db.example:3307");
        // "host:port" is split into separate server and port keys; a value without a colon yields
        // only the server key and no port key, with the rest of the string unchanged.
        QCOMPARE(BuiltInConnectionString(),
                 QString("uid=admin;pwd=Quorval$2041;server=db.example;port=3307;"
                         "driver={MySQL ODBC 3.51 Driver};database=zorve_coun;dsn=;"));
        qputenv("ZORVE_DB_SERVER", "dbhost");
        QCOMPARE(BuiltInConnectionString(),
                 QString("uid=admin;pwd=Quorval$2041;server=dbhost;"
                         "driver={MySQL ODBC 3.51 Driver};database=zorve_coun;dsn=;"));
        qputenv("ZORVE_DB_SERVER", saved);
    }

    void runningNumbers()
    {
        // With no control row, nextNumber gives an unpadded "1". The block ends the transaction
        // uncommitted before the row is inserted.
        Db().execute("delete from control");
        {
            Transaction tx(Db());
            QCOMPARE(ControlRow::nextNumber(Db(), "fallotno"), QString("1"));
        }
        // Once a row exists, a NULL counter reads as 0 and is drawn as "00001", while 41 becomes
        // "00042": incremented, then zero-padded to five digits.
        Db().execute("insert into control (fsubcode, fcountype, fallotno, frecno) values ('BTECH','R1',NULL,41)");
        Transaction tx(Db());
        QCOMPARE(ControlRow::nextNumber(Db(), "fallotno"), QString("00001"));
        QCOMPARE(ControlRow::nextNumber(Db(), "frecno"), QString("00042"));
        ControlRow::storeNumber(Db(), "frecno", "00042");
        tx.commit();
        // The text "00042" stored inside the transaction has landed after commit and reads back as
        // 42.
        QCOMPARE(Db().query("select frecno from control").text(0).toInt(), 42);
    }

    void scheduledRangeNullsReadAsBounds()
    {
        // NULL bounds read as "0" and "99999", so a schedule without bounds covers every rank.
        Db().execute("update control set ffromrank = null, ftorank = null");
        const auto range = ControlRow::scheduledRange(Db());
        QCOMPARE(range.fromRank, QString("0"));
        QCOMPARE(range.toRank, QString("99999"));
    }
};

QTEST_MAIN(TestRunValues)
#include "test_run_values.moc"
