#pragma once
class QWidget;

// Screen pixels per twip: the windows' sizes are given in twips (1/1440 inch).
int TwipsToPixels(int twips, const QWidget *w);

// Clips a window to a rounded rectangle of its own size with a 40 x 40 pixel corner ellipse.
void SetRoundedOutline(QWidget *window);
