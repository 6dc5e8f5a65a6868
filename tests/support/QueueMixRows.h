#pragma once
// The queue mixes as a column of a test's data table.
#include "support/QueueMix.h"
#include <QMetaType>

Q_DECLARE_METATYPE(QueueMix::Mix)

namespace QueueMix {

// 1,000 candidates, 40 waiting when all are registered.
inline Mix Small(int percent, bool blankCollegeAhead = false, int earlierOnlyPercent = 0, int heldAhead = 0,
                 int ranklessAhead = 0)
{
    Mix mix{1000, percent, 40, blankCollegeAhead};
    mix.earlierOnlyPercent = earlierOnlyPercent;
    mix.heldAhead = heldAhead;
    mix.ranklessAhead = ranklessAhead;
    return mix;
}

// The day's mixes beyond the registered share: a casual round (the best 30% of the
// registered registered in the earlier round only), held and rank-less candidates
// ahead, and all three together.
inline QList<QPair<const char *, Mix>> DayMixes()
{
    return {{"casual round", Small(50, false, 30)},
            {"held ahead", Small(50, false, 0, 100)},
            {"rank-less ahead", Small(50, false, 0, 0, 100)},
            {"casual round, held and rank-less ahead", Small(90, false, 30, 100, 100)}};
}

} // namespace QueueMix
