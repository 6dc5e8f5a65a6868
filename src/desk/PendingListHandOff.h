#pragma once
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
class SpreadGrid;

// How a pending list hands a candidate to the desk that performs the step.
//
// The desk's tag becomes the DAVRO Id. (column 1) and the application number
// (column 2) of grid row `row` as shown, untrimmed, joined by ","; `extraParts` are
// appended the same way (the registration list adds its scheduled from-rank and
// to-rank). The desk is then shown as the menu shows it, loaded first when needed,
// and becomes the active child window; the list stays open. The desk's next activation
// splits the tag at "," and runs its candidate lookup; the registration and verification
// desks then empty it, so a later activation keeps what the operator typed. Returns the desk, or nullptr when the program has no such window.
QWidget *PendingListHandOff(const SpreadGrid *grid, int row, const QString &deskKind,
                            const QStringList &extraParts = {});

// The desk's side, on its activation: when its tag names a candidate, the tag is
// emptied (a hand-off is used once) and the DAVRO Id. and the application number go
// into the two boxes. False when nothing was handed over.
bool TakeHandOff(QWidget *desk, QLineEdit *appNo, QLineEdit *examRegNo);

// The tag text alone.
QString PendingListHandOffTag(const SpreadGrid *grid, int row, const QStringList &extraParts = {});
