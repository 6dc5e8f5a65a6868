/*
 * Builds the filter window for list reports from a ListReportDesign. buildControls lays out one
 * labelled row per enabled filter, in twips converted to pixels. It keeps each box under its
 * design name and its role, and chains Tab and Enter through the boxes to View. View calls
 * Gen_Report_Data, which gathers filters(), checks the dates when the statement reads them, and
 * runs the member's statement. When rows come back, writeWorkbook fills a sheet from the member's
 * columns, title and writeRecords. The resulting path is remembered in m_lastWorkbook and the
 * workbook is shown.
 */
#include "reports/ListReport.h"
#include "common/DateCheck.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include "desk/GreenFrame.h"
#include "desk/PendingListBoxes.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/workbook/SpreadsheetProgram.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookError.h"
#include "reports/ReportText.h"
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor CommandOrange{0xFF, 0xC0, 0x80};   // &H0080C0FF

// The window is laid out in twips, as designed.
constexpr int ClientWidth = 11040;
constexpr int FrameLeft = 150, FrameTop = 180, FrameWidth = 10725;
constexpr int RowTop = 270, RowStep = 630, FieldHeight = 465;
constexpr int LabelLeft = 330, FieldLeft = 2200, SecondFieldLeft = 4260, BoxWidth = 1800, ListWidth = 4000;
constexpr int ButtonFrameHeight = 795;

// 1440 twips make an inch, so at 96 dpi the 465-twip FieldHeight becomes 465 × 96 / 1440 = 31
// pixels.
int px(int twips, const QWidget *w) { return qRound(twips * w->logicalDpiX() / 1440.0); }

// View keeps the focus on the up arrow.
class NoUpArrow : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes an Up key press before the button sees it, so the up-arrow
    // navigation cannot move off View; every other event returns false and goes on as usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Up;
    }
};

int filterRows(const ListReportDesign &d)
{
    // Program is always one row; each bool adds 0 or 1, and a report-type label adds one more.
    // With every filter enabled, as RepAllotList has it, that is 1 + 1 + 1 + 1 + 1 + 1 = 6.
    return 1 + d.rankRange + d.dateRange + d.collegeRange + d.centre + !d.reportTypeLabel.isEmpty();
}

// For six rows: 270 + 6 × 630 + 75 = 4125 twips.
int upperFrameHeight(const ListReportDesign &d) { return RowTop + filterRows(d) * RowStep + 75; }

} // namespace

QString CounsellingSuffix()
{
    const QString desc = Run().CounsellingDesc;
    return desc.isEmpty() ? QString() : QStringLiteral(" (") + desc + QLatin1Char(')');
}

// m_design is moved in before buildControls runs, since every row and length comes from it; resize
// follows so the window matches the rows just built.
ListReport::ListReport(ListReportDesign design, QWidget *parent) : QWidget(parent), m_design(std::move(design))
{
    setObjectName(m_design.kind);
    setWindowTitle(m_design.caption);
    Look::applyDeskLook(this);
    buildControls();
    resize(sizeHint());
}

ListReport::~ListReport() = default;

// Frame top, upper frame, the 135-twip gap also used when placing frame(1), the button frame and a
// 225-twip bottom margin. Six rows give 180 + 4125 + 135 + 795 + 225 = 5460 twips, which is 364
// pixels at 96 dpi.
QSize ListReport::sizeHint() const
{
    const int height = FrameTop + upperFrameHeight(m_design) + 135 + ButtonFrameHeight + 225;
    return {px(ClientWidth, this), px(height, this)};
}

