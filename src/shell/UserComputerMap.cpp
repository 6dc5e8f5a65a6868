/*
 * Checks that LoginUser may sign in on this PC against mapuser and stamps the row on success.
 */
#include "shell/UserComputerMap.h"
#include "common/AdminOverride.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/Terminator.h"
#include <QLocale>
#include <QTime>

QString SignInTimeText()
{
    // The C locale keeps the AM/PM marker in English whatever the system locale, e.g. "02:05:09
    // PM".
    return QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP"));
}

bool CheckUserComputerMap()
{
    const QString user = Run().LoginUser;
    const QString client = Run().ClientId;
    ResultSet map = Db().query(
        QStringLiteral("select * from mapuser where flogname = ? and fclientid = ?"), {user, client});
    if (map.isEmpty()) {
        Msg::show(QStringLiteral("User access not given in this computer!!"), Msg::Icon::Critical);
        // The message is always shown first. When AdminOverride allows it, the sign-in goes on
        // without a row, so nothing is stamped.
        if (AdminOverride())
            return true;
        Terminator::endProgram();
        return false;
    }
    // Only the exact text "T" suspends; any other value, empty included, lets the sign-in go on.
    if (map.text(QStringLiteral("fsuspend")) == QLatin1String("T")) {
        Msg::show(QStringLiteral("This computer is suspended for this user!!\nCl. id. : ") + client,
                  Msg::Icon::Critical);
        Terminator::endProgram();
        return false;
    }
    // The server's clock stamps the date, never moving it back; the PC's clock the time.
    Db().execute(QStringLiteral("update mapuser set fdatein = if(fdatein is null or fdatein < now(), "
                                "now(), fdatein), ftimein = ? where flogname = ? and fclientid = ?"),
                 {SignInTimeText(), user, client});
    return true;
}
