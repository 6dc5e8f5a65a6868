#pragma once
#include "desk/PendingList.h"

// "Document Verification . . .": the candidates registered at this centre in the
// current counselling type and course who still wait for verification, in rank order.
// "Hold" / "Reset" puts a candidate on hold or takes him off ("ADMIN" only); "Verify
// Now" hands him to the verification desk. Every activation lists the whole rank range
// again and makes the first "Verify Now" button the active cell.
class FrmVerifyList : public PendingList {
    Q_OBJECT
public:
    explicit FrmVerifyList(QWidget *parent = nullptr);

    void activated() override;

    static constexpr int HoldCol = FirstButtonCol;
    static constexpr int SelectCol = FirstButtonCol + 1;

protected:
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void decorateRow(int row, const ResultSet &record) override;
    void afterEmpty() override;
    void buttonPressed(int col, int row) override;
};
