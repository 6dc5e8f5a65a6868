#pragma once
#include <QString>

// Flag columns of student hold "T" or NULL; an empty string counts as not set.
// Step dates of seatallot: NULL or empty means the step has not happened.
inline bool FlagSet(const QString &value) { return value.trimmed() == QLatin1String("T"); }
inline bool StepDone(const QString &date) { return !date.trimmed().isEmpty(); }
