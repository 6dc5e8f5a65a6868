#pragma once
#include <QString>

// Local installation folders.
namespace Folders {
// The centre log folder: /etc/zorve/QV, or ZORVE_CENTRE_DIR.
QString centreDir();
// The program folder (documents, logo, photos, work files): the executable's
// folder, or ZORVE_PROGRAM_DIR. No trailing separator.
QString programDir();
// The program folder less its last four characters (the photo paths' base).
QString photoBaseFolder(const QString &programDir);
// A candidate photo: the base folder, "/", the stored path with "\" read as "/".
QString photoPath(const QString &baseFolder, const QString &storedPath);
} // namespace Folders
