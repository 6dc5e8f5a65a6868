#pragma once
#include "common/MdiChild.h"
#include <QList>
#include <QWidget>

class ImageBox;
class LostFocusGuard;
class MaskedDateEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultSet;
class SpreadGrid;

// The verification desk: a registered candidate of this centre is called up by his
// application number or DAVRO Id., his details are corrected, his documents ticked off
// against the document master and his verification recorded. The verification pending
// list hands a candidate over through the window's tag ("<DAVRO Id.>,<application no.>").
class FrmVerify : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmVerify(QWidget *parent = nullptr);

    // Fills the gender and category boxes and, with a candidate in the tag, looks him up.
    void activated() override;
    // The candidate lookup on leaving text(0) (index 0) or text(1) (index 1).
    void lookup(int index);

    void submit();   // cmd(0)
    void clear();    // cmd(1)
    void view();     // cmd(2)
    // The verification acknowledgement of the candidate in the key boxes: "print"
    // prints and saves it, anything else previews it.
    void Gen_Report_Data(const QString &lprev);

    // Controls, by their index on the form (unused indexes are null).
    QLineEdit *text[12] = {};
    MaskedDateEdit *mskdt0 = nullptr;   // date of birth
    QComboBox *cmb[2] = {};             // 0 category, 1 gender
    QCheckBox *chk[10] = {};            // 0 Staff Category, 1 Scholarship, 9 Verified
    QPushButton *cmd[3] = {};           // Submit, Clear, View
    SpreadGrid *spread = nullptr;       // document checklist
    QLabel *lbstatus = nullptr;
    ImageBox *imgstph = nullptr;

private:
    QWidget *buildBoxes(QWidget *parent);
    QWidget *buildChecklist(QWidget *parent);
    QWidget *buildSidePanel(QWidget *parent);
    void setTabChain();
    void setKeys();
    void onGridKey(int key);

    bool readCategories();
    void fillCandidate(const ResultSet &rs);
    void fillChecklist(ResultSet &rs);
    bool checkWindow();
    void saveVerification();
    void clearForNextCandidate();

    LostFocusGuard *m_guard = nullptr;
    bool m_busy = false;   // the window's own focus moves run no lookup
};
