#pragma once
// The command line the queue benches share, `[runs] [candidates [percent ...]]`, and
// the loading of each queue mix it names.
#include "CApiClient.h"
#include "support/QueueMix.h"
#include <QList>
#include <cstdlib>

struct MixArgs {
    int runs = 0;
    int candidates = 0;   // none: the database as it stands
    QList<int> percents;  // 5 50 90 100 when candidates are given without percentages
};

inline MixArgs ParseMixArgs(int argc, char **argv, int defaultRuns)
{
    MixArgs a;
    a.runs = argc > 1 ? atoi(argv[1]) : defaultRuns;
    a.candidates = argc > 2 ? atoi(argv[2]) : 0;
    for (int i = 3; i < argc; ++i)
        a.percents << atoi(argv[i]);
    if (a.candidates > 0 && a.percents.isEmpty())
        a.percents = {5, 50, 90, 100};
    return a;
}

// Replaces student and seatallot with the mix, through the C API (no read timeout
// there), and refreshes the tables' statistics.
inline QueueMix::Mix LoadMix(CApiClient &capi, int candidates, int percent)
{
    QueueMix::Mix mix;
    mix.candidates = candidates;
    mix.registeredPercent = percent;
    for (const QString &sql : QueueMix::SetUp(mix))
        capi.execute(sql);
    capi.query("analyze table student, seatallot");
    return mix;
}
