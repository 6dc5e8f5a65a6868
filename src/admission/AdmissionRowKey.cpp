/*
 * Makes a row's key text through the hand-off tag and splits that text back into a candidate key.
 */
#include "admission/AdmissionRowKey.h"
#include "desk/PendingListHandOff.h"
#include <QStringList>

QString AdmissionRowKeyOf(const SpreadGrid *grid, int row) { return PendingListHandOffTag(grid, row); }

CandidateKey SplitAdmissionRowKey(const QString &rowKey)
{
    // The text is split at every comma. Part 0 becomes the exam registration number and part 1 the
    // application number, so a text with no comma gives an empty application number.
    const QStringList parts = rowKey.split(QLatin1Char(','));
    return {parts.value(1), parts.value(0)};
}
