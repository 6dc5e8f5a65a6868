/*
 * A label with a plain one-pixel border that shows a picture read from a file or given as a
 * pixmap, centred and by default stretched to the box.
 */
#include "platform/grid/ImageBox.h"
#include <QImageReader>

ImageBox::ImageBox(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setScaledContents(true);
}

bool ImageBox::loadPicture(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // A failed read also removes any earlier picture, so the box never keeps a stale one.
    if (image.isNull()) {
        clearPicture();
        return false;
    }
    setPicture(QPixmap::fromImage(image));
    return true;
}

void ImageBox::setPicture(const QPixmap &picture) { setPixmap(picture); }

void ImageBox::clearPicture() { clear(); }

bool ImageBox::hasPicture() const { return !pixmap().isNull(); }
