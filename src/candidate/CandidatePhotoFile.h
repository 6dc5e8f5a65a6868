#pragma once
#include <QString>

class ImageBox;

// The candidate's photo file: the stored photo_path under the run's PhotoBaseFolder.
// Empty when the stored path is blank or no file is there.
QString CandidatePhotoFile(const QString &storedPhotoPath);

// A desk's photo box shows the candidate's photo; it is left empty when he has none
// or the file cannot be read.
void ShowCandidatePhoto(ImageBox *box, const QString &storedPhotoPath);