void ListReport::buildControls()
{
    const int upper = upperFrameHeight(m_design);
    frame[0] = GreenFrame(this, QStringLiteral("frame(0)"));
    frame[0]->setGeometry(px(FrameLeft, this), px(FrameTop, this), px(FrameWidth, this), px(upper, this));
    frame[1] = GreenFrame(this, QStringLiteral("frame(1)"));
    frame[1]->setGeometry(px(FrameLeft, this), px(FrameTop + upper + 135, this), px(FrameWidth, this),
                          px(ButtonFrameHeight, this));

    // row moves down one step after each filter row; texts and lists number the text(n) and CMB(n)
    // names in creation order, which is the numbering ListReportDesign describes.
    int row = 0, texts = 0, lists = 0;
    auto place = [this](QWidget *w, int left, int top, int width) {
        w->setGeometry(px(left, this), px(top, this), px(width, this), px(FieldHeight, this));
    };
    // Returns the row's top in twips for the boxes beside it; the label itself sits 30 twips lower
    // and ends 60 twips short of the field column.
    auto label = [&](const QString &caption) {
        auto *l = new QLabel(caption, frame[0]);
        l->setObjectName(QStringLiteral("lbreg(%1)").arg(lbreg.size()));
        l->setGeometry(px(LabelLeft, this), px(RowTop + row * RowStep + 30, this), px(FieldLeft - LabelLeft - 60, this),
                       px(FieldHeight - 30, this));
        lbreg << l;
        return RowTop + row * RowStep;
    };
    // At most five text boxes are made (program, two ranks, two colleges), which fits text[5];
    // each joins m_fields in creation order.
    auto textBox = [&](int maxLength, int left, int top) {
        auto *box = new QLineEdit(frame[0]);
        box->setObjectName(QStringLiteral("text(%1)").arg(texts));
        box->setMaxLength(maxLength);
        Look::setInputBackground(box);
        UpperCaseTyping(box);
        place(box, left, top, BoxWidth);
        text[texts++] = box;
        m_fields << box;
        return box;
    };
    // Combos are not added to m_fields here; the caller decides, since the report type may come
    // after View. Two lists at most, centre and report type, fit CMB[2].
    auto list = [&](const QStringList &entries, int top) {
        auto *cmb = new QComboBox(frame[0]);
        cmb->setObjectName(QStringLiteral("CMB(%1)").arg(lists));
        cmb->setEditable(false);
        cmb->addItems(entries);
        cmb->setCurrentIndex(0);
        place(cmb, FieldLeft, top, ListWidth);
        CMB[lists++] = cmb;
        return cmb;
    };

    int top = label(QStringLiteral("Program"));
    programBox = textBox(m_design.programLength, FieldLeft, top);
    ++row;
    if (m_design.rankRange) {
        top = label(QStringLiteral("Rank Range"));
        rankBox[0] = textBox(m_design.rankLength, FieldLeft, top);
        rankBox[1] = textBox(m_design.rankLength, SecondFieldLeft, top);
        // The defaults span every five-digit rank, so an untouched range limits nothing by rank.
        rankBox[0]->setText(QStringLiteral("00000"));
        rankBox[1]->setText(QStringLiteral("99999"));
        ++row;
    }
    if (m_design.dateRange) {
        top = label(QStringLiteral("Date Range"));
        // Both date boxes start at today's date.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        for (int i = 0; i < 2; ++i) {
            mskdt[i] = new MaskedDateEdit(frame[0]);
            mskdt[i]->setObjectName(QStringLiteral("mskdt(%1)").arg(i));
            mskdt[i]->setToolTip(ReportText::DateTip);
            mskdt[i]->setText(today);
            Look::setInputBackground(mskdt[i]);
            place(mskdt[i], i == 0 ? FieldLeft : SecondFieldLeft, top, BoxWidth);
            m_fields << mskdt[i];
        }
        ++row;
    }
    if (m_design.collegeRange) {
        top = label(QStringLiteral("College Range"));
        collegeBox[0] = textBox(m_design.collegeLength, FieldLeft, top);
        collegeBox[1] = textBox(m_design.collegeLength, SecondFieldLeft, top);
        collegeBox[0]->setText(QStringLiteral("0000"));
        collegeBox[1]->setText(QStringLiteral("ZZZZ"));
        ++row;
    }
    if (m_design.centre) {
        top = label(QStringLiteral("Center"));
        centreBox = list(ReportText::Centres, top);
        m_fields << centreBox;
        ++row;
    }
    if (!m_design.reportTypeLabel.isEmpty()) {
        top = label(m_design.reportTypeLabel);
        reportTypeBox = list(m_design.reportTypes, top);
        // A report type placed after View is kept out of m_fields here and appended after cmd0
        // below.
        if (!m_design.reportTypeAfterView)
            m_fields << reportTypeBox;
    }

    cmd0 = new QPushButton(ReportText::View, frame[1]);
    cmd0->setObjectName(QStringLiteral("cmd(0)"));
    SetTag(cmd0, QStringLiteral("print"));
    cmd0->setGeometry(px(4230, this), px(150, this), px(2235, this), px(495, this));
    QPalette p = cmd0->palette();
    p.setColor(QPalette::Button, CommandOrange);
    cmd0->setPalette(p);
    cmd0->setAutoFillBackground(true);
    cmd0->setAutoDefault(true);   // Enter on the focused button presses it
    cmd0->setAutoDefault(true);   // Enter on View presses it
    connect(cmd0, &QPushButton::clicked, this, [this] { Gen_Report_Data(QStringLiteral("preview")); });

    // Tab order is the order of Enter, except that the seat matrix tabs from View to
    // its report type while Enter goes through the list first.
    QList<QWidget *> tabOrder = m_fields;
    tabOrder << cmd0;
    QList<QWidget *> enterChain = m_fields;
    if (m_design.reportTypeAfterView && reportTypeBox) {
        tabOrder << reportTypeBox;
        enterChain << reportTypeBox;
    }
    enterChain << cmd0;
    // Links each widget to the next, so Tab follows tabOrder exactly.
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    // From here m_fields holds the full tab order, View included.
    m_fields = tabOrder;
    // Enter follows enterChain: where the report type comes after View, Enter reaches it before
    // View while Tab reaches it after.
    EnterUpNavigation(enterChain);
    // The filter is parented to cmd0 and is deleted with it.
    cmd0->installEventFilter(new NoUpArrow(cmd0));

    // A date box left forward must hold a real date.
    if (m_design.dateRange)
        new LostFocusGuard(this, {mskdt[0], mskdt[1]}, [this](int box) { checkDate(box); }, {});
    EscCloses(this);
}

