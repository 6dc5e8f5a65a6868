/*
 * Runs the outside programs that documents need and chooses which Office the program uses.
 * install() and current() share one Office pointer under a mutex, and current() makes a
 * SystemOffice when none is installed, including after install(nullptr). SystemOffice starts
 * soffice or xdg-open to show a file, a headless soffice on its own profile to convert to PDF,
 * lpstat to read the default printer and lp to print. The last three run under the C locale, and
 * failures throw DocumentError.
 */
#include "platform/document/Office.h"
#include "platform/document/Document.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <mutex>
#include <unistd.h>

namespace wp {

namespace {
std::mutex g_mutex;
std::shared_ptr<Office> g_office;

QString excerpt(const QByteArray &output)
{
    // Collapses runs of whitespace and keeps at most 300 characters, so a program's output fits
    // into a one-line error message.
    return QString::fromLocal8Bit(output).simplified().left(300);
}

QProcessEnvironment cLocale()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C keeps the programs' messages untranslated, which defaultPrinter() relies on when it
    // matches the English text of lpstat.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}
} // namespace

void Office::install(std::shared_ptr<Office> office)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_office = std::move(office);
}

Office &Office::current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The pointer is empty before any install() and after install(nullptr), so a SystemOffice is
    // made here; the shared pointer keeps it alive between calls.
    if (!g_office)
        g_office = std::make_shared<SystemOffice>();
    return *g_office;
}

SystemOffice::SystemOffice(QString profileDir) : m_profileDir(std::move(profileDir))
{
    // One profile per user id under the temporary folder, so different users on one computer never
    // share the converter's profile.
    if (m_profileDir.isEmpty())
        m_profileDir = QDir::tempPath() + QStringLiteral("/zorve-office-%1").arg(getuid());
}

void SystemOffice::open(const QString &file)
{
    // soffice is tried first, and xdg-open only when soffice is missing or fails to start; neither
    // is waited for.
    for (const QString &program : {QStringLiteral("soffice"), QStringLiteral("xdg-open")}) {
        const QString exe = QStandardPaths::findExecutable(program);
        if (!exe.isEmpty() && QProcess::startDetached(exe, {file}))
            return;
    }
    throw DocumentError(QStringLiteral("No word processor could be started to show %1.").arg(file));
}

QString SystemOffice::convertToPdf(const QString &file, const QString &outDir, const QString &pageRange)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (exe.isEmpty())
        throw DocumentError(QStringLiteral("The word processor (soffice) is not installed."));
    QDir().mkpath(m_profileDir);
    // One conversion at a time on the profile, from any process.
    QLockFile lock(m_profileDir + QStringLiteral(".lock"));
    // A lock left by a process that died is taken over only after the conversion timeout plus a
    // minute, longer than any live conversion holds it.
    lock.setStaleLockTime(m_timeoutMs + 60000);
    // Waits up to the conversion timeout for another conversion on the same profile to finish.
    if (!lock.tryLock(m_timeoutMs))
        throw DocumentError(QStringLiteral("The word processor's converter is busy."));

    // soffice names its output after the input: /in/letter.v2.odt with outDir /out gives
    // /out/letter.v2.pdf, since completeBaseName drops only the last suffix.
    const QString pdf = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
    // An older PDF of that name is removed first, otherwise the size check below could pass on a
    // file this run never wrote.
    QFile::remove(pdf);
    const QString filter =
        QStringLiteral("pdf:writer_pdf_Export:{\"PageRange\":{\"type\":\"string\",\"value\":\"%1\"}}").arg(pageRange);
    QProcess p;
    p.setProcessEnvironment(cLocale());
    // The profile must be given as a file URL; the C locale applies to this process too.
    p.start(exe, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profileDir).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                  QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir, file});
    if (!p.waitForStarted(30000))
        throw DocumentError(QStringLiteral("The word processor could not be started: %1").arg(p.errorString()));
    // On timeout the process is killed and given five seconds to end before the error is thrown,
    // so it is stopped before the lock is released on return.
    if (!p.waitForFinished(m_timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        throw DocumentError(QStringLiteral("The word processor did not finish converting the document."));
    }
    // The converter exits with 0 even when it fails: the PDF tells.
    if (QFileInfo(pdf).size() <= 0)
        throw DocumentError(QStringLiteral("The word processor could not convert the document for printing. %1")
                                .arg(excerpt(p.readAllStandardError() + p.readAllStandardOutput())));
    return pdf;
}

QString SystemOffice::defaultPrinter()
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (exe.isEmpty())
        return {};
    QProcess p;
    p.setProcessEnvironment(cLocale());
    p.start(exe, {QStringLiteral("-d")});
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    // "system default destination: NAME" or "no system default destination"
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString tag = QStringLiteral("system default destination:");
    const int at = out.indexOf(tag);
    // The no-default message has no colon after "destination", so the tag is not found in it; both
    // cases give an empty name.
    if (at < 0 || out.startsWith(QLatin1String("no ")))
        return {};
    // For the output "system default destination: desk1" plus a newline, the text after the tag is
    // " desk1" plus the newline, trimmed to "desk1".
    return out.mid(at + tag.size()).trimmed();
}

void SystemOffice::printFirstPage(const QString &pdfFile, int copies)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (exe.isEmpty())
        throw DocumentError(QStringLiteral("The printing system (lp) is not installed."));
    QProcess p;
    p.setProcessEnvironment(cLocale());
    // Copies below 1 are sent as 1. No destination is named, so lp prints on the system default,
    // and page-ranges=1 limits the job to the first page.
    p.start(exe, {QStringLiteral("-n"), QString::number(qMax(1, copies)), QStringLiteral("-o"),
                  QStringLiteral("page-ranges=1"), pdfFile});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        throw DocumentError(QStringLiteral("The printing system did not answer."));
    }
    // A crash and a non-zero exit code both count as failure; lp's error output goes into the
    // message.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw DocumentError(QStringLiteral("The document could not be printed: %1")
                                .arg(excerpt(p.readAllStandardError())));
}

} // namespace wp
