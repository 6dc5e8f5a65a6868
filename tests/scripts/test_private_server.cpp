// The private server that scripts/test and the demo start (scripts/lib/setup.sh,
// scripts/lib/private-db) keeps its temporary files in a folder inside its own state
// folder, never in the machine's shared /tmp: owned by the server's user, mode 0700,
// and made so again by every start, a restart included.
#include "support/PrivateServer.h"
#include "support/TestDb.h"
#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString stateFolder() { return qEnvironmentVariable("ZORVE_DB_DIR"); }
QString tmpFolder() { return stateFolder() + "/tmp"; }

bool statOf(const QString &path, struct stat &st) { return ::stat(QFile::encodeName(path).constData(), &st) == 0; }

} // namespace

class TestPrivateServer : public QObject {
    Q_OBJECT

    // What the server says its temporary folder is, that folder's owner and mode, and
    // that an on-disk temporary table's files land in it.
    void checkTemporaryFolder()
    {
        auto db = TestDb::openExtra();
        const QString reported = db->query("select @@tmpdir").text(0);
        QCOMPARE(QDir(reported).canonicalPath(), QDir(tmpFolder()).canonicalPath());
        struct stat tmp {}, data {};
        QVERIFY2(statOf(tmpFolder(), tmp), qPrintable(tmpFolder()));
        QVERIFY(statOf(stateFolder() + "/data", data));
        QVERIFY(S_ISDIR(tmp.st_mode));
        QCOMPARE(tmp.st_uid, data.st_uid);   // the server's own user, as its data
        QCOMPARE(tmp.st_mode & 07777, mode_t(0700));
        // An Aria temporary table lives in files of the temporary folder.
        const auto sqlFiles = [] {
            return QDir(tmpFolder()).entryList({"#sql*"}, QDir::Files | QDir::Hidden | QDir::System);
        };
        QVERIFY(sqlFiles().isEmpty());
        db->execute("create temporary table t_tmpdir_probe (n int) engine=Aria");
        db->execute("insert into t_tmpdir_probe values (1), (2)");
        QVERIFY2(!sqlFiles().isEmpty(), qPrintable(tmpFolder()));
        QCOMPARE(db->query("select count(*) from t_tmpdir_probe").text(0), QString("2"));
        db->execute("drop temporary table t_tmpdir_probe");
        QVERIFY(sqlFiles().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!stateFolder().isEmpty(), "ZORVE_DB_DIR is not set: run the tests through scripts/test");
    }
    void cleanup() { PrivateServer::ensureUp(); }

    void temporaryFilesStayInTheServersFolder() { checkTemporaryFolder(); }

    // The folder taken away while the server was down, or left with another owner and
    // mode: the next start or restart makes it again as it should be.
    void everyStartMakesTheFolderAgain_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("start after the folder was removed") << "start";
        QTest::newRow("restart after its owner and mode changed") << "restart";
    }
    void everyStartMakesTheFolderAgain()
    {
        QFETCH(QString, command);
        PrivateServer::UpAgain upAgain;
        QString why;
        if (command == "start") {
            QVERIFY2(PrivateServer::stop(&why), qPrintable(why));
            QVERIFY(QDir(tmpFolder()).removeRecursively());
            QVERIFY(!QFileInfo::exists(tmpFolder()));
            QVERIFY2(PrivateServer::start(&why), qPrintable(why));
        } else {
            const QByteArray path = QFile::encodeName(tmpFolder());
            QCOMPARE(::chmod(path.constData(), 0777), 0);
            if (::geteuid() == 0)
                QCOMPARE(::chown(path.constData(), 0, 0), 0);
            QVERIFY2(PrivateServer::restart(&why), qPrintable(why));
        }
        checkTemporaryFolder();
    }
};

QTEST_MAIN(TestPrivateServer)
#include "test_private_server.moc"
