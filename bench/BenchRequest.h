#pragma once
// The allotment request of candidate `i` among the candidates the allotment benches
// load (AllotStress): program CSE, one of 100 colleges, alternating reservation.
#include "allotment/AllotWrites.h"

inline AllotRequest BenchRequest(int i)
{
    AllotRequest r;
    r.key = {QStringLiteral("A%1").arg(i), QStringLiteral("S%1").arg(i)};
    r.program = "CSE";
    r.college = QStringLiteral("C%1").arg(i % 100, 3, 10, QLatin1Char('0'));
    r.category = "GM";
    r.reserve = (i / 100) % 2 ? "H" : "G";
    r.shift = "1st Shift";
    r.station = {"BTECH", "R1", "BENGALURU", "BENCH", "B01"};
    return r;
}
