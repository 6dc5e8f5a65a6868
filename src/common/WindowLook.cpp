/*
 * Builds the desk font and sets palette colours: the Window role for backgrounds, which needs
 * autoFillBackground to be painted, and the Base role for the field area of inputs.
 */
#include "common/WindowLook.h"
#include <QWidget>

namespace Look {

QFont deskFont()
{
    QFont f(QStringLiteral("Calibri"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    return f;
}

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setInputBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

void applyDeskLook(QWidget *window)
{
    setBackground(window, DeskGreen);
    window->setFont(deskFont());
}

} // namespace Look
