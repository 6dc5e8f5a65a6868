/*
 * Runs a handler's work under the rerun rules and reports whatever error finally escapes through
 * the error boxes. report chooses the box: a lost link gets the network box, any other database
 * error its own box, anything else the generic one.
 */
#include "common/ReconnectRetry.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/RunValues.h"

namespace {

void report(const std::exception &e)
{
    if (auto db = dynamic_cast<const DbError *>(&e); db && db->isLostLink())
        NetworkErrorBox();
    else if (db)
        StandardErrorBox(*db);
    else
        StandardErrorBox(e);
}

} // namespace

bool ReconnectRetry(const std::function<void()> &work, const std::function<void()> &onError,
                    const std::function<bool()> &landed)
{
    bool relinked = false;
    bool reranDeadlock = false;
    try {
        for (;;) {
            try {
                work();
                return true;
            } catch (const DbError &e) {
                // Checked first, so a deadlock gets its one rerun even after a reconnect; a second
                // deadlock is not a lost link and is thrown on to the report.
                if (e.isDeadlock() && !reranDeadlock) {
                    reranDeadlock = true;
                    continue;
                }
                if (!e.isLostLink() || relinked)
                    throw;
                relinked = true;
                Reconnect_Db();
                if (e.isLostLinkAtCommit() && landed && landed())
                    return true;
            }
        }
    } catch (const std::exception &e) {
        report(e);
    }
    if (onError)
        onError();
    return false;
}

bool ReportErrors(const std::function<void()> &work, const std::function<void()> &onError)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        StandardErrorBox(e);
    }
    if (onError)
        onError();
    return false;
}
