/*
 * Derives the unopened board from the Display-2 design: wider grid and name column, no ranks list,
 * and photo errors raised.
 */
#include "boards/FrmDisplay.h"

namespace {

ProgramBoard::Design unopened(ProgramBoard::Design d)
{
    d.gridWidth = 20000;
    d.nameBase = 18000;
    d.panel.ranks = false;
    d.panel.photoErrors = true;
    return d;
}

} // namespace

FrmDisplay::FrmDisplay() : FrmDisplay1(unopened(Display2Design())) {}
