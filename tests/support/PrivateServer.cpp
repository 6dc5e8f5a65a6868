#include "support/PrivateServer.h"
#include "support/TestDb.h"
#include "common/DbError.h"
#include <QProcess>

namespace PrivateServer {
namespace {

bool answers()
{
    try {
        TestDb::openExtra();
        return true;
    } catch (const DbError &) {
        return false;
    }
}

bool control(const QString &command, QString *why)
{
    const QString script = qEnvironmentVariable("ZORVE_DB_CTL");
    if (script.isEmpty()) {
        if (why)
            *why = QStringLiteral("ZORVE_DB_CTL is not set: run the tests through scripts/test");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(script, {command});
    const bool finished = p.waitForFinished(120000);
    if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    if (why)
        *why = QStringLiteral("private-db %1 failed: %2").arg(command, QString::fromLocal8Bit(p.readAll()).trimmed());
    return false;
}

} // namespace

bool stop(QString *why)
{
    if (!control(QStringLiteral("stop"), why))
        return false;
    if (!answers())
        return true;
    if (why)
        *why = QStringLiteral("the server still answers after private-db stop");
    return false;
}

bool start(QString *why)
{
    if (!control(QStringLiteral("start"), why))
        return false;
    if (answers())
        return true;
    if (why)
        *why = QStringLiteral("the server does not answer after private-db start");
    return false;
}

bool restart(QString *why)
{
    if (!control(QStringLiteral("restart"), why))
        return false;
    if (answers())
        return true;
    if (why)
        *why = QStringLiteral("the server does not answer after private-db restart");
    return false;
}

void ensureUp()
{
    if (answers())
        return;
    QString why;
    if (!start(&why))
        qWarning("%s", qPrintable(why));
}

} // namespace PrivateServer
