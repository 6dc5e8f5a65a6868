#pragma once
#include "desk/PendingList.h"

class QComboBox;

// "Admission List . . .": the fee-paid candidates of a rank range, at every centre and
// in every counselling type, still waiting for their provisional admission letter
// ("Pending") or already issued one ("Issued"). Each activation puts back the
// scheduled range and "Pending" and lists anew. A row's "Adm. Order" prints that
// candidate's letter and then, on Yes, his verification acknowledgement; the list
// itself is not rebuilt afterwards.
class FrmAdmList : public PendingList {
    Q_OBJECT
public:
    explicit FrmAdmList(QWidget *parent = nullptr);

    void activated() override;

    // The letter (Gen_Report_Data) and the acknowledgement reprint
    // (Gen_Report_Data_Ver) of the candidate in AdmissionRowKey.
    void Gen_Report_Data(const QString &lprev);
    void Gen_Report_Data_Ver(const QString &lprev);

    // The pressed row's "DAVRO Id.,App. no.", as shown.
    const QString &AdmissionRowKey() const { return m_rowKey; }

    static constexpr int SelectCol = FirstButtonCol;

    QComboBox *CMB0;   // "Pending" / "Issued"

protected:
    PendingQuery listQuery(const QString &fromRank, const QString &toRank) const override;
    void afterEmpty() override;
    void buttonPressed(int col, int row) override;
    void commandClicked() override { buildList(); }

private:
    QString m_rowKey;
    bool m_producing = false;   // a row's documents are being produced
};
