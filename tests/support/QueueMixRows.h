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

// The mixes with held candidates ahead: alone, after a casual round (the best 30% of
// the registered registered in the earlier round only), as many as 30% of the
// registered in one block, or alternating with candidates of the earlier round only.
inline QList<QPair<const char *, Mix>> HeldMixes()
{
    Mix alternating = Small(50, false, 0, 75);
    alternating.earlierAmongHeld = true;
    return {{"held ahead", Small(50, false, 0, 100)},
            {"held ahead after a casual round", Small(50, false, 30, 100)},
            {"30% of the registered held ahead", Small(50, false, 0, 150)},
            {"held and earlier-round only alternating ahead", alternating}};
}

// The day's mixes beyond the registered share: a casual round, the held mixes,
// rank-less candidates ahead, and all three together.
inline QList<QPair<const char *, Mix>> DayMixes()
{
    return QList<QPair<const char *, Mix>>{{"casual round", Small(50, false, 30)}} + HeldMixes() +
           QList<QPair<const char *, Mix>>{{"rank-less ahead", Small(50, false, 0, 0, 100)},
                                           {"casual round, held and rank-less ahead", Small(90, false, 30, 100, 100)}};
}

} // namespace QueueMix
