/*
 * Fills the combo boxes shared by the allotment desk and the seat search: the programs from a
 * result set, each with its code as item data, and a fixed, hidden shift list.
 */
#include "allotment/ProgramBoxes.h"
#include "common/ResultSet.h"
#include <QComboBox>

void FillProgramBox(QComboBox *box, ResultSet &programs)
{
    box->clear();
    for (programs.moveFirst(); !programs.eof(); programs.moveNext())
        box->addItem(programs.raw("fsubname") + QString(100, QLatin1Char(' ')) + programs.raw("fsubcode"),
                     programs.text("fsubcode"));
    box->setCurrentIndex(-1);
}

void FillShiftBox(QComboBox *box)
{
    box->clear();
    box->addItems({QStringLiteral("1st Shift"), QStringLiteral("2nd Shift")});
    box->setCurrentIndex(0);
    box->hide();
}
