/*
 * Creates a named styled-panel QFrame filled with the frames' green through Look::setBackground.
 */
#include "desk/GreenFrame.h"
#include "common/WindowLook.h"
#include <QFrame>

QFrame *GreenFrame(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    Look::setBackground(f, Look::FrameGreen);
    return f;
}
