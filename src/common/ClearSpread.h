#pragma once
class SpreadGrid;

// Empties a spreadsheet grid: every cell's text cleared, one row left, bold font.
// The columns and their cell types stay.
void Clear_Spread(SpreadGrid *grid);
