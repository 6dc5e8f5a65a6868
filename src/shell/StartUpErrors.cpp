/*
 * Maps start-up errors to the handling they get: ClassifyFailure picks a FailureKind, and
 * FatalAndEnd shows the matching box and then ends the program.
 */
#include "shell/StartUpErrors.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/Terminator.h"

ErrorInfo ErrorInfoOf(const std::exception &e) { return ErrorInfo::from(e); }

FailureKind ClassifyFailure(const std::exception &e)
{
    // Tested in this order: the two numbers first, then the description.
    if (auto db = dynamic_cast<const DbError *>(&e)) {
        const long n = db->number();
        const QString &state = db->sqlState();
        // The login checks run before the connection checks, so an error that matches both counts
        // as a refused login.
        if (state == QLatin1String("28000") || n == 1044 || n == 1045 || n == 1698)
            return FailureKind::AuthenticationRefused;
        if (n == 2002 || n == 2003 || n == 2005 || n == 1049 || state == QLatin1String("08001")
            || state.startsWith(QLatin1String("IM"))
            || (n == 0 && db->description().contains(QLatin1String("[Driver Manager]"))))
            return FailureKind::ChangeConnectionString;
    }
    // Non-database errors, and database errors that matched neither group, are judged by their
    // description alone.
    const ErrorInfo info = ErrorInfoOf(e);
    if (info.description.contains(QLatin1String("Cannot open backup device"))
        || info.description.contains(QLatin1String("[Microsoft][ODBC SQL Server Driver]Query timeout expired")))
        return FailureKind::BackupFailed;
    return FailureKind::Other;
}

void FatalAndEnd(const std::exception &e)
{
    // Only ChangeConnectionString gets the short message; the other three kinds all get the fatal
    // box here.
    if (ClassifyFailure(e) == FailureKind::ChangeConnectionString)
        Msg::info(QStringLiteral("Change the Connection String"));
    else
        FatalBox(ErrorInfoOf(e));
    Terminator::endProgram();
}
