#pragma once
#include <functional>

// The rerun convention of the handlers: the handler passes the work from its retry
// point on. A writing `work` opens its own Transaction, so every rerun starts clean.
// - A deadlock or lock-wait timeout runs the work once more before it is reported.
// - A lost link reconnects once (Reconnect_Db) and runs the work again from the
//   start; a second one in the same run shows "Check for Network Connection!!".
// - A lost link raised by COMMIT may hide a step that did land. After reconnecting,
//   `landed` (when given) looks on the new connection: true ends the run as a
//   success without running the work again; false runs it again.
// Any other error shows StandardErrorBox. On failure onError runs (to reset the
// window, put the focus back) and the result is false.
bool ReconnectRetry(const std::function<void()> &work, const std::function<void()> &onError = {},
                    const std::function<bool()> &landed = {});

// The same error reporting without the retry, for handlers that report a lost link
// like any other error.
bool ReportErrors(const std::function<void()> &work, const std::function<void()> &onError = {});
