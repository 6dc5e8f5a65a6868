/*
 * Configures the shared pending-list window for registration. A design record gives the caption,
 * client size, column widths and one Status column whose button reads Register, and the overrides
 * supply the query, the row colouring, the focus after an empty or filled list, and the hand-off.
 * The scheduled range is read once in the constructor and copied into both rank boxes.
 * checkBeforeQuery holds the typed to-rank to that range, and each Register press passes it on
 * with the row.
 */
#include "registration/FrmRegisterList.h"
#include "candidate/CandidateFlags.h"
#include "registration/FrmRegisterListQuery.h"
#include "desk/PendingListHandOff.h"
#include "desk/PendingListRange.h"
#include "common/ControlRow.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/grid/SpreadGrid.h"
#include <QLineEdit>

namespace {

PendingListDesign registrationDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmregisterlist");
    d.caption = QStringLiteral("Registration . . .");
    d.clientTwips = {14940, 7935};
    d.rangeTyped = true;
    d.rowNumberWidth = 8.62;
    d.widths = {13.62, 13.0, 20.25, 19.87, 18.12, 8.0};
    d.buttons = {{QStringLiteral("Status"), 11.0, QStringLiteral("Register"), Qt::black, QColor()}};
    d.empty = PendingListDesign::Empty::MessageAndClear;
    d.errors = PendingListDesign::Errors::ReconnectRetry;
    return d;
}

} // namespace

FrmRegisterList::FrmRegisterList(QWidget *parent) : PendingList(registrationDesign(), parent)
{
    EnterUpNavigation({text[0], text[1]});
    // Enter in the to-rank box builds the list (the chain ends there).
    enterBuildsList(text[1]);
    readScheduledRange();
}

void FrmRegisterList::readScheduledRange()
{
    // Both rank boxes show the scheduled bounds as soon as they are read, so the first activation
    // lists exactly the schedule.
    ReconnectRetry([this] {
        const ControlRow::RankRange r = ControlRow::scheduledRange(Db());
        m_schedFrom = r.fromRank;
        m_schedTo = r.toRank;
        text[0]->setText(m_schedFrom);
        text[1]->setText(m_schedTo);
    });
}

void FrmRegisterList::activated()
{
    text[1]->setFocus(Qt::OtherFocusReason);
    // The auto rebuild compares the numeric span of the two boxes. For example, 1 to 1500 spans
    // 1499 and rebuilds at once, while 1 to 3000 spans 2999 and waits for Enter in the to-rank
    // box.
    if (RankValue(text[1]->text()) - RankValue(text[0]->text()) <= MaxAutoRange)
        buildList();
}

bool FrmRegisterList::checkBeforeQuery()
{
    // Only the to-rank is held to the schedule; a lower from-rank is accepted.
    if (RankValue(m_schedTo) < RankValue(text[1]->text())) {
        Msg::warn(QStringLiteral("Registration not allowed beyond the scheduled rank of ") + m_schedTo);
        text[1]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

PendingQuery FrmRegisterList::listQuery(const QString &fromRank, const QString &toRank) const
{
    return RegistrationPendingQuery(fromRank, toRank, Run().SubjectCode);
}

void FrmRegisterList::decorateRow(int row, const ResultSet &record)
{
    spread->setRowHeight(row, 20);
    // The whole row is painted yellow when fflag is set and gets the default colour otherwise.
    spread->setBackColor(SpreadGrid::All, row,
                         FlagSet(record.raw(QStringLiteral("fflag"))) ? Look::FlagYellow : QColor());
}

void FrmRegisterList::afterEmpty() { text[0]->setFocus(Qt::OtherFocusReason); }

void FrmRegisterList::afterFill() { focusFirstRow(RegisterCol); }

void FrmRegisterList::buttonPressed(int, int row)
{
    // The range kept from load goes with the row rather than the typed one, so the desk always
    // searches within the schedule even when a lower from-rank was typed.
    PendingListHandOff(spread, row, QStringLiteral("frmregister"), {m_schedFrom, m_schedTo});
}
