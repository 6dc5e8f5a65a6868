/*
 * Implements the board's waits, its once-only error reports and its outage tracking.
 * ErrorOnce::run executes a refresh and sends any std::exception to report. A lost link goes to
 * the shared LinkOutage, and every other error goes through claim. A success clears both, so the
 * next failure shows a box again.
 */
#include "boards/BoardClock.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/PauseService.h"

bool BoardClock::hold(int seconds)
{
    // The closed check comes before each second, so a board already closed returns false at once.
    // A close during a second still counts that second: hold(3) closed during the second wait
    // leaves m_waited up by 2.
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
    // A lost link never touches m_reported, so an outage and an ordinary error each get their own
    // box.
    if (m_outage && IsLostLink(e)) {
        if (m_outage->begin())
            StandardErrorBox(e);
        return;
    }
    if (claim())
        StandardErrorBox(e);
}

void ErrorOnce::succeeded()
{
    // Ending the outage here means one successful read reopens both kinds of report.
    m_reported = false;
    if (m_outage)
        m_outage->end();
}

bool LinkOutage::begin()
{
    if (m_down)
        return false;
    m_down = true;
    ++m_count;
    return true;
}

bool IsLostLink(const std::exception &e)
{
    const auto *db = dynamic_cast<const DbError *>(&e);
    return db && db->isLostLink();
}
