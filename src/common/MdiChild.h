#pragma once

// A window that lives in the main window's work area. The main window calls
// activated() each time the window's sub-window becomes the active one, and again
// when the menu (or another window) shows it while it is already active. A message
// box closing or the program regaining the focus does not count.
//
//   class FrmRegister : public QWidget, public MdiChild {
//       void activated() override;   // the activation handler
//   };
class MdiChild {
public:
    virtual ~MdiChild() = default;
    virtual void activated() = 0;
};
