#pragma once
#include "cancellation/ShownSeat.h"
#include "candidate/CandidateKey.h"
#include "common/MdiChild.h"
#include <QWidget>
#include <optional>

class ImageBox;
class LostFocusGuard;
class MaskedDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ResultSet;

// "Surrender / Cancel Seats . . .": the administrator closes the registration of a
// verified candidate of this centre in the current counselling type and course. A seat
// holder has his seat cancelled and returned to the seat matrix; a candidate without a
// seat surrenders. Either way his live row is closed with the typed reason and he is
// suspended; then the desk offers the matching form. Update acts only on the
// candidate of the last successful lookup, as it was shown.
class FrmCancel : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmCancel(QWidget *parent = nullptr);

    // Focus to the application-number box; nothing is cleared or looked up.
    void activated() override;
    // The candidate lookup on leaving text(0) (index 0) or text(1) (index 1).
    void lookup(int index);
    void update();   // cmd(0)
    void cancel();   // cmd(1)

    // The forms of the candidate in the key boxes, "preview" or "print".
    void Gen_Report_Data_Cancel(const QString &lprev);
    void Gen_Report_Data_Surrendar(const QString &lprev);

    // Controls, by their index on the form (unused indexes are null).
    QLineEdit *text[12] = {};           // 0 app. no., 1 DAVRO Id., 2-4 names, 7 category, 8 rank, 11 program
    QPlainTextEdit *text5 = nullptr;    // the reason
    MaskedDateEdit *mskdt0 = nullptr;   // date of birth
    QLabel *lblfinal[ShownSeat::LineCount] = {};
    QPushButton *cmd[2] = {};           // Update, Cancel
    ImageBox *imgstph = nullptr;

    // What the last successful lookup found; none before one, after a failed one, an
    // edit of a key box, a refusal or a clearing.
    struct Found {
        CandidateKey key;
        QString studentCollege;
        ShownSeat seat;
    };
    const std::optional<Found> &found() const { return m_found; }

private:
    QWidget *buildBoxes(QWidget *parent);
    QWidget *buildSeatLines(QWidget *parent);
    QWidget *buildButtons(QWidget *parent);
    void setKeys();

    void fill(const ResultSet &rs);
    void showSeat(const ShownSeat &seat);
    void clearWindow();
    void generateForm(bool cancellation, const QString &lprev, const CandidateKey &key);

    LostFocusGuard *m_guard = nullptr;
    bool m_busy = false;   // the window's own focus moves run no lookup
    std::optional<Found> m_found;
};
