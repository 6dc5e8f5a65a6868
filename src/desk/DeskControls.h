#pragma once
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The controls every desk window is built of, named as the windows name them.

// Text box "text(index)" on light yellow; at most `maxLength` characters can be typed
// (0: no limit), while a value the program sets is kept whole.
QLineEdit *DeskTextBox(QWidget *parent, int index, int maxLength);
// At most `max` characters can be typed or pasted into a multi-line box (0: no
// limit); what goes past the limit is cut off where it was put in.
void LimitTypedLength(QPlainTextEdit *box, int max);
// A caption of the label array "lbreg".
QLabel *DeskCaption(QWidget *parent, const QString &text);
// Command button "cmd(index)" in light orange.
QPushButton *DeskButton(QWidget *parent, int index, const QString &caption);
