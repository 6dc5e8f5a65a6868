// The start-up sequence: every way it ends the program, the date check, and a good start.
#include "ShellFixture.h"
#include "shell/FrmFlash.h"
#include "support/SchemaIndexes.h"
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>
#include "shell/FrmSignUp.h"
#include "shell/MdiMainMenu.h"
#include "shell/StartUpErrors.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ShellFixture;

namespace {
// One value per row of failuresEndTheProgram_data. The data table stores it as an int, and the
// test casts it back to pick the branch that sets up that failure.
enum class Setup {
    ServerUnreachable,
    DriverNotRegistered,
    LoginRefused,
    NoControlRow,
    NoLogFile,
    NoCentreFolder,
    NullCounsellingType,
    BlankCounsellingType,
    PcDateBehind,
    PcDateAhead,
};

// Runs any statement, not only control-table ones, on a second connection from TestDb::openExtra.
// The tests can then shape the database before the start-up chain connects for itself.
void onControlRow(const QString &sql)
{
    TestDb::openExtra()->execute(sql);
}

// The driver manager reads its driver list once per process, so the unregistered
// driver is tried in a run of this test program of its own.
bool childRun() { return qEnvironmentVariableIsSet("ZORVE_SHELL_TEST_CHILD"); }
} // namespace

