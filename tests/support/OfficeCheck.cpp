/*
 * Runs external tools and returns their standard output. runTool waits for the tool to start and
 * finish, and returns empty output on a failed start or a timeout. pdfText, pdfPages and odtCheck
 * are built on it.
 */
#include "support/OfficeCheck.h"
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace OfficeCheck {

QByteArray runTool(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    // A tool that does not start within 10 seconds returns empty output, the same as a timeout.
    if (!p.waitForStarted(10000))
        return {};
    if (!p.waitForFinished(timeoutMs)) {
        // After a timeout the tool is killed and given up to 5 seconds to exit before the function
        // returns.
        p.kill();
        p.waitForFinished(5000);
        qWarning() << program << "timed out";
        return {};
    }
    return p.readAllStandardOutput();
}

QString pdfText(const QString &pdf) { return QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"})); }

int pdfPages(const QString &pdf)
{
    const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}));
    // pdfinfo prints a line such as "Pages:   3"; mid(6) skips the label, so the trimmed "3" gives
    // 3. With no such line the result is -1.
    for (const QString &line : info.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QJsonObject odtCheck(const QString &profile, const QString &file, const QString &openPassword,
                     const QString &modifyPassword, const QString &pdf, QByteArray *output)
{
    // The system python, which has the word processor's uno module.
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
    // Uses a 200-second limit, longer than the 60-second default, for opening, checking and
    // exporting in the word processor.
    const QByteArray out = runTool(python,
                                   {QStringLiteral(ZORVE_SOURCE_DIR "/tests/platform/document/odt_check.py"),
                                    profile, file, openPassword, modifyPassword, pdf},
                                   200000);
    if (output)
        *output = out;
    // Only the last line of the trimmed output is parsed as JSON, so the script may print anything
    // before it; a last line that is not a JSON object gives an empty object.
    const QJsonObject o = QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();
    if (o.isEmpty() || o.contains("error"))
        qWarning() << "odt_check:" << out;
    return o;
}

} // namespace OfficeCheck
