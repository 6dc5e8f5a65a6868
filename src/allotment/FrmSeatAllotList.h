#pragma once
#include "desk/PendingList.h"

// "Seat Allotment Pending . . .": the verified candidates of this centre, counselling
// type and course who have no seat yet, in rank order (held ones for "ADMIN" only).
// "Hold" / "Reset" puts a candidate on hold or takes him off ("ADMIN" only); "Allot
// Seat" hands him to the allotment desk. Every activation lists the whole range again.
class FrmSeatAllotList : public PendingList {
    Q_OBJECT
public:
    explicit FrmSeatAllotList(QWidget *parent = nullptr);

    void activated() override;

    static constexpr int HoldCol = FirstButtonCol;
    static constexpr int SelectCol = FirstButtonCol + 1;

protected:
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void decorateRow(int row, const ResultSet &record) override;
    void afterEmpty() override;
    void buttonPressed(int col, int row) override;
};
