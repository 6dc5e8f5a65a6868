#pragma once
#include <QColor>
#include <QRect>

class FlexGrid;
class ImageBox;
class Marquee;
class QFrame;
class QLabel;
class QTextEdit;
class QWidget;

// The controls of a seat-availability board, made on its panel Frame(0): the page
// heading and grid, the ranks list with its caption, the announcement box, the live
// panel's lines and photos, the marquee and the surrendered-seat notice. Each board
// places them; sizes below are in twips.
struct BoardControls {
    QWidget *frame = nullptr;        // Frame(0)
    QLabel *lblheader = nullptr;
    QLabel *lblheader1 = nullptr;    // "Next"
    FlexGrid *MSF = nullptr;         // the seat page
    FlexGrid *MSF1 = nullptr;        // the ranks list
    QTextEdit *txtflash = nullptr;   // the announcement, over the grid
    ImageBox *imgstph = nullptr;     // last allotted candidate
    ImageBox *imgstphnext = nullptr; // next candidate
    QLabel *txtallot[7] = {};        // 0-2 last allotment, 4-6 next candidate (3 unused)
    Marquee *marquee = nullptr;
    QFrame *notice = nullptr;        // Frame(1)
    QLabel *Text1 = nullptr;
    QLabel *lbrelease = nullptr;

    // Makes every control on `board`, looks included; all hidden controls stay hidden.
    static BoardControls create(QWidget *board, bool withNotice, const QColor &ranksColour);
};

// A board grid: no scroll bars, rows as low as the layout says.
void FitBoardGrid(FlexGrid *grid);

// Places a widget at a twips rectangle inside its parent.
void PlaceTwips(QWidget *w, int left, int top, int width, int height);

// The board window's light grey.
inline const QColor BoardGrey(224, 224, 224);
// Behind the white captions of the ranks list (the classic desktop colour).
inline const QColor DesktopBlue(58, 110, 165);
