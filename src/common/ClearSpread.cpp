#include "common/ClearSpread.h"
#include "platform/grid/SpreadGrid.h"

void Clear_Spread(SpreadGrid *grid)
{
    // The whole sheet as one block, its text cleared.
    grid->clearText(SpreadGrid::All, SpreadGrid::All, SpreadGrid::All, SpreadGrid::All);
    grid->setMaxRows(1);
    QFont font = grid->font();
    font.setBold(true);
    grid->setFont(font);
}
