#pragma once
#include <QString>

// The rank bounds of the pending lists.

// A bound rewritten through the number format "00000": a number of fewer than five
// digits is zero-padded to five, a longer one keeps its digits, a text that is not a
// number stays as typed and an empty box stays empty.
QString FormatRankBound(const QString &text);

// The number that a box's leading digits form; an empty or non-numeric text is 0.
qint64 RankValue(const QString &text);
