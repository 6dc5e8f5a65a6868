/*
 * Runs the admission list window. The design sets the grid and its one row button, the constructor
 * adds the Pending/Issued chooser, and each activation reloads the scheduled rank range before
 * listing. listQuery turns the chooser into the filter. A row press stores the row's key text,
 * prints the letter, then on Yes reprints the verification acknowledgement; both documents split
 * the same stored key.
 */
#include "admission/FrmAdmList.h"
#include "admission/AdmissionQueries.h"
#include "admission/AdmissionRowKey.h"
#include "admission/AdmissionText.h"
#include "admission/ProvisionalAdmissionLetter.h"
#include "common/ControlRow.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "documents/VerificationAcknowledgement.h"
#include "platform/grid/SpreadGrid.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

PendingListDesign admissionDesign()
{
    PendingListDesign d;
    d.kind = QStringLiteral("frmadmlist");
    d.caption = AdmissionText::Caption;
    d.clientTwips = {16035, 7935};
    d.rangeTyped = true;
    d.command = QStringLiteral("&Go");
    d.rowNumberWidth = 7.62;
    d.widths = {15.37, 13.0, 20.25, 19.87, 18.12, 8.87};
    d.buttons = {{QStringLiteral("Select"), 14.25, AdmissionText::RowButton, Qt::black, QColor(192, 192, 192)}};
    d.empty = PendingListDesign::Empty::MessageAndClear;
    d.errors = PendingListDesign::Errors::Report;
    d.skipTags = {QStringLiteral("clear")};
    return d;
}

} // namespace

FrmAdmList::FrmAdmList(QWidget *parent) : PendingList(admissionDesign(), parent)
{
    spread->setColumnHeader(ColName, QStringLiteral("Student Name"));
    spread->setColumnHeader(ColMotherName, QStringLiteral("Mother Name"));
    spread->setColumnHeader(ColFatherName, QStringLiteral("Father Name"));
    dash->setVisible(false);

    CMB0 = new QComboBox(frame[1]);
    CMB0->setObjectName(QStringLiteral("CMB(0)"));
    CMB0->addItems({AdmissionText::Pending, AdmissionText::Issued});
    Look::setInputBackground(CMB0);
    // Inserting at the Go button's index puts the chooser just before it in the rank frame's row.
    rankFrameLayout()->insertWidget(rankFrameLayout()->indexOf(cmd0), CMB0);

    // The tab chain runs from the to-rank box through the chooser and the Go button into the grid.
    setTabOrder(text[1], CMB0);
    setTabOrder(CMB0, cmd0);
    setTabOrder(cmd0, spread);
}

void FrmAdmList::activated()
{
    CentreInMainWindow(this);
    // The scheduled range replaces whatever was typed.
    ReportErrors([this] {
        // Both boxes are set only after the read returns, so a failed read leaves the typed range
        // in place for the list that follows.
        const ControlRow::RankRange range = ControlRow::scheduledRange(Db());
        text[0]->setText(range.fromRank);
        text[1]->setText(range.toRank);
    });
    CMB0->setCurrentIndex(0);
    buildList();
    focusFirstRow(SelectCol);
    // Called after focusFirstRow, so the Go button ends up holding the focus.
    cmd0->setFocus(Qt::OtherFocusReason);
}

PendingQuery FrmAdmList::listQuery(const QString &fromRank, const QString &toRank) const
{
    // Any chooser text other than Issued lists the pending candidates.
    const AdmissionFilter filter = CMB0->currentText() == AdmissionText::Issued ? AdmissionFilter::Issued
                                                                                 : AdmissionFilter::Pending;
    return AdmissionListQuery(filter, fromRank, toRank);
}

void FrmAdmList::afterEmpty()
{
    // After an empty list the range widens to every five-digit rank and the chooser goes back to
    // Pending.
    text[0]->setText(QStringLiteral("00000"));
    text[1]->setText(QStringLiteral("99999"));
    CMB0->setCurrentIndex(0);
}

void FrmAdmList::buttonPressed(int col, int row)
{
    // One candidate's documents at a time: the waits while a letter prints keep the
    // window alive, and a second press must not start another document meanwhile.
    if (col != SelectCol || m_producing)
        return;
    // The rollback clears m_producing on every exit, a thrown error included, so a failed document
    // never blocks later presses.
    QScopedValueRollback<bool> producing(m_producing, true);
    // Stored before printing because both document calls read the key back from m_rowKey.
    m_rowKey = AdmissionRowKeyOf(spread, row);
    Gen_Report_Data(QStringLiteral("print"));
    // Asked only once the letter call has returned; an error thrown from the letter skips the
    // question and the acknowledgement.
    if (Msg::ask(AdmissionText::AskVerificationSheet))
        Gen_Report_Data_Ver(QStringLiteral("print"));
}

void FrmAdmList::Gen_Report_Data(const QString &lprev)
{
    ProvisionalAdmissionLetter letter;
    // The callback moves focus to the from-rank box; the letter keeps it for its not-found case.
    letter.setNotFoundFocus([this] { text[0]->setFocus(Qt::OtherFocusReason); });
    letter.generate(lprev, SplitAdmissionRowKey(m_rowKey));
}

void FrmAdmList::Gen_Report_Data_Ver(const QString &lprev)
{
    VerificationAcknowledgement acknowledgement(AcknowledgementUse::Reprint);
    acknowledgement.generate(lprev, SplitAdmissionRowKey(m_rowKey));
}
