#pragma once
#include <QColor>
#include <QFont>

class QWidget;

// The look of the desks and lists (Windows &HBBGGRR colours converted to RGB).
namespace Look {
inline const QColor InputYellow{0xFF, 0xFF, 0xC0};   // &H00C0FFFF
inline const QColor DeskGreen{0x80, 0xFF, 0x80};     // &H0080FF80
inline const QColor FrameGreen{0xC0, 0xFF, 0xC0};    // &H00C0FFC0
inline const QColor FlagYellow{0xFF, 0xFF, 0x00};    // &H0000FFFF

// A colour written as a Windows &HBBGGRR value.
inline QColor fromBgr(unsigned int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Calibri bold 14.25 pt (a metric-compatible face stands in where Calibri is missing).
QFont deskFont();
// Light-green window, yellow inputs, the desk font.
void applyDeskLook(QWidget *window);
void setBackground(QWidget *w, const QColor &colour);
void setInputBackground(QWidget *w, const QColor &colour = InputYellow);
} // namespace Look
