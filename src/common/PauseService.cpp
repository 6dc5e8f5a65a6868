/*
 * Runs every event-processing wait through one replaceable function, counting the waits active on
 * the stack so that inProgress can tell code running inside a wait. With nothing installed,
 * realWait alternates event processing with short sleeps until the time is up.
 */
#include "common/PauseService.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace Pause {
namespace {
std::function<void(int)> &current()
{
    static std::function<void(int)> w;
    return w;
}

void realWait(int ms)
{
    // A monotonic clock: the wait lasts its time across midnight too.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (timer.elapsed() < ms)
            QThread::msleep(std::min<qint64>(5, ms - timer.elapsed()));
    }
}
} // namespace

int g_depth = 0;

void install(std::function<void(int)> wait) { current() = std::move(wait); }

void waitMs(int ms)
{
    // The guard restores g_depth even when the wait throws.
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    } depth;
    current() ? current()(ms) : realWait(ms);
}

bool inProgress() { return g_depth > 0; }
} // namespace Pause

void Wait_One_Second() { Pause::waitMs(1000); }
