#pragma once
#include "platform/document/DocumentFormat.h"
#include <QString>

namespace wp {

// The width in points of one line of text set in a format, from the font's own
// advances. A font the computer lacks is measured in the face that stands in for it
// (Carlito for Calibri), as the word processor lays it out. Without a window system
// (no font to ask) a generous estimate of 0.65 em a character is given instead.
double textWidthPt(const QString &text, const CharFormat &format);

} // namespace wp