void ListReport::activated() { programBox->setFocus(Qt::OtherFocusReason); }

// A real date is left alone; otherwise the message is shown and the focus goes back to the same
// box.
void ListReport::checkDate(int box)
{
    if (Is_Valid_Date(mskdt[box]->text()))
        return;
    Msg::info(ReportText::InvalidDate);
    mskdt[box]->setFocus(Qt::OtherFocusReason);
}

// Only boxes the design created are read; a missing filter leaves its field at its default. Date
// texts are kept as typed for titles, while the QDate fields are set only from a real date,
// converted through yyyy-MM-dd, and stay invalid otherwise.
ReportFilters ListReport::filters() const
{
    ReportFilters f;
    f.program = programBox->text();
    if (rankBox[0]) {
        f.rankFrom = rankBox[0]->text();
        f.rankTo = rankBox[1]->text();
    }
    if (collegeBox[0]) {
        f.collegeFrom = collegeBox[0]->text();
        f.collegeTo = collegeBox[1]->text();
    }
    if (mskdt[0]) {
        f.dateFromText = mskdt[0]->text();
        f.dateToText = mskdt[1]->text();
        if (Is_Valid_Date(f.dateFromText))
            f.dateFrom = QDate::fromString(DisplayDateToSql(f.dateFromText), QStringLiteral("yyyy-MM-dd"));
        if (Is_Valid_Date(f.dateToText))
            f.dateTo = QDate::fromString(DisplayDateToSql(f.dateToText), QStringLiteral("yyyy-MM-dd"));
    }
    // Index 0 sets no centre; only a later entry restricts the list.
    if (centreBox && centreBox->currentIndex() > 0)
        f.centre = centreBox->currentText();
    if (reportTypeBox) {
        f.reportType = reportTypeBox->currentIndex();
        f.reportTypeText = reportTypeBox->currentText();
    }
    return f;
}

// Checks From then To and stops at the first invalid one, so the focus lands on the earliest bad
// box. A member that overrides readsDates to false skips the check even with date boxes shown.
bool ListReport::datesHold(const ReportFilters &f)
{
    if (!readsDates(f))
        return true;
    const QDate dates[2] = {f.dateFrom, f.dateTo};
    for (int i = 0; i < 2; ++i) {
        if (!dates[i].isValid()) {
            Msg::info(ReportText::InvalidDate);
            mskdt[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// The wait cursor lives only in the inner block, so it is gone before any message box or the
// workbook appears. A failing statement or query shows the error box and ends. No rows shows the
// not-found message and returns to Program. An empty path means writeWorkbook already showed its
// error box.
void ListReport::Gen_Report_Data(const QString &)
{
    const ReportFilters f = filters();
    if (!datesHold(f))
        return;

    ResultSet rs;
    QString file;
    {
        WaitCursor wait;
        try {
            const ReportQuery q = statement(f);
            rs = Db().query(q.sql, q.params);
        } catch (const std::exception &e) {
            GeneratorErrorBox(ErrorInfo::from(e));
            return;
        }
        if (!rs.isEmpty())
            file = writeWorkbook(rs, f);
    }
    if (rs.isEmpty()) {
        Msg::info(ReportText::DetailsNotFound, ReportText::Caution);
        programBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (file.isEmpty())
        return;
    // Set before showing, so the path is kept even if the spreadsheet program then fails to open
    // it.
    m_lastWorkbook = file;
    try {
        xl::showWorkbook(file);
    } catch (const xl::WorkbookError &e) {
        Msg::warn(ReportText::CannotOpen(e.message(), file));
    }
}

// With rowByRow the workbook writes in constant memory. The result is rewound so writeRecords
// starts at the first record. The path returned by close is the result; any std::exception becomes
// an error box and an empty path.
QString ListReport::writeWorkbook(ResultSet &rs, const ReportFilters &f)
{
    try {
        const QList<ReportColumn> cols = columns(rs, f);
        xl::Workbook::Options options;
        options.constantMemory = m_design.rowByRow;
        options.name = m_design.kind;
        xl::Workbook book(ReportLayout(m_design.page, cols, title(f)), options);
        WriteHeadings(book, cols);
        rs.moveFirst();
        writeRecords(rs, f, book);
        return book.close();
    } catch (const std::exception &e) {
        GeneratorErrorBox(ErrorInfo::from(e));
        return {};
    }
}
