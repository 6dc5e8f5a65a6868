#pragma once
#include "desk/PendingList.h"

// "Fee Payment Pending . . .": the candidates of this centre, counselling type and
// course who hold an allotted seat and have not paid, in rank order. "Pay Now" hands
// a candidate to the fee desk. Every activation lists them all again and makes the
// first "Pay Now" button the active cell.
class FrmPaymentList : public PendingList {
    Q_OBJECT
public:
    explicit FrmPaymentList(QWidget *parent = nullptr);

    void activated() override;

    static constexpr int SelectCol = FirstButtonCol;

protected:
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void buttonPressed(int col, int row) override;
};
