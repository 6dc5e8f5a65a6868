#pragma once
#include <QString>

// Amounts as the fee desk holds them: texts in boxes and grid cells.

// The numeric value of an amount text: the number it begins with (a sign, digits and
// a decimal part), leading blanks ignored; 0 when it begins with no number (an empty
// text is 0). A fee stored in a DECIMAL column ("45000.00") reads as 45000.
double AmountValue(const QString &text);

// A computed amount as the boxes show it: plain digits, no grouping, no trailing zeros.
QString AmountText(double amount);

// Two amounts agree to the paisa (sums of decimal parts are not exact in binary).
bool SameAmount(double a, double b);

// The payable amount of an allotted candidate: "500" for a category whose first two
// characters occur in "SC*ST*" when his flowincome is exactly "Yes"; otherwise the
// allotted college's fee as stored. An empty category is never SC or ST.
QString PayableAmount(const QString &category, const QString &flowincome, const QString &collegeFee);
