#pragma once
#include "common/DbConnection.h"
#include "desk/PendingListDesign.h"
#include "common/MdiChild.h"
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadGrid;

// A member's list query: SQL with "?" markers and the values bound to them.
struct PendingQuery {
    QString sql;
    DbParams params;
};

// The pending-list window that every list of candidates waiting for a step is built
// on: a rank frame on top (from-rank and to-rank boxes, or a command button), below it
// the grid with the candidate key, names and rank in columns 1 to 6 and the member's
// button columns from 7 on. A member derives from it, passes its design choices to the
// constructor and overrides the variation points below:
//
//   class FrmPaymentList : public PendingList {
//   public:
//       FrmPaymentList() : PendingList(design()) {}   // kind, caption, "&Refresh", buttons
//       void activated() override { refresh(); focusFirstRow(7); }
//   protected:
//       PendingQuery listQuery(const QString &from, const QString &to) const override;
//       void buttonPressed(int, int row) override
//       { PendingListHandOff(spread, row, QStringLiteral("frmpayment")); }
//   };
class PendingList : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // Grid columns every member shares.
    enum Column {
        ColExamRegNo = 1,   // "DAVRO Id."
        ColAppNo = 2,       // "App. no."
        ColName = 3,
        ColMotherName = 4,
        ColFatherName = 5,
        ColRank = 6,
        FirstButtonCol = 7,
    };

    explicit PendingList(PendingListDesign design, QWidget *parent = nullptr);
    ~PendingList() override;

    const PendingListDesign &design() const { return m_design; }

    // The list builder. The focus leaving the to-rank box forward runs it (under
    // LostFocusGuard); activation, Enter and the command button call it directly.
    // Both bounds are rewritten as "00000" texts first; then the member's checks, its
    // query and the fill of rows 1 to n, or the empty-result behaviour.
    void buildList();
    // "&Refresh": the whole rank range, "0" to "999999", then the builder.
    void refresh();
    // The focus on the grid with (col, row 1) the active cell.
    void focusFirstRow(int col);

    QSize sizeHint() const override;

    // The controls under their design names.
    QFrame *frame[2];             // frame(0): the grid's; frame(1): the rank range's
    QLabel *lbreg;                // "Rank Range"
    QLabel *dash;                 // "-"
    QLineEdit *text[2];           // from-rank, to-rank
    QPushButton *cmd0 = nullptr;  // the member's command button, when it has one
    SpreadGrid *spread;

protected:
    // --- the member's variation points ------------------------------------------
    // After the bounds are formatted, before the query; false ends the build and
    // leaves the grid as it is.
    virtual bool checkBeforeQuery() { return true; }
    // The query for the formatted bounds. It reads app_no, fexamregno, fname, fmotname,
    // ffatname and frank (plus what decorateRow needs), ordered by frank.
    virtual PendingQuery listQuery(const QString &fromRank, const QString &toRank) const = 0;
    // Grid row `row` has just been filled from the current record of `record`.
    virtual void decorateRow(int row, const ResultSet &record) {}
    // After the empty-result behaviour of the design.
    virtual void afterEmpty() {}
    // After rows were filled (the closing step).
    virtual void afterFill() {}
    // A button cell of the grid was pressed (column 7 on).
    virtual void buttonPressed(int col, int row) = 0;
    // The command button was pressed; "&Refresh" by default.
    virtual void commandClicked() { refresh(); }

    // Enter on a button cell presses it, as Space does.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Enter in `box` runs the builder.
    void enterBuildsList(QLineEdit *box);

    // The rank frame's row of controls, for a member that adds controls of its own
    // (it also switches Esc on for them: EscCloses(this, {control})).
    QHBoxLayout *rankFrameLayout() const { return m_rankRow; }

private:
    void fillRows(ResultSet &rs);

    PendingListDesign m_design;
    QHBoxLayout *m_rankRow;
    bool m_building = false;
};
