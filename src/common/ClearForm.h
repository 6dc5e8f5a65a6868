#pragma once
class QWidget;

// Resets every input of a window: text and combo boxes emptied/unselected on light
// yellow, check boxes unticked, lists, trees and grids emptied, date masks reset,
// pictures removed. Labels, buttons, the caption and the window's tag stay.
void Clear_Form(QWidget *window);
