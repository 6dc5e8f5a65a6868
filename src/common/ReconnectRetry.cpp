#include "common/ReconnectRetry.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/RunValues.h"

bool ReconnectRetry(const std::function<void()> &work, const std::function<void()> &onError)
{
    for (int attempt = 1;; ++attempt) {
        try {
            work();
            return true;
        } catch (const DbError &e) {
            if (e.isLostLink() && attempt == 1) {
                Reconnect_Db();
                continue;
            }
            if (e.isLostLink())
                NetworkErrorBox();
            else
                StandardErrorBox(e);
        } catch (const std::exception &e) {
            StandardErrorBox(e);
        }
        if (onError)
            onError();
        return false;
    }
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
