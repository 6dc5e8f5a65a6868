#pragma once
// The benchmarks report the median of their runs.
#include <algorithm>
#include <vector>

// The middle value of the runs' times (the upper middle of an even count).
template <class T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
