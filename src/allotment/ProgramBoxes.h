#pragma once

class QComboBox;
class ResultSet;

// The program and shift lists of the allotment desk and the seat search.

// One item per program: its name, 100 blanks and its code (out of sight); the code is
// also the item's data, so codes of any width read back whole. Nothing selected.
void FillProgramBox(QComboBox *box, ResultSet &programs);

// "1st Shift" and "2nd Shift", the first chosen, the list hidden: every seat grid is
// of the first shift.
void FillShiftBox(QComboBox *box);
