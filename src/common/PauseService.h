#pragma once
#include <functional>

// Waits that keep processing window events go through here, so tests can speed them up.
namespace Pause {
// Replaces the wait; an empty function restores the real one.
void install(std::function<void(int ms)> wait);
void waitMs(int ms);
// A wait is running (further down the stack, when asked from an event it processes).
bool inProgress();
} // namespace Pause

// A one-second wait that keeps the windows alive (timers and clicks run meanwhile).
void Wait_One_Second();
