#pragma once
#include "desk/PendingList.h"

// "Registration . . .": the candidates of a typed rank range still to register, in rank
// order, flagged ones in yellow. "Register" hands a row's candidate to the registration
// desk together with the scheduled range read when the window loaded.
class FrmRegisterList : public PendingList {
    Q_OBJECT
public:
    explicit FrmRegisterList(QWidget *parent = nullptr);

    // Each activation (a return from the desk included) puts the focus on the to-rank
    // box and rebuilds the list when the range spans at most MaxAutoRange ranks.
    void activated() override;

    static constexpr int MaxAutoRange = 2000;
    static constexpr int RegisterCol = FirstButtonCol;

    // The scheduled range of the control row, as read at load.
    QString scheduledFromRank() const { return m_schedFrom; }
    QString scheduledToRank() const { return m_schedTo; }

protected:
    bool checkBeforeQuery() override;
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void decorateRow(int row, const ResultSet &record) override;
    void afterEmpty() override;
    void afterFill() override;
    void buttonPressed(int col, int row) override;

private:
    void readScheduledRange();

    QString m_schedFrom, m_schedTo;
};
