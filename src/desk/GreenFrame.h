#pragma once
#include <QString>

class QFrame;
class QWidget;

// The registration windows' frame: a styled panel in the frames' green, named `name`.
QFrame *GreenFrame(QWidget *parent, const QString &name);
