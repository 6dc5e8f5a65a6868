/*
 * Finds the centre and counter from the first *.LOG name in a folder, listed alphabetically
 * without regard to case. A missing folder or a name under eight characters fills error; no log
 * file reads as not created.
 */
#include "common/CentreLog.h"
#include <QDir>
#include <QFileInfo>

CentreLog CentreLog::identify(const QString &folder)
{
    CentreLog log;
    QDir dir(folder);
    if (!dir.exists()) {
        log.error = {2, QStringLiteral("Path not found: ") + folder};
        return log;
    }
    // A file list: case-insensitive pattern and alphabetical order.
    const QStringList files = dir.entryList({QStringLiteral("*.LOG")}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    const QString entry = files.isEmpty() ? QString() : files.first().trimmed();
    if (entry.isEmpty()) {
        log.outcome = Outcome::NotCreated;
        return log;
    }
    if (!QFileInfo::exists(dir.filePath(entry))) {
        log.outcome = Outcome::NotIdentified;
        return log;
    }
    if (entry.size() < 8) {
        log.error = {5, QStringLiteral("Invalid procedure call or argument: ") + entry};
        return log;
    }
    // The name less its last eight characters is the centre, and the three characters before
    // ".LOG" are the counter: "ABC_001.LOG" gives "ABC" and "001".
    log.centreName = entry.left(entry.size() - 8);
    QString upper = entry.toUpper();
    upper.remove(QStringLiteral(".LOG"));
    log.terminalCode = upper.right(3);
    log.outcome = Outcome::Identified;
    return log;
}
