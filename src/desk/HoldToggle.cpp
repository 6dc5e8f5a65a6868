/*
 * Handles a pending grid's hold button. When AdminOverride allows it, a press sets or clears
 * student.fhold for the row's exam registration and application numbers, limited further by the
 * caller's guard, and then updates the button's caption and colour to match. The caption on the
 * button is what press reads to choose between setting 'T' and clearing to null. All database work
 * runs inside ReportErrors.
 */
#include "desk/HoldToggle.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "candidate/CandidateFlags.h"
#include "common/AdminOverride.h"

namespace HoldToggle {

namespace {

void showCaption(SpreadGrid *grid, int row, bool onHold)
{
    grid->setButtonText(Column, row, onHold ? ResetCaption : HoldCaption);
    grid->setButtonColor(Column, row, onHold ? QColor(Qt::red) : QColor(Qt::black));
}

} // namespace

void showState(SpreadGrid *grid, int row, const QString &fhold) { showCaption(grid, row, FlagSet(fhold)); }

void press(SpreadGrid *grid, int row, const QString &guard)
{
    if (!AdminOverride()) {
        Msg::warn(QStringLiteral("Not Permitted!!"));
        return;
    }
    const QString examRegNo = grid->text(1, row).trimmed();
    const QString appNo = grid->text(2, row).trimmed();
    if (examRegNo.isEmpty())
        return;
    const QString caption = grid->buttonText(Column, row);
    const bool putOnHold = caption == HoldCaption;
    // A caption that is neither Hold nor Reset, such as an empty button, does nothing.
    if (!putOnHold && caption != ResetCaption)
        return;
    ReportErrors([&] {
        const QString sql = putOnHold ? QStringLiteral("update student set fhold='T'")
                                      : QStringLiteral("update student set fhold=null");
        const QString where = QStringLiteral(" where fexamregno = ? and app_no = ? ") + guard;
        // The same where clause is reused for the follow-up read, so that read looks at exactly
        // the row the update was aimed at.
        const qint64 changed = Db().execute(sql + where, {examRegNo, appNo});
        if (changed > 0) {
            showCaption(grid, row, putOnHold);
            return;
        }
        // Nothing changed: either the guard does not admit him (the caption stays), or
        // another counter already left him in the state asked for, which the caption
        // then shows.
        const ResultSet now = Db().query(QStringLiteral("select fhold from student") + where, {examRegNo, appNo});
        if (!now.isEmpty())
            showState(grid, row, now.text("fhold"));
    });
}

} // namespace HoldToggle
