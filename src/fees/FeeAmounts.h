#pragma once
#include <QString>

// Amounts as the fee desk holds them: texts in boxes and grid cells.

// The numeric value of an amount text: the whole number it begins with, leading
// blanks ignored; 0 when it begins with no number (an empty text is 0).
qint64 AmountValue(const QString &text);

// A computed amount as the boxes show it: plain digits, no grouping.
QString AmountText(qint64 amount);

// The payable amount of an allotted candidate: "500" for a category whose first two
// characters occur in "SC*ST*" when his flowincome is exactly "Yes"; otherwise the
// allotted college's fee as stored. An empty category is never SC or ST.
QString PayableAmount(const QString &category, const QString &flowincome, const QString &collegeFee);