// Each slot runs FrmFlash::StartUpChain under one prepared condition. It then checks what the
// recorder caught: the message boxes with their icons and titles, how often the program was ended,
// and which windows were left behind.
class TestStartUp : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;
    // centreDir holds the centre log file the start-up looks for, programDir receives the Exe
    // subfolder named by ZORVE_PROGRAM_DIR, and emptyOdbcDir stays empty so the child run finds no
    // registered driver.
    QTemporaryDir centreDir, programDir, emptyOdbcDir;
    // The server and driver settings as the test program started. init puts them back before every
    // test, because some rows overwrite them.
    QByteArray server, odbc;

    // Creates an empty file, or truncates one that exists. QVERIFY returns from the calling
    // function on failure, which is why this helper returns void.
    void touch(const QString &dir, const QString &name)
    {
        QFile f(dir + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // Asks the database for its own date, so the date rows can set the PC date exactly one day
    // off. A reply not in yyyy-MM-dd form gives an invalid QDate.
    static QDate serverDate()
    {
        return QDate::fromString(value("select curdate()").toString(), "yyyy-MM-dd");
    }

    // Runs the sequence on a fresh start-up window; the sign-in window it leaves is closed afterwards.
    struct Run_ {
        FrmFlash flash;
        // signUp() is null when the chain ended early, and deleting null does nothing. Members are
        // destroyed after this body runs, so the sign-in window goes before the start-up window.
        ~Run_() { delete flash.signUp(); }
    };

private slots:
    void initTestCase()
    {
        MessageRecorder::install();
        // The child run leaves the schema alone, so the database the waiting parent uses is
        // untouched.
        if (!childRun())
            TestDb::resetSchema();
        server = qgetenv("ZORVE_DB_SERVER");
        odbc = qgetenv("ODBCSYSINI");
        // The program folder points at an Exe subfolder. The good-start test expects
        // PhotoBaseFolder to come out as its parent, programDir.
        qputenv("ZORVE_CENTRE_DIR", QFile::encodeName(centreDir.path()));
        qputenv("ZORVE_PROGRAM_DIR", QFile::encodeName(programDir.path() + "/Exe"));
        QDir(programDir.path()).mkdir("Exe");
    }

    void init()
    {
        // A fresh recorder for each test, so rec->boxes and rec->ended count only this test's
        // messages.
        rec = MessageRecorder::install();
        // Clears the connect and today seams that an earlier row may have replaced.
        startUpSeams() = {};
        qputenv("ZORVE_DB_SERVER", server);
        qputenv("ODBCSYSINI", odbc);
        qputenv("ZORVE_CENTRE_DIR", QFile::encodeName(centreDir.path()));
        // Empties the centre folder, then recreates the log file. A row that removed it, or added
        // readme.txt, does not leak into the next test.
        for (const QString &f : QDir(centreDir.path()).entryList(QDir::Files))
            QFile::remove(centreDir.filePath(f));
        touch(centreDir.path(), "ZORURURUR_001.LOG");
        // The child skips the database setup below; its only row is expected to stop at the
        // connection.
        if (childRun())
            return;
        onControlRow("delete from control");
        // The padding is deliberate. The good start expects fcountype ' R1 ' to arrive trimmed as
        // "R1", while 'BTECH  ' and ' University Road' keep their blanks.
        onControlRow("insert into control (fsubcode, fcountype, fcoundesc, FUnivAdd1, finstname) "
                     "values ('BTECH  ', ' R1 ', 'First Round', ' University Road', 'Davro Admissions Authority')");
        // Resets the shared run values, the shared connection and the statement hook, so nothing
        // from a previous start-up is read back.
        Run() = RunValues{};
        SetDb(nullptr);
        DbConnection::setStatementHook({});
    }

    void cleanup() { DbConnection::setStatementHook({}); }

    // Columns: the condition, the one message expected, its icon, and whether the main window had
    // already been built when the program ended.
    void failuresEndTheProgram_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("mainLoaded");
        using I = Msg::Icon;
        // An unreachable server and a missing driver are expected to give the same advice message.
        QTest::newRow("server unreachable") << int(Setup::ServerUnreachable) << "Change the Connection String"
                                            << int(I::Information) << false;
        QTest::newRow("driver not registered") << int(Setup::DriverNotRegistered) << "Change the Connection String"
                                               << int(I::Information) << false;
        // Database errors are expected as the number, two blanks, then the driver's text.
        QTest::newRow("login refused") << int(Setup::LoginRefused)
                                       << "1045  Access denied for user 'admin'@'127.0.0.1' (using password: YES)"
                                       << int(I::None) << false;
        QTest::newRow("no control row") << int(Setup::NoControlRow) << "Error in control table" << int(I::None)
                                        << false;
        QTest::newRow("no centre log") << int(Setup::NoLogFile) << "Center Log not created!!" << int(I::Warning)
                                       << false;
        QTest::newRow("no centre folder") << int(Setup::NoCentreFolder) << "2  Path not found: /nonexistent/QV"
                                          << int(I::None) << false;
        // Only the counselling-type and date rows end the program after the main window exists.
        // That window must still be hidden.
        QTest::newRow("counselling type null") << int(Setup::NullCounsellingType)
                                               << "Councelling type not defined!!" << int(I::Critical) << true;
        QTest::newRow("counselling type blank") << int(Setup::BlankCounsellingType)
                                                << "Councelling type not defined!!" << int(I::Critical) << true;
        QTest::newRow("PC a day behind") << int(Setup::PcDateBehind)
                                         << "System Date is not Matching with the Server Date" << int(I::Warning)
                                         << true;
        QTest::newRow("PC a day ahead") << int(Setup::PcDateAhead)
                                        << "System Date is not Matching with the Server Date" << int(I::Warning)
                                        << true;
    }
    // Whatever the failure, exactly one box with an empty title is expected, along with one end of
    // the program, no sign-in window and no write to the database.
    void failuresEndTheProgram()
    {
        QFETCH(int, setup);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(bool, mainLoaded);
        switch (Setup(setup)) {
        case Setup::ServerUnreachable:
            // A server address the connection attempt cannot reach.
            qputenv("ZORVE_DB_SERVER", "127.0.0.1:1");
            break;
        case Setup::DriverNotRegistered:
            // The parent re-runs this test program with only this row selected. It points the
            // driver configuration at an empty folder and marks the process as the child. An exit
            // code of 0 means the child passed; otherwise its output becomes the failure text. The
            // wait is capped at 60000 ms.
            if (!childRun()) {
                QProcess child;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("ODBCSYSINI", emptyOdbcDir.path());
                env.insert("ZORVE_SHELL_TEST_CHILD", "1");
                child.setProcessEnvironment(env);
                child.start(QCoreApplication::applicationFilePath(),
                            {"failuresEndTheProgram:driver not registered"});
                QVERIFY(child.waitForFinished(60000));
                QVERIFY2(child.exitCode() == 0, child.readAll().constData());
                return;
            }
            // Inside the child, the row falls through and runs the chain like any other row.
            break;
        case Setup::LoginRefused:
            // The seam replaces the connection step, so the refusal comes without touching the
            // server.
            startUpSeams().connect = [] {
                throw DbError(1045, "28000", "Access denied for user 'admin'@'127.0.0.1' (using password: YES)");
            };
            break;
        case Setup::NoControlRow:
            onControlRow("delete from control");
            break;
        case Setup::NoLogFile:
            // The folder still holds one file, but not the centre log.
            QFile::remove(centreDir.filePath("ZORURURUR_001.LOG"));
            touch(centreDir.path(), "readme.txt");
            break;
        case Setup::NoCentreFolder:
            qputenv("ZORVE_CENTRE_DIR", "/nonexistent/QV");
            break;
        case Setup::NullCounsellingType:
            onControlRow("update control set fcountype = null");
            break;
        case Setup::BlankCounsellingType:
            onControlRow("update control set fcountype = '   '");
            break;
        case Setup::PcDateBehind:
            // The PC date is derived from the server's, so the row fails by exactly one day on any
            // run date.
            startUpSeams().today = [] { return serverDate().addDays(-1); };
            break;
        case Setup::PcDateAhead:
            startUpSeams().today = [] { return serverDate().addDays(1); };
            break;
        }
        // Starts logging statements, so the last check can list anything a failing start-up wrote.
        recordStatements();
        Run_ run;
        run.flash.StartUpChain();
        QCOMPARE(rec->texts(), QStringList{message});
        QCOMPARE(int(rec->boxes[0].icon), icon);
        QVERIFY(rec->boxes[0].title.isEmpty());
        QCOMPARE(rec->ended, 1);
        QVERIFY(!run.flash.signUp());
        QCOMPARE(run.flash.mainWindow() != nullptr, mainLoaded);
        if (run.flash.mainWindow())
            QVERIFY(!run.flash.mainWindow()->isVisible());
        // On failure the message shows every statement recorded.
        QVERIFY2(!wroteAnything(), qPrintable(recorded().join("\n")));
    }

    void backupFailureGoesOn()
    {
        // The real connection is made first, so the chain goes on against a working database. The
        // error thrown afterwards carries the backup text that ClassifyFailure sorts as
        // BackupFailed.
        startUpSeams().connect = [] {
            EstablishDbConnection();
            throw DbError(0, "HY000", "[Microsoft][ODBC SQL Server Driver]Cannot open backup device 'D:\\b'");
        };
        Run_ run;
        run.flash.StartUpChain();
        QCOMPARE(rec->texts(), QStringList{"First Backup failed!!. System will continue for login"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Critical);
        // The backup failure is reported as critical but does not end the program, and the sign-in
        // window still appears.
        QCOMPARE(rec->ended, 0);
        QVERIFY(run.flash.signUp());
    }

    void dateCheckComparesDatesOnly()
    {
        // The same date passes whatever the time of day on either side.
        startUpSeams().today = [] { return serverDate(); };
        Run_ run;
        run.flash.StartUpChain();
        // No box at all means the other start-up checks also passed under init's default setup.
        QVERIFY(rec->boxes.isEmpty());
        QVERIFY(run.flash.signUp());
    }

    void goodStartShowsTheSignIn()
    {
        const QString exe = programDir.path() + "/Exe";
        // Six files go into Exe; after the start-up only rep4.xls and summary.doc are expected to
        // remain.
        for (const char *f : {"rep1.doc", "report.doc", "rep2.txt", "REP3.PRN", "summary.doc", "rep4.xls"})
            touch(exe, f);
        recordStatements();
        Run_ run;
        run.flash.StartUpChain();
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(rec->ended, 0);
        QVERIFY(!wroteAnything());

        QCOMPARE(Run().SubjectCode, QString("BTECH  "));
        // The centre name and terminal code match the two parts of the log file name
        // ZORURURUR_001.LOG, on either side of the underscore.
        QCOMPARE(Run().CentreName, QString("ZORURURUR"));
        QCOMPARE(Run().TerminalCode, QString("001"));
        QCOMPARE(Run().UniversityAddress1, QString(" University Road"));
        QCOMPARE(Run().CounsellingType, QString("R1"));
        QCOMPARE(Run().CounsellingDesc, QString("First Round"));
        QCOMPARE(Run().InstitutionName, QString("Davro Admissions Authority"));
        QCOMPARE(Run().PhotoBaseFolder, programDir.path());

        FrmFlash &flash = run.flash;
        QCOMPARE(flash.lblVer->text(), QString("Version 1.0.0"));
        // The branch label is expected to show the centre name with only its first letter capital,
        // followed by " Center".
        QCOMPARE(flash.lblbranch->text(), QString("Zorururur Center"));
        QCOMPARE(flash.LABELNAME->text(), QString("Davro Admissions Authority"));
        QVERIFY(flash.LABELNAME->isVisibleTo(&flash));
        QVERIFY(!flash.Labelwait->isVisibleTo(&flash));

        MdiMainMenu *main = flash.mainWindow();
        QVERIFY(main);
        QVERIFY(!main->isVisible());
        QCOMPARE(main->windowTitle(), QString("Avelant Davro Admissions Authority"));
        QCOMPARE(main->panelText(3), QString("Version:1.0.0"));
        QCOMPARE(main->panelText(5), QString("ZORURURUR / 001"));
        // Panels 4 and 6 stay empty until someone signs in. Panel 4 is expected to show the user
        // afterwards.
        QVERIFY(main->panelText(4).isEmpty());
        QVERIFY(main->panelText(6).isEmpty());
        QCOMPARE(QDir(exe).entryList(QDir::Files), (QStringList{"rep4.xls", "summary.doc"}));

        FrmSignUp *signUp = flash.signUp();
        QVERIFY(signUp && signUp->isVisible());
        QCOMPARE(signUp->windowModality(), Qt::ApplicationModal);
        QVERIFY(flash.cmdok->isEnabled());
        QVERIFY(flash.cmdSysInfo->isEnabled());

        // The sign-in takes over: it closes the start-up window and shows the main window.
        TestDb::runScript(*TestDb::openExtra(),
                          "delete from masuser;\ndelete from mapuser;\n"
                          "insert into masuser (fusername, fpasswd, fpermission) values ('ADMIN', 'DEF', '');");
        // There is no row in mapuser, so the sign-in reports that access is not given on this
        // computer. It still closes the start-up window, shows the main window and puts ADMIN in
        // panel 4.
        flash.show();
        signUp->txtuser->setText("ADMIN");
        signUp->Txtpass->setText("abc");
        signUp->cmdok->click();
        QCOMPARE(rec->texts(), QStringList{"User access not given in this computer!!"});
        QCOMPARE(rec->ended, 0);
        QVERIFY(!flash.isVisible());
        QVERIFY(!signUp->isVisible());
        QVERIFY(main->isVisible());
        QCOMPARE(main->panelText(4), QString("ADMIN"));
    }

    void missingIndexesAreNamedOnStandardErrorOnly()
    {
        if (childRun())
            QSKIP("needs the test database");
        // Standard error, as IT staff would read it from the program's log.
        const auto startUpSays = [this] {
            QTemporaryFile err;
            if (!err.open())
                return QStringList{"no temporary file"};
            // Flushes first so earlier buffered output goes to the real stderr. dup keeps the
            // original descriptor so it can be restored after the run.
            std::fflush(stderr);
            const int saved = dup(2);
            dup2(err.handle(), 2);
            {
                // The inner block destroys the run's windows while stderr still points at the
                // file, so anything they print is caught too.
                Run_ run;
                run.flash.StartUpChain();
            }
            std::fflush(stderr);
            dup2(saved, 2);
            ::close(saved);
            err.seek(0);
            // Keeps only the lines containing "zorve:", which is a case-sensitive substring test.
            return QString::fromUtf8(err.readAll()).split('\n').filter("zorve:");
        };
        // With the full schema the start-up says nothing, so the next result is caused by the two
        // dropped indexes alone.
        QCOMPARE(startUpSays(), QStringList());
        SchemaIndexes::Drop({"student_queue", "seatallot_centre_queue"});
        const QStringList said = startUpSays();
        // The schema is restored before the comparison, so a failing compare does not leave later
        // tests without the indexes.
        TestDb::resetSchema();
        QCOMPARE(said, QStringList{"zorve: the database lacks 2 of the program's indexes (student_queue,"
                                   " seatallot_centre_queue); db/add-indexes.sql adds them"});
        // The missing indexes produce no box and do not end the program.
        QVERIFY(rec->boxes.isEmpty());
        QCOMPARE(rec->ended, 0);
    }

    // Each row builds a DbError from a number, state and text, and names the FailureKind that
    // ClassifyFailure should return.
    void errorsAreSortedOnce_data()
    {
        QTest::addColumn<long>("number");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        using K = FailureKind;
        QTest::newRow("access denied") << 1045L << "28000" << "Access denied" << int(K::AuthenticationRefused);
        QTest::newRow("no server") << 2002L << "HY000" << "Can't connect to server" << int(K::ChangeConnectionString);
        QTest::newRow("no server on host") << 2003L << "HY000" << "Can't connect" << int(K::ChangeConnectionString);
        QTest::newRow("unknown host") << 2005L << "HY000" << "Unknown server host" << int(K::ChangeConnectionString);
        QTest::newRow("unknown database") << 1049L << "42000" << "Unknown database" << int(K::ChangeConnectionString);
        QTest::newRow("data source not found") << 0L << "IM002" << "Data source name not found"
                                               << int(K::ChangeConnectionString);
        QTest::newRow("driver library missing") << 0L << "01000"
                                                << "[unixODBC][Driver Manager]Can't open lib 'X' : file not found"
                                                << int(K::ChangeConnectionString);
        QTest::newRow("syntax error") << 1064L << "42000" << "You have an error" << int(K::Other);
        QTest::newRow("backup device") << 3201L << "42000" << "Cannot open backup device 'x'" << int(K::BackupFailed);
        // The same number with the text in lower case falls to Other, so the backup case hangs on
        // the exact wording.
        QTest::newRow("backup text is case-sensitive") << 3201L << "42000" << "cannot open backup device"
                                                       << int(K::Other);
        // The numbers are tested before the description.
        QTest::newRow("refused login before backup text") << 1045L << "28000" << "Cannot open backup device"
                                                          << int(K::AuthenticationRefused);
        QTest::newRow("no server before backup text") << 2003L << "HY000" << "Cannot open backup device"
                                                      << int(K::ChangeConnectionString);
    }
    void errorsAreSortedOnce()
    {
        QFETCH(long, number);
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(int, kind);
        // ClassifyFailure is called directly, with no connection or window involved.
        QCOMPARE(int(ClassifyFailure(DbError(number, state, text))), kind);
    }
};

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
