/*
 * Stops, starts or restarts the private database server through the script named in ZORVE_DB_CTL,
 * then confirms the result by trying to open an extra connection. Failure text goes to why
 * whenever the caller passes one. ensureUp brings the server back only when it does not answer.
 */
#include "support/PrivateServer.h"
#include "support/TestDb.h"
#include "common/DbError.h"
#include <QProcess>

namespace PrivateServer {
namespace {

// The server counts as answering if an extra connection opens; only a DbError counts as no answer,
// and any other exception propagates.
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
    // Waits up to 120 seconds. A script that is still running then, crashes, or exits non-zero
    // counts as failed, and its combined output and error text goes into why.
    const bool finished = p.waitForFinished(120000);
    if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    if (why)
        *why = QStringLiteral("private-db %1 failed: %2").arg(command, QString::fromLocal8Bit(p.readAll()).trimmed());
    return false;
}

// Runs `private-db <verb>`, then checks that the server answers or not, as the verb
// should leave it.
bool control(const QString &verb, bool answering, QString *why)
{
    // Checking after the script catches a script that exits 0 but leaves the server in the wrong
    // state.
    if (!control(verb, why))
        return false;
    if (answers() == answering)
        return true;
    if (why)
        *why = QStringLiteral("the server %1 after private-db %2")
                   .arg(answering ? QStringLiteral("does not answer") : QStringLiteral("still answers"), verb);
    return false;
}

} // namespace

bool stop(QString *why) { return control(QStringLiteral("stop"), false, why); }
bool start(QString *why) { return control(QStringLiteral("start"), true, why); }
bool restart(QString *why) { return control(QStringLiteral("restart"), true, why); }

// Does nothing if the server already answers. A failed start only logs a warning, so this also
// works from UpAgain's destructor.
void ensureUp()
{
    if (answers())
        return;
    QString why;
    if (!start(&why))
        qWarning("%s", qPrintable(why));
}

} // namespace PrivateServer
