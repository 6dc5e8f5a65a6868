/*
 * Converts twips to pixels and clips windows to rounded corners.
 */
#include "shell/RoundedOutline.h"
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

int TwipsToPixels(int twips, const QWidget *w)
{
    // Without a widget or a usable DPI, 96 is used: 1440 twips then give 96 pixels.
    const int dpi = w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    return qRound(twips * dpi / 1440.0);
}

void SetRoundedOutline(QWidget *window)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, window->width(), window->height()), 20, 20);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
