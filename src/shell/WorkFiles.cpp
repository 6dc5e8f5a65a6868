/*
 * Clears the report work files from a folder.
 */
#include "shell/WorkFiles.h"
#include "shell/StartUpErrors.h"
#include <QDir>
#include <QFile>

void DeleteWorkFiles(const QString &folder)
{
    QDir dir(folder);
    for (const char *pattern : {"rep*.prn", "rep*.txt", "rep*.doc"}) {
        // QDir::Hidden makes hidden matching files count too.
        const QStringList files = dir.entryList({QString::fromLatin1(pattern)}, QDir::Files | QDir::Hidden);
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            // The first failure stops the deletion; files deleted before it stay deleted.
            if (!file.remove())
                throw RunError({70, QStringLiteral("Permission denied: ") + file.fileName()
                                        + QStringLiteral(" (") + file.errorString() + QLatin1Char(')')});
        }
    }
}
