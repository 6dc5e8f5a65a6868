#include "boards/LivePanel.h"
#include "boards/BoardClock.h"
#include "boards/BoardControls.h"
#include "boards/BoardQueries.h"
#include "boards/BoardText.h"
#include "boards/SeatPageGrid.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/Folders.h"
#include "common/RunError.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QFileInfo>
#include <QFrame>
#include <QLabel>

LivePanel::LivePanel(BoardControls &controls, BoardClock &clock, const Design &design)
    : m_c(controls), m_clock(clock), m_design(design)
{
}

void LivePanel::showPhoto(ImageBox *box, const QString &examRegNo, const QString &photoPath)
{
    // With photo errors on, an empty file name clears the box, but a picture that fails to load
    // throws error 481.
    if (m_design.photos == Photos::ByPhotoPath && m_design.photoErrors) {
        const QString file = CandidatePhotoFile(photoPath);
        if (file.isEmpty())
            box->clearPicture();
        else if (!box->loadPicture(file))
            throw RunError({481, QStringLiteral("Invalid picture")});
        return;
    }
    if (m_design.photos == Photos::ByPhotoPath) {
        ShowCandidatePhoto(box, photoPath);
        return;
    }
    // The other photo setting looks for photos/<examRegNo>.jpg in the program folder.
    const QString file = Folders::programDir() + QStringLiteral("/photos/") + examRegNo + QStringLiteral(".jpg");
    // A missing or unreadable picture leaves the box empty.
    if (!QFileInfo(file).isFile() || !box->loadPicture(file))
        box->clearPicture();
}

void LivePanel::refresh()
{
    const ResultSet last = BoardQueries::ReadLastAllotment(Db());
    // With no last allotment, the previous lines and photo stay as they were.
    if (!last.isEmpty()) {
        const QStringList lines = PanelText::LastAllotmentLines(last, m_design.style);
        m_c.txtallot[0]->setText(lines[0]);
        m_c.txtallot[1]->setText(lines[1]);
        m_c.txtallot[2]->setText(lines[2]);
        showPhoto(m_c.imgstph, last.text("fexamregno"), last.text("photo_path"));
        if (m_design.notice && last.text("fexamregno") != lastAllottedId) {
            // Recorded before the check, so a check that throws is not repeated for the same
            // candidate.
            lastAllottedId = last.text("fexamregno");
            checkSurrender(lastAllottedId);
            if (m_clock.closed())
                return;
        }
    }

    // One read of the queue gives the next candidate and, should he be new, the ranks
    // list: the read costs as much for one as for sixteen when many are held ahead.
    const ResultSet next = BoardQueries::ReadWaiting(Db(), m_design.ranks ? RanksListed : 1);
    if (next.isEmpty())
        return;
    const QStringList lines = PanelText::NextCandidateLines(next, m_design.style);
    m_c.txtallot[4]->setText(lines[0]);
    m_c.txtallot[5]->setText(lines[1]);
    m_c.txtallot[6]->setText(lines[2]);
    showPhoto(m_c.imgstphnext, next.text("fexamregno"), next.text("photo_path"));
    if (m_design.ranks && next.text("fexamregno") != lastNextId) {
        drawRanks(next);
        if (m_clock.closed())
            return;
        // Recorded only after a ranks draw that the board outlived, so an interrupted draw is done
        // again on the next refresh.
        lastNextId = next.text("fexamregno");
    }
}

void LivePanel::checkSurrender(const QString &examRegNo)
{
    const ResultSet seat = BoardQueries::ReadSurrenderedSeats(Db(), examRegNo);
    // Cleared first, so an allotment with no surrendered seat leaves no old text.
    m_c.lbrelease->clear();
    if (!seat.isEmpty()) {
        m_c.lbrelease->setText(PanelText::SurrenderNotice(seat));
        m_c.notice->show();
        m_c.notice->raise();
        m_clock.hold(4);
    }
    // Hidden on both paths; when a notice was shown, this comes after the four-second hold.
    m_c.notice->hide();
}

void LivePanel::drawRanks(const ResultSet &waiting)
{
    if (waiting.isEmpty())
        return;
    FlexGrid *grid = m_c.MSF1;
    // One row more than the waiting rows, for the heading in row 0.
    grid->clearTo(waiting.rowCount() + 1, 1);
    grid->setTextMatrix(0, 0, BoardText::RanksHeading);
    grid->setCellFont(0, 0, BoldFace(grid));
    grid->setColWidthTwips(0, m_design.ranksWidthTwips);
    grid->setColAlignment(0, Qt::AlignCenter);
    int row = 1;
    for (ResultSet rs = waiting; !rs.eof(); rs.moveNext(), ++row) {
        grid->setTextMatrix(row, 0, PanelText::RankRow(rs.text("frank"), rs.text("fregplace")));
        grid->setCellBackColor(row, 0,
                               m_design.colourRanks ? PanelText::RankRowColour(rs.text("fregplace"))
                                                    : m_design.ranksColour);
    }
    m_clock.hold(2);
}
