#pragma once
#include "candidate/CandidateKey.h"
#include <QString>

class SpreadGrid;

// The admission order list keeps the pressed row's candidate for its two documents as
// one text: the DAVRO Id. (column 1), a comma and the application number (column 2),
// both exactly as shown.
QString AdmissionRowKeyOf(const SpreadGrid *grid, int row);

// The text split at its commas: part one the DAVRO Id., part two the application
// number, each as it stands (a missing part is empty).
CandidateKey SplitAdmissionRowKey(const QString &rowKey);
