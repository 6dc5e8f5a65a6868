#pragma once
#include <QString>

// A desk test program's first step: message boxes recorded, the schema made afresh,
// the run's connection open, and the run values of counter 001 at BENGALURU (course
// BTECH, counselling type R1 "First Round") with `loginUser` signed in and photos
// under `photoBase`. Every window counts as the active one for the focus guard.
void OpenDeskRun(const QString &loginUser, const QString &photoBase = QString());
