/*
 * Builds the pending-list window from its design: a centred rank frame with the range boxes or a
 * command button, and a grid whose columns 1 to 6 show the candidate and whose later columns are
 * the member's buttons. buildList is the one path from a range to rows. It formats both bounds,
 * asks the member's checkBeforeQuery and listQuery, and runs the query under the design's error
 * handling. It then fills the rows or applies the empty-result behaviour. m_building stops the
 * builder from re-entering when its own focus moves set off the lost-focus guard. Button cells
 * reach buttonPressed by a click or by Enter, which the event filter catches.
 */
#include "desk/PendingList.h"
#include "desk/GreenFrame.h"
#include "desk/PendingListBoxes.h"
#include "desk/PendingListRange.h"
#include "common/ClearForm.h"
#include "common/ClearSpread.h"
#include "common/MessageService.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "platform/grid/SpreadGrid.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

const QColor CommandOrange{0xFF, 0xC0, 0x80};   // &H0080C0FF

// One inch is 1440 twips, so 795 twips at 96 dpi gives qRound(53.0) = 53 pixels.
int twipsToPixels(int twips, const QWidget *w) { return qRound(twips * w->logicalDpiX() / 1440.0); }

// Position of a column in the result, by name as the data layer matches it.
int columnIndex(const ResultSet &rs, const QString &name)
{
    const QStringList &cols = rs.columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    // Names are matched without regard to case. Because fillRows looks up all six names before
    // touching the grid, a missing column leaves the grid unchanged.
    throw std::out_of_range(("Item cannot be found in the collection: " + name).toStdString());
}

} // namespace

