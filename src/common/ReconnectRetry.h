#pragma once
#include <functional>

// The lost-link convention of the handlers that retry: the handler passes the work
// from its retry point on. A lost link reconnects once (Reconnect_Db) and runs that
// work again from the start; a second one in the same run shows "Check for Network
// Connection!!". Any other error shows StandardErrorBox. Either way onError runs
// (to reset the window, put the focus back) and the result is false.
// A step that writes opens its Transaction inside `work`, so a rerun starts clean.
bool ReconnectRetry(const std::function<void()> &work, const std::function<void()> &onError = {});

// The same error reporting without the retry, for handlers that report a lost link
// like any other error.
bool ReportErrors(const std::function<void()> &work, const std::function<void()> &onError = {});
