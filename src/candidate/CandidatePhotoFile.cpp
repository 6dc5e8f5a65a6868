/*
 * Resolves a stored photo path to a file under the run's photo folder and shows it in an ImageBox,
 * clearing the box when there is no file or it fails to load.
 */
#include "candidate/CandidatePhotoFile.h"
#include "common/Folders.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include <QFileInfo>

QString CandidatePhotoFile(const QString &storedPhotoPath)
{
    if (storedPhotoPath.trimmed().isEmpty())
        return {};
    const QString file = Folders::photoPath(::Run().PhotoBaseFolder, storedPhotoPath);
    // A directory or a missing path gives an empty result.
    return QFileInfo(file).isFile() ? file : QString();
}

void ShowCandidatePhoto(ImageBox *box, const QString &storedPhotoPath)
{
    const QString file = CandidatePhotoFile(storedPhotoPath);
    if (file.isEmpty() || !box->loadPicture(file))
        box->clearPicture();
}