PendingList::PendingList(PendingListDesign design, QWidget *parent)
    : QWidget(parent), m_design(std::move(design))
{
    setObjectName(m_design.kind);
    setWindowTitle(m_design.caption);
    Look::applyDeskLook(this);

    // The rank frame, centred at the top.
    frame[1] = GreenFrame(this, QStringLiteral("frame(1)"));
    frame[1]->setFixedHeight(twipsToPixels(795, this));
    m_rankRow = new QHBoxLayout(frame[1]);
    m_rankRow->setContentsMargins(12, 4, 12, 4);
    lbreg = new QLabel(QStringLiteral("Rank Range"), frame[1]);
    lbreg->setObjectName(QStringLiteral("lbreg"));
    dash = new QLabel(QStringLiteral("-"), frame[1]);
    for (int i = 0; i < 2; ++i) {
        text[i] = new QLineEdit(frame[1]);
        text[i]->setObjectName(QStringLiteral("text(%1)").arg(i));
        // Typing is capped at five characters, yet refresh can still write "999999" whole, because
        // setText skips the validator.
        LimitTypedLength(text[i], 5);
        text[i]->setFixedWidth(twipsToPixels(1300, this));
        Look::setInputBackground(text[i]);
    }
    m_rankRow->addWidget(lbreg);
    m_rankRow->addWidget(text[0]);
    m_rankRow->addWidget(dash);
    m_rankRow->addWidget(text[1]);
    if (!m_design.rangeTyped) {
        // The boxes only carry the range the command button sets.
        for (QWidget *w : {static_cast<QWidget *>(lbreg), static_cast<QWidget *>(dash),
                           static_cast<QWidget *>(text[0]), static_cast<QWidget *>(text[1])})
            w->setVisible(false);
    }
    if (!m_design.command.isEmpty()) {
        cmd0 = new QPushButton(m_design.command, frame[1]);
        cmd0->setObjectName(QStringLiteral("cmd(0)"));
        QPalette p = cmd0->palette();
        p.setColor(QPalette::Button, CommandOrange);
        cmd0->setPalette(p);
        cmd0->setAutoFillBackground(true);
        cmd0->setAutoDefault(true);   // Enter on the focused button presses it
        m_rankRow->addWidget(cmd0);
        connect(cmd0, &QPushButton::clicked, this, [this] { commandClicked(); });
    }

    // The grid frame below it.
    frame[0] = GreenFrame(this, QStringLiteral("frame(0)"));
    spread = new SpreadGrid(frame[0]);
    spread->setObjectName(QStringLiteral("spread"));
    QPalette gp = spread->palette();
    gp.setColor(QPalette::Base, Look::FrameGreen);
    spread->setPalette(gp);
    auto *gridBox = new QVBoxLayout(frame[0]);
    gridBox->setContentsMargins(6, 6, 6, 6);
    gridBox->addWidget(spread);

    // Six shared columns plus the member's buttons: with three button columns the grid has 6 + 3 =
    // 9 columns.
    const int cols = FirstButtonCol - 1 + int(m_design.buttons.size());
    spread->setMaxCols(cols);
    // A single row until a build sets the row count from the result.
    spread->setMaxRows(1);
    spread->setColWidth(0, m_design.rowNumberWidth);
    spread->setRowHeight(0, 21.7);
    static const char *headers[6] = {"DAVRO Id.", "App. no.", "Student name", "Mother name", "Father name", "Rank"};
    // Column c takes header and width at index c - 1, so the design's widths follow columns 1 to
    // 6.
    for (int c = ColExamRegNo; c <= ColRank; ++c) {
        spread->setColumnHeader(c, QString::fromLatin1(headers[c - 1]));
        spread->setColWidth(c, m_design.widths[size_t(c - 1)]);
        spread->setTextColumn(c);
        spread->setColumnLocked(c, true);   // shown, not typed into
    }
    for (int i = 0; i < m_design.buttons.size(); ++i) {
        const PendingButtonColumn &b = m_design.buttons[i];
        const int c = FirstButtonCol + i;
        spread->setColumnHeader(c, b.header);
        spread->setColWidth(c, b.width);
        spread->setButtonColumn(c, b.caption, b.captionColour, b.face);
    }
    // Only clicks from FirstButtonCol on reach buttonPressed; clicks on the six shown columns do
    // nothing.
    connect(spread, &SpreadGrid::ButtonClicked, this, [this](int col, int row, int) {
        if (col >= FirstButtonCol)
            buttonPressed(col, row);
    });
    // Lets eventFilter turn Enter on a button cell into a press.
    spread->installEventFilter(this);

    // The rank frame 795 twips high at the top, the grid frame from 1140 twips down.
    const int top = twipsToPixels(120, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(top, top, top, top);
    // With a top margin of 120 twips and a frame of 795, a spacing of 345 - 120 = 225 twips puts
    // the grid frame at 1140 twips.
    layout->setSpacing(twipsToPixels(1140 - 795, this) - top);
    auto *rankLine = new QHBoxLayout;
    rankLine->addStretch(1);
    rankLine->addWidget(frame[1]);
    rankLine->addStretch(1);
    layout->addLayout(rankLine);
    layout->addWidget(frame[0], 1);
    resize(sizeHint());

    // Tab order: the rank boxes, the grid, the command button (members may reorder).
    setTabOrder(text[0], text[1]);
    setTabOrder(text[1], spread);
    if (cmd0)
        setTabOrder(spread, cmd0);

    // The builder runs when the focus leaves the to-rank box forward; never while it
    // is running itself (its own focus moves) or while the window is going away.
    new LostFocusGuard(this, {text[0], text[1]},
                       [this](int index) {
                           if (index == 1 && !m_building && isVisible())
                               buildList();
                       },
                       m_design.skipTags);
    // Esc closes the window.
    EscCloses(this);
}

PendingList::~PendingList() = default;

bool PendingList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == spread && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Row 0 is the header row, so only Enter on a data row's button cell is taken; every other
        // key goes on to the grid.
        if (enter && spread->activeCol() >= FirstButtonCol && spread->activeRow() >= 1) {
            buttonPressed(spread->activeCol(), spread->activeRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PendingList::enterBuildsList(QLineEdit *box)
{
    OnEnter(box, [this] { buildList(); });
}

QSize PendingList::sizeHint() const
{
    // The design's client size in pixels: the default 14940 by 7935 twips at 96 dpi gives 996 by
    // 529.
    return {twipsToPixels(m_design.clientTwips.width(), this), twipsToPixels(m_design.clientTwips.height(), this)};
}

void PendingList::refresh()
{
    // The full range; formatting then turns "0" into "00000" and leaves "999999" as it is.
    text[0]->setText(QStringLiteral("0"));
    text[1]->setText(QStringLiteral("999999"));
    buildList();
}

void PendingList::focusFirstRow(int col)
{
    spread->setFocus(Qt::OtherFocusReason);
    spread->setActiveCell(col, 1);
}

void PendingList::buildList()
{
    // A call made while a build is running returns at once.
    if (m_building)
        return;
    // The flag goes back to false on every way out, including an exception from the member's code.
    QScopedValueRollback<bool> busy(m_building, true);

    // Each bound is rewritten in place, so " 12 " shows as "00012" before the member's checks see
    // it.
    for (QLineEdit *box : text)
        box->setText(FormatRankBound(box->text()));
    if (!checkBeforeQuery())
        return;

    bool empty = false;
    bool ok = false;
    {
        // The hourglass ends with this block, so messages and the after-steps appear with the
        // normal pointer.
        WaitCursor wait;
        // From the building of the query on: a rerun after a lost link fills from row 1.
        const auto work = [&] {
            const PendingQuery q = listQuery(text[0]->text(), text[1]->text());
            ResultSet rs = Db().query(q.sql, q.params);
            empty = rs.isEmpty();
            if (!empty)
                fillRows(rs);
        };
        // ok is whatever the chosen handler returns for the whole of work.
        ok = m_design.errors == PendingListDesign::Errors::ReconnectRetry ? ReconnectRetry(work)
                                                                           : ReportErrors(work);
    }
    // A failed run skips both the empty-result behaviour and afterFill.
    if (!ok)
        return;
    if (empty) {
        if (m_design.empty == PendingListDesign::Empty::MessageAndClear) {
            Msg::show(QStringLiteral("No candidates found for the given range"), Msg::Icon::Information,
                      QStringLiteral("Caution"));
            // MessageAndClear empties the whole window, while ClearGrid empties only the grid.
            Clear_Form(this);
        } else {
            Clear_Spread(spread);
        }
        // Runs after either empty-result behaviour.
        afterEmpty();
        return;
    }
    afterFill();
}

void PendingList::fillRows(ResultSet &rs)
{
    // The field order matches columns 1 to 6, so field i goes into column ColExamRegNo + i.
    static const char *fields[6] = {"fexamregno", "app_no", "fname", "fmotname", "ffatname", "frank"};
    int index[6];
    for (int i = 0; i < 6; ++i)
        index[i] = columnIndex(rs, QString::fromLatin1(fields[i]));

    // Rows 1 to n are rewritten in place, not emptied first; the grid ends with n rows.
    spread->setUpdatesEnabled(false);
    // Updates come back on however the fill ends, including when a column is missing or a member's
    // decorateRow throws.
    const auto repaint = qScopeGuard([this] { spread->setUpdatesEnabled(true); });
    // Row count n is set before writing; rows past n from an earlier build are dropped.
    spread->setMaxRows(rs.rowCount());
    int row = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ++row;
        for (int i = 0; i < 6; ++i)
            spread->setText(ColExamRegNo + i, row, rs.raw(index[i]));   // stored values, unchanged
        // Runs after all six cells of the row are written, with the record still on that row.
        decorateRow(row, rs);
    }
}
