/*
 * Builds every control of a seat-availability board in one call, on a grey panel made on the
 * board. Small helpers give each kind of label its face and colours. Both grids go through
 * FitBoardGrid. The notice frame, its two labels and their twips places are made only on request.
 * The fonts and colours are set here, and each board does its own placing of the other controls.
 */
#include "boards/BoardControls.h"
#include "boards/BoardText.h"
#include "boards/Marquee.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTextEdit>

namespace {

// Bold unless asked otherwise; only the two grids pass false.
QFont face(const QString &family, double points, bool bold = true)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A boxed white label used for the live panel's lines.
QLabel *whiteLine(QWidget *parent, const QFont &font)
{
    auto *l = new QLabel(parent);
    Look::setBackground(l, Qt::white);
    l->setFont(font);
    l->setFrameShape(QFrame::Box);
    return l;
}

// White wrapped centred text on green, for the notice's title and body.
QLabel *greenNoticeText(QWidget *parent, const QFont &font)
{
    auto *l = new QLabel(parent);
    Look::setBackground(l, QColor(0, 128, 0));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

void FitBoardGrid(FlexGrid *grid)
{
    // A board shows its pages whole; nobody scrolls a big screen. Rows may be as low
    // as the layout's minimum row height, whatever the face's own line height.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->setMinimumSectionSize(1);
}

void PlaceTwips(QWidget *w, int left, int top, int width, int height)
{
    // Each of the four values is converted on its own, so width and height come from the given
    // twips sizes, not from converted edges.
    w->setGeometry(FlexGrid::twipsToPixels(left), FlexGrid::twipsToPixels(top), FlexGrid::twipsToPixels(width),
                   FlexGrid::twipsToPixels(height));
}

BoardControls BoardControls::create(QWidget *board, bool withNotice, const QColor &ranksColour)
{
    BoardControls c;
    c.frame = new QWidget(board);
    // The heading below uses the same grey, so it reads as part of the panel.
    Look::setBackground(c.frame, BoardGrey);

    c.lblheader = new QLabel(c.frame);
    c.lblheader->setAlignment(Qt::AlignCenter);
    c.lblheader->setFont(face(QStringLiteral("Calibri"), 18));
    Look::setBackground(c.lblheader, BoardGrey);

    c.lblheader1 = new QLabel(BoardText::NextCaption, c.frame);
    c.lblheader1->setAlignment(Qt::AlignCenter);
    c.lblheader1->setFont(face(QStringLiteral("Calibri"), 18));
    // Kept for the ranks grid's fixed row as well, so the "Next" caption and the list share one
    // blue.
    const QColor desktop = DesktopBlue;
    Look::setBackground(c.lblheader1, desktop);
    QPalette p = c.lblheader1->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    c.lblheader1->setPalette(p);

    c.MSF = new FlexGrid(c.frame);
    FitBoardGrid(c.MSF);
    c.MSF->setFont(face(QStringLiteral("Arial"), 15.75, false));
    c.MSF->setFixedRowColors(BoardGrey, Qt::black);
    c.MSF->setRowHeightMinTwips(480);
    c.MSF->setMergeColumn(0, true);
    c.MSF->setMergeColumn(1, true);

    c.MSF1 = new FlexGrid(c.frame);
    FitBoardGrid(c.MSF1);
    c.MSF1->setFont(face(QStringLiteral("Arial"), 14.25, false));
    c.MSF1->setFixedRowColors(desktop, Qt::white);
    c.MSF1->setRowHeightMinTwips(480);
    // One column and two rows, so that cell (1,0) exists before it takes ranksColour.
    c.MSF1->clearTo(2, 1);
    c.MSF1->setCellBackColor(1, 0, ranksColour);

    c.txtflash = new QTextEdit(c.frame);
    c.txtflash->setReadOnly(true);
    c.txtflash->setAlignment(Qt::AlignCenter);
    c.txtflash->setFont(face(QStringLiteral("Arial Narrow"), 48));
    // Starts hidden; the board shows it over the grid when there is an announcement.
    c.txtflash->hide();

    c.imgstphnext = new ImageBox(c.frame);
    c.imgstph = new ImageBox(c.frame);
    const QFont line = face(QStringLiteral("Arial Narrow"), 12);
    QFont title = face(QStringLiteral("Arial"), 12);
    title.setItalic(true);
    title.setUnderline(true);
    // Index 3 is skipped and stays null. Indexes 2 and 4 are the italic, underlined titles of the
    // two groups, and the rest are plain lines.
    for (int i : {0, 1, 2, 4, 5, 6})
        c.txtallot[i] = whiteLine(c.frame, i == 2 || i == 4 ? title : line);
    c.txtallot[2]->setAlignment(Qt::AlignCenter);
    c.txtallot[4]->setAlignment(Qt::AlignCenter);

    c.marquee = new Marquee(c.frame);

    // Without the notice, notice, Text1 and lbrelease stay null, so a caller must check notice
    // first.
    if (withNotice) {
        c.notice = new QFrame(c.frame);
        Look::setBackground(c.notice, Qt::white);
        QFont noticeTitle = face(QStringLiteral("Calibri"), 24);
        noticeTitle.setUnderline(true);
        c.Text1 = greenNoticeText(c.notice, noticeTitle);
        c.Text1->setText(BoardText::NoticeTitle);
        c.lbrelease = greenNoticeText(c.notice, face(QStringLiteral("Calibri"), 24));
        // The notice is 8415 twips wide, from 2790 down. Its title takes the top 900 twips and
        // lbrelease the other 3315 (900 + 3315 = 4215, the notice's height).
        PlaceTwips(c.notice, 0, 2790, 8415, 4215);
        PlaceTwips(c.Text1, 0, 0, 8415, 900);
        PlaceTwips(c.lbrelease, 0, 900, 8415, 3315);
        c.notice->hide();
    }
    return c;
}
