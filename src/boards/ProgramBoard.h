#pragma once
#include "boards/SeatBoardWindow.h"

// The programwise seat-availability board: page by page, for each program and shift
// of the course, the seats left in every college, reservation and category.
class ProgramBoard : public SeatBoardWindow {
    Q_OBJECT
public:
    // One pass over all programs and shifts; the last page stays on the screen. False
    // once the board has been closed; an error ends the pass (shown once until a pass
    // succeeds again).
    bool Display_Seats();

    // Sizes in twips inside Frame(0).
    struct Design {
        int frameWidth = 18075;
        int gridWidth = 15000;          // lblheader and MSF
        int nameBase = 13000;           // the college-name column: nameBase - 700 per category
        int photoNextWidth = 1600;
        int photoLastLeft = 16410, photoLastWidth = 1635;
        int nextLeft = 1620, nextWidth = 7410;
        int lastLeft = 9000, lastWidth = 7425;
        int marqueeLeft = 1620, marqueeWidth = 14805;
        double linePoints = 12;
        QString lineFamily = QStringLiteral("Arial Narrow");
        BoardLook look;
        LivePanel::Design panel;
    };

protected:
    explicit ProgramBoard(const Design &design);

    void resizeEvent(QResizeEvent *e) override;

private:
    void passBody();
    Design m_design;
};
