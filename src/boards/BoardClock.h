#pragma once
#include <exception>
#include <functional>

// The waits of one board. Every second goes through Wait_One_Second, so the board's
// timers and the closing of its window are handled meanwhile; a wait ends early
// once the board is closed, so the loop that called it can unwind.
class BoardClock {
public:
    // Waits `seconds` whole seconds (the count is read when the wait starts). False
    // when the board is closed, before or during the wait.
    bool hold(int seconds);
    bool closed() const { return m_closed; }
    void close() { m_closed = true; }

    // Seconds waited since the last restart, by the caller's loop or by a timer
    // handler that paused meanwhile.
    int waited() const { return m_waited; }
    void restartCount() { m_waited = 0; }

private:
    bool m_closed = false;
    int m_waited = 0;
};

// A lost link is one outage for the whole board, whichever of its reads meets it
// first: one box for it, however many reads fail until the server is back.
class LinkOutage {
public:
    // True for the first report of an outage: the caller shows its box.
    bool begin();
    // A read of the board succeeded: the link is back.
    void end() { m_down = false; }
    bool down() const { return m_down; }
    // How many outages began so far.
    int count() const { return m_count; }

private:
    bool m_down = false;
    int m_count = 0;
};

// An error of a refresh that runs again and again is reported once; the next report
// waits until a refresh has succeeded. The report is the standard error box. Given the
// board's LinkOutage, a lost link is reported once per outage instead.
class ErrorOnce {
public:
    ErrorOnce() = default;
    explicit ErrorOnce(LinkOutage &outage) : m_outage(&outage) {}

    // Runs `work`; true when it succeeded. An error other than std::exception is not caught.
    bool run(const std::function<void()> &work);
    // Reports `e` unless an error was reported since the last success.
    void report(const std::exception &e);
    // True (once until the next success) when an error of the caller's own should be shown.
    bool claim();
    void succeeded();

private:
    bool m_reported = false;
    LinkOutage *m_outage = nullptr;
};

// Whether `e` is a lost link (or a reconnect that failed, which Db() reports as one).
bool IsLostLink(const std::exception &e);

// Keeps a timer's handler from running on top of itself while it pauses.
class BusyFlag {
public:
    explicit BusyFlag(bool &flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~BusyFlag()
    {
        if (m_entered)
            m_flag = false;
    }
    // False when the handler was already running.
    bool entered() const { return m_entered; }

private:
    bool &m_flag;
    bool m_entered;
};
