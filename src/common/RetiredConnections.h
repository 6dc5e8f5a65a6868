#pragma once
#include "common/DbConnection.h"
#include <memory>

// A connection the run has replaced (after a lost link, or by Re-Connect) may still be
// in use: a step paused in a wait that processes events, or waiting on a modal box,
// holds it and carries on with it afterwards (a lost link, if it was lost). So it is
// kept, and freed only once control is back in the main event loop with no wait in
// progress and no modal loop open.
namespace RetiredConnections {

void retire(std::shared_ptr<DbConnection> connection);
// How many are kept now.
int count();

} // namespace RetiredConnections
