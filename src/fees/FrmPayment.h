#pragma once
#include "common/MdiChild.h"
#include <QWidget>

class FeeInstrumentGrid;
class ImageBox;
class LostFocusGuard;
class MaskedDateEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class ResultSet;
class SpreadGrid;

// The fee desk: an allotted candidate of the installation's course, found by
// application number or DAVRO Id. whatever his centre or counselling type, with his
// allotted college, the payable amount and his instruments; the fee is taken under a
// new receipt number, and ADMIN may take it again or delete a receipt. The fee pending
// list hands a candidate over through the window's tag ("<DAVRO Id.>,<application
// no.>"); the next activation looks him up and empties the tag.
class FrmPayment : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmPayment(QWidget *parent = nullptr);

    void activated() override;
    // The candidate lookup, run when the focus leaves the DAVRO Id. box forward.
    void lookup();

    void submit();          // cmd(0)
    void clear();           // cmd(1)
    void view();            // cmd(2)
    void deleteReceipt();   // cmd(3), ADMIN only
    // The fee receipt of the candidate in the key boxes: "preview" shows it, "print"
    // prints it; both save it.
    void Gen_Report_Data(const QString &lprev);

    // Controls, by their index on the form (text[7] does not exist).
    QLineEdit *text[13] = {};
    MaskedDateEdit *mskdt0 = nullptr;   // date of birth
    QComboBox *cmb0 = nullptr;          // category
    ImageBox *imgstph = nullptr;
    SpreadGrid *spread = nullptr;
    QPushButton *cmd[4] = {};           // Submit, Clear, View, Delete
    FeeInstrumentGrid *instruments = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildParticulars(QWidget *parent);
    QWidget *buildGrid(QWidget *parent);
    QWidget *buildStrip(QWidget *parent);
    void setTabChainAndKeys();

    bool readCategories();
    void showCandidate(const ResultSet &candidate, ResultSet &fees);
    void selectCategory(const QString &code);
    void clearForNextCandidate();
    void closeWindow();

    LostFocusGuard *m_guard = nullptr;
    bool m_busy = false;   // the desk's own focus moves run no lookup
};
