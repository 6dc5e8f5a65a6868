#pragma once
#include "common/MdiChild.h"
#include <QString>
#include <QWidget>

class ImageBox;
class InstrumentGrid;
class LostFocusGuard;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ResultSet;
class SpreadGrid;

// The registration desk: finds a candidate of the installation's course inside the
// scheduled rank range by application number or DAVRO Id., shows his particulars,
// photo, status and stored instruments, takes his DD, cheque and UPI instruments and
// registers, flags or (ADMIN) resets him.
//
// The registration pending list hands a candidate over through the window's tag:
// "DAVRO Id.,application number,from-rank,to-rank". The activation that finds the tag
// looks him up and empties it, so switching away and back keeps what is on the desk.
class FrmRegister : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmRegister(QWidget *parent = nullptr);

    void activated() override;

    // The candidate lookup of the id box `index` (0 application number, 1 DAVRO Id.),
    // run when the focus leaves it forward, and directly by the activation and Enter.
    void lookup(int index);

    // The four buttons: 0 Register, 1 Clear, 2 View, 3 Reset.
    void cmd_Click(int index);
    void registerCandidate();
    void clearWindow();
    void viewForm();
    void resetRegistration();

    // Controls by their index; text[3] and lbreg[10] do not exist.
    QLineEdit *text[14] = {};
    QLabel *lbreg[14] = {};
    QPlainTextEdit *lbstatus = nullptr;
    ImageBox *imgstph = nullptr;
    SpreadGrid *spread = nullptr;
    QCheckBox *chk[1] = {};
    QPushButton *cmd[4] = {};
    QFrame *frame[2] = {};
    QFrame *Frame1 = nullptr, *Frame2 = nullptr;
    InstrumentGrid *instruments = nullptr;

    // The scheduled rank range: from the control row at load, from each hand-off.
    QString FromRank, ToRank;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTabOrderAndKeys();
    void fitGridToItsColumns();
    void loadRange();
    void showCandidate(ResultSet &candidate, ResultSet &fees);
    void setStatus(const QString &status);
    void closeWindow();

    LostFocusGuard *m_guard = nullptr;
    bool m_busy = false;   // the desk itself moves the focus: no lookup on the way
};
