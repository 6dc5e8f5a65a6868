#pragma once
#include "boards/PanelText.h"
#include "common/ResultSet.h"
#include <QColor>
#include <QString>

struct BoardControls;
class BoardClock;
class ImageBox;

// The lower band of a seat-availability board: the last allotment and the next
// candidate with their photos, the surrendered-seat notice after a new allotment, and
// the ranks list, redrawn when the head of the queue changes. One refresh reads
// afresh; it throws the database's errors (an unreadable photo is skipped unless the
// design makes it an error).
class LivePanel {
public:
    enum class Photos {
        ByExamRegNo,   // the program folder's photos/<DAVRO Id.>.jpg
        ByPhotoPath,   // PhotoBaseFolder and student.photo_path
    };
    struct Design {
        PanelText::Style style = PanelText::Style::Display1;
        Photos photos = Photos::ByExamRegNo;
        bool notice = true;              // the surrendered-seat notice
        bool colourRanks = true;         // ranks rows coloured by centre
        QColor ranksColour;              // the ranks cells otherwise
        int ranksWidthTwips = 3000;
        bool ranks = true;               // a ranks list to redraw (and its caption)
        bool photoErrors = false;        // an unreadable photo is an error, not skipped
    };

    LivePanel(BoardControls &controls, BoardClock &clock, const Design &design);

    // The waiting candidates the ranks list shows, at most.
    static constexpr int RanksListed = 16;

    // One refresh (Timer2).
    void refresh();
    // Redraws the ranks list from the waiting candidates (BoardQueries::ReadWaiting, at
    // most RanksListed) and pauses two seconds; nothing when nobody waits.
    void drawRanks(const ResultSet &waiting);

    // The DAVRO Id. of the last allotment whose notice check ran, and of the next
    // candidate for whom the ranks list was drawn.
    QString lastAllottedId;
    QString lastNextId;

private:
    void showPhoto(ImageBox *box, const QString &examRegNo, const QString &photoPath);
    void checkSurrender(const QString &examRegNo);

    BoardControls &m_c;
    BoardClock &m_clock;
    Design m_design;
};
