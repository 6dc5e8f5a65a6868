#pragma once
#include "allotment/AllotQueries.h"
#include "candidate/CandidateKey.h"
#include "common/MdiChild.h"
#include <QWidget>

class FlexGrid;
class ImageBox;
class LostFocusGuard;
class MaskedDateEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultSet;

// "Allot Seats . . .": a verified candidate of this centre is called up, chooses a
// program, waits in the merit queue (FrmWait) until he heads it across all centres,
// then chooses a seat from the seat-matrix grid, confirms it and is allotted. The
// allotment pending list hands a candidate over through the tag ("<DAVRO Id.>,<app. no.>").
class FrmSeatAllot : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmSeatAllot(QWidget *parent = nullptr);
    ~FrmSeatAllot() override;

    void activated() override;
    // The designed client area, 14700 x 8790 twips: the main window's work area sizes
    // its child windows by their size hint.
    QSize sizeHint() const override { return {980, 586}; }
    // The candidate lookup on leaving text(0) (index 0) or text(1) (index 1).
    void lookup(int index);
    // Leaving "College like": the merit-queue wait, then the seat grid.
    void startWait();

    // The grid's mouse events and the panel's buttons.
    void gridClicked(int row, int col);
    void gridDoubleClicked(int row, int col);
    void allot();         // cmd(0)
    void cancelChoice();  // cmd(1)

    // The candidate the lookup found (empty key: none), and the one the merit queue
    // let through to the grid (frozen when the wait began).
    struct Candidate {
        CandidateKey key;
        QString rank;
        QString course;
        QString category;
        bool scholarship = false;
    };
    const Candidate &shown() const { return m_shown; }
    const Candidate &released() const { return m_released; }

    // Controls, by their index on the form (unused indexes are null).
    QLineEdit *text[12] = {};
    MaskedDateEdit *mskdt0 = nullptr;   // date of birth
    QComboBox *cmb[2] = {};             // 0 programs, 1 shift (hidden)
    QCheckBox *chk[2] = {};             // 0 Staff Category, 1 Scholarship
    ImageBox *imgstph = nullptr;
    QLabel *lbreg10 = nullptr;          // the earlier-seat line
    FlexGrid *MSF = nullptr;
    QFrame *Frame3 = nullptr;           // the confirmation panel
    QLabel *lblfinal[6] = {};
    QPushButton *cmd[2] = {};           // &Allot, &Cancel

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildDetails(QWidget *parent);
    QWidget *buildChoiceStrip(QWidget *parent);
    void buildPanel(QWidget *parent);
    void setTabChain();
    void setKeys();

    void runLookup(const CandidateKey &typed);
    void fillCandidate(const ResultSet &rs);
    void showEarlierSeat(const ResultSet &rs);
    bool fillPrograms(const QString &course);
    void refuse(const QString &message);
    bool buildGrid();
    void closePanel();
    void openPanel();
    void clearChoice();
    void clearForNextCandidate();

    LostFocusGuard *m_guard = nullptr;
    bool m_busy = false;          // the window's own focus moves run no lookup
    Candidate m_shown;
    Candidate m_released;
    QString m_gridProgram;        // the program and shift the grid shows
    QString m_gridShift;
    SeatCell m_choice;            // the seat on the open panel
};
