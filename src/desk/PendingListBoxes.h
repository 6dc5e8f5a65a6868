#pragma once
#include <functional>

class QLineEdit;

// Typing rules of the pending lists' rank boxes.

// At most `max` typed (or pasted) characters. Unlike QLineEdit's maxLength the texts
// the program writes stay whole ("999999", a six-digit schedule).
void LimitTypedLength(QLineEdit *box, int max);

// Enter in the box runs `action`, whatever the box holds.
void OnEnter(QLineEdit *box, std::function<void()> action);

// The hourglass for the life of the object; the normal pointer on every way out.
struct WaitCursor {
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
