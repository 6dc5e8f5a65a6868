#pragma once
#include "desk/PendingList.h"

// "Reset Suspend . . .": the suspended candidates of this centre and course whose
// closed, verified registration rank lies in the range, whatever its counselling type;
// "Reset" lifts one candidate's suspension (student.fsuspend only) and lists the same
// range again. Every activation lists the whole rank range.
class FrmReset : public PendingList {
    Q_OBJECT
public:
    explicit FrmReset(QWidget *parent = nullptr);

    void activated() override;

    static constexpr int ResetCol = FirstButtonCol;

protected:
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void buttonPressed(int col, int row) override;
};
