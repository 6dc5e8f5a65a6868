#pragma once
#include "boards/SeatTable.h"
#include <QFont>

class FlexGrid;

// Draws one page of a seat table into a board's grid. The grid keeps a header row and
// as many rows as the first page needs, so a shorter later page leaves rows empty.

// Programwise: "Code", "College name", "Res" and the category codes; the name column
// takes what the 700-twip columns leave of `nameBaseTwips` (13000 on the Display-1
// board, 15000 on the Display-2 board).
void ShowProgramPage(FlexGrid *grid, const SeatTable &table, PageRange page, int nameBaseTwips);

// College-wise: "Code", "Program" and the category headings; code and category
// columns a tenth of the grid's width each while the program column keeps at least
// three tenths, else the categories share six tenths.
void ShowCollegePage(FlexGrid *grid, const SeatTable &table, PageRange page, int gridWidthTwips);

// The grid's own face, bold (the header cells).
QFont BoldFace(const FlexGrid *grid);
