#pragma once
#include <QLabel>
#include <QPixmap>

// A picture box for candidate photos: the picture is stretched to the box, which has
// a single-line border.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    // Shows the picture in the file. False (and no picture) when the file is missing
    // or not a readable picture.
    bool loadPicture(const QString &path);
    void setPicture(const QPixmap &picture);
    void clearPicture();
    bool hasPicture() const;

    // Stretched to the box (the default) or shown at its own size.
    void setStretch(bool stretch) { setScaledContents(stretch); }
    bool stretch() const { return hasScaledContents(); }
};
