#pragma once
#include "common/MdiChild.h"
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The password change: the signed-in user types his old password and the new one
// twice; the new one is stored encoded on his own masuser row.
class FrmPasswd : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmPasswd(QWidget *parent = nullptr);

    void activated() override;   // centres itself in the main window
    void clearscr();             // empties the three boxes
    void changePassword();       // OK

    QLineEdit *text[3];
    QPushButton *cmdok, *cmdcancel;
    QLabel *hint;                // status bar panel 1

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
