#include "boards/BoardClock.h"
#include "common/ErrorBoxes.h"
#include "common/PauseService.h"

bool BoardClock::hold(int seconds)
{
    for (int i = 0; i < seconds && !m_closed; ++i) {
        Wait_One_Second();
        ++m_waited;
    }
    return !m_closed;
}

bool ErrorOnce::run(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        report(e);
        return false;
    }
    succeeded();
    return true;
}

bool ErrorOnce::claim()
{
    if (m_reported)
        return false;
    m_reported = true;
    return true;
}

void ErrorOnce::report(const std::exception &e)
{
    if (claim())
        StandardErrorBox(e);
}
