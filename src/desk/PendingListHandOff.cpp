#include "desk/PendingListHandOff.h"
#include "desk/PendingList.h"
#include "common/WindowConventions.h"
#include "platform/grid/SpreadGrid.h"
#include "common/WindowHost.h"

QString PendingListHandOffTag(const SpreadGrid *grid, int row, const QStringList &extraParts)
{
    QStringList parts{grid->text(PendingList::ColExamRegNo, row), grid->text(PendingList::ColAppNo, row)};
    parts += extraParts;
    return parts.join(QLatin1Char(','));
}

QWidget *PendingListHandOff(const SpreadGrid *grid, int row, const QString &deskKind, const QStringList &extraParts)
{
    const QString tag = PendingListHandOffTag(grid, row, extraParts);
    QWidget *desk = WindowHost::instance(deskKind);
    if (!desk)
        return nullptr;
    SetTag(desk, tag);
    return WindowHost::show(deskKind);
}
