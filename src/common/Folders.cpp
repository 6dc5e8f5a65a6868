/*
 * Resolves the centre and program folders, each overridable by an environment variable, and builds
 * photo paths from stored relative paths.
 */
#include "common/Folders.h"
#include <QCoreApplication>
#include <QDir>

namespace Folders {

QString centreDir()
{
    return qEnvironmentVariable("ZORVE_CENTRE_DIR", QStringLiteral("/etc/zorve/QV"));
}

QString programDir()
{
    QString dir = qEnvironmentVariable("ZORVE_PROGRAM_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    // Keeps a lone "/" intact, while "/opt/app//" becomes "/opt/app".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// Drops the last four characters, so "/opt/app/bin" gives "/opt/app" and shorter input gives "".
QString photoBaseFolder(const QString &programDir) { return programDir.left(std::max<qsizetype>(0, programDir.size() - 4)); }

QString photoPath(const QString &baseFolder, const QString &storedPath)
{
    QString rel = storedPath;
    // Stored backslashes become slashes, so "img\a.jpg" resolves to base + "/img/a.jpg".
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return baseFolder + QLatin1Char('/') + rel;
}

} // namespace Folders
