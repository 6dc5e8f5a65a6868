/*
 * Passes a candidate from a list row to a desk through the desk's tag: the list writes the
 * comma-joined key and shows the desk, and the desk reads and clears the tag.
 */
#include "desk/PendingListHandOff.h"
#include "desk/PendingList.h"
#include "common/WindowConventions.h"
#include "platform/grid/SpreadGrid.h"
#include "common/WindowHost.h"
#include <QLineEdit>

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
    // Without such a window no tag is set.
    if (!desk)
        return nullptr;
    SetTag(desk, tag);
    return WindowHost::show(deskKind);
}

bool TakeHandOff(QWidget *desk, QLineEdit *appNo, QLineEdit *examRegNo)
{
    const QString tag = Tag(desk);
    if (tag.trimmed().isEmpty())
        return false;
    SetTag(desk, {});
    const QStringList parts = tag.split(QLatin1Char(','));
    // Part 1 is the application number and part 0 the DAVRO Id.; value() gives an empty part when
    // the tag has no comma.
    appNo->setText(parts.value(1));
    examRegNo->setText(parts.value(0));
    return true;
}
