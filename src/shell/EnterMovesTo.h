#pragma once
class QWidget;

// Enter in `from` puts the focus on `to` (a last hop that has no way back by the up arrow).
// When `to` is a push button, Enter on it then presses it.
void EnterMovesTo(QWidget *from, QWidget *to);
