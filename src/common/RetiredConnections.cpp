/*
 * Keeps replaced connections alive in one list and frees them later from a timer. retire adds one
 * and schedules an immediate check. releaseWhenIdle clears the list only when no Pause wait runs,
 * no modal widget is active and the event loop is at its outermost level, and otherwise checks
 * again after 250 ms.
 */
#include "common/RetiredConnections.h"
#include "common/PauseService.h"
#include <QApplication>
#include <QThread>
#include <QTimer>
#include <vector>

namespace RetiredConnections {
namespace {

std::vector<std::shared_ptr<DbConnection>> &kept()
{
    static std::vector<std::shared_ptr<DbConnection>> list;
    return list;
}

// Only one check is pending at a time; connections retired meanwhile are freed by that same check.
bool g_scheduled = false;

void schedule(int ms);

void releaseWhenIdle()
{
    g_scheduled = false;
    // The main loop is level 1 (0 where nothing runs one); a modal box opens another.
    const bool modal = qobject_cast<QApplication *>(QCoreApplication::instance())
                       && QApplication::activeModalWidget();
    if (Pause::inProgress() || modal || QThread::currentThread()->loopLevel() > 1) {
        schedule(250);
        return;
    }
    kept().clear();
}

void schedule(int ms)
{
    // Without an application instance nothing is scheduled, and retired connections stay listed.
    if (g_scheduled || kept().empty() || !QCoreApplication::instance())
        return;
    g_scheduled = true;
    QTimer::singleShot(ms, QCoreApplication::instance(), &releaseWhenIdle);
}

} // namespace

void retire(std::shared_ptr<DbConnection> connection)
{
    if (!connection)
        return;
    kept().push_back(std::move(connection));
    schedule(0);
}

int count() { return int(kept().size()); }

} // namespace RetiredConnections
