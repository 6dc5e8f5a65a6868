#pragma once
#include "common/ErrorBoxes.h"
#include <QString>

// Which centre and counter this PC is, from the name of the first "*.LOG" file
// of the centre log folder (for example ZORURURUR_001.LOG: centre ZORURURUR, counter 001).
struct CentreLog {
    enum class Outcome { Identified, NotCreated, NotIdentified, Error };
    Outcome outcome = Outcome::Error;
    QString centreName;
    QString terminalCode;
    ErrorInfo error;           // for Outcome::Error (missing folder, name too short)

    static CentreLog identify(const QString &folder);
};
