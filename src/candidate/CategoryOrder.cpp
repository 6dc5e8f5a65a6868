/*
 * Wraps the alias's forder in ifnull so a missing order sorts as '99'.
 */
#include "candidate/CategoryOrder.h"

QString CategoryOrderSql(const QString &alias)
{
    return QStringLiteral("ifnull(%1.forder,'99')").arg(alias);
}
