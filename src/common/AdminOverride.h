#pragma once
#include "common/RunValues.h"

// The rights only the user "ADMIN" has: the signed-in name compared exactly,
// case-sensitively and untrimmed.
inline bool AdminOverride() { return Run().LoginUser == QLatin1String("ADMIN"); }
