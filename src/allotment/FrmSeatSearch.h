#pragma once
#include <QWidget>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Search for Seats . . .": the seats still pending in one program of the installation's
// course, college by college, for GM and one chosen category, optionally for colleges
// matching a pattern. Read only; a modal window of its own, centred on the screen.
class FrmSeatSearch : public QWidget {
    Q_OBJECT
public:
    explicit FrmSeatSearch(QWidget *parent = nullptr);

    // Fills the program, shift and category boxes (each activation).
    void activated();
    void search();   // cmd(0)

    QComboBox *cmb[3] = {};       // 0 program, 1 shift (hidden), 2 category
    QLineEdit *text5 = nullptr;   // college filter
    QPushButton *cmd0 = nullptr;  // "&Search"
    FlexGrid *MSF = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillBoxes();
};
