/*
 * Turns driver errors, the program's own run errors and other exceptions into a number and
 * description, then shows them in three box layouts through the message service.
 */
#include "common/ErrorBoxes.h"
#include "common/DbError.h"
#include "common/MessageService.h"
#include "common/RunError.h"

ErrorInfo ErrorInfo::from(const DbError &e) { return {e.number(), e.description()}; }

ErrorInfo ErrorInfo::from(const std::exception &e)
{
    // Tried before the generic case, so a DbError passed as std::exception keeps its native
    // number.
    if (auto db = dynamic_cast<const DbError *>(&e))
        return from(*db);
    if (auto own = dynamic_cast<const RunError *>(&e))
        return own->info();
    // Only a fault of the program itself has no number of its own.
    return {-1, QString::fromLocal8Bit(e.what())};
}

void StandardErrorBox(const ErrorInfo &e)
{
    // For number 42 and text "Table missing", the box reads "Table missing 42".
    Msg::warn(e.description + QLatin1Char(' ') + QString::number(e.number));
}

void StandardErrorBox(const DbError &e) { StandardErrorBox(ErrorInfo::from(e)); }
void StandardErrorBox(const std::exception &e) { StandardErrorBox(ErrorInfo::from(e)); }

void GeneratorErrorBox(const ErrorInfo &e)
{
    Msg::plain(QString::number(e.number) + QStringLiteral(", ") + e.description);
}

void FatalBox(const ErrorInfo &e)
{
    Msg::plain(QString::number(e.number) + QStringLiteral("  ") + e.description);
}

void NetworkErrorBox() { Msg::warn(QStringLiteral("Check for Network Connection!!")); }
