#pragma once
#include <QList>

namespace wp {

class Table;

// The column widths a table is written with, within `roomPt` (the space between the
// margins). Columns that fit keep the widths set. Columns wider together than the
// room are narrowed in proportion, and a column too narrow for its longest word (a
// figure, a heading) is widened to it, the others giving up the difference in
// proportion, so that no word breaks inside itself. Only when the longest words
// together need more than the room are the columns shared in proportion to them.
QList<double> fittedColumnWidths(const Table &table, double roomPt);

// The width a column needs so that its longest word stands on one line: that word,
// the cell's clear room at either side and a little to spare.
double columnNeedPt(const Table &table, int column);

} // namespace wp
