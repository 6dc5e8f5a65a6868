#pragma once
#include "shell/FrmSignUp.h"
#include "common/ResultSet.h"
#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class MdiMainMenu;

// Small seams of the start-up for tests: how the connection is made and the PC's date.
struct StartUpSeams {
    std::function<void()> connect;   // empty: EstablishDbConnection()
    std::function<QDate()> today;    // empty: QDate::currentDate()
};
StartUpSeams &startUpSeams();

// The start-up window. On its first activation it runs the start-up sequence: the
// connection, the control row, the centre and counter, the main window (loaded, not
// shown), the counselling type, the date check, the status bar, then the sign-in.
// Every failure shows its message and ends the program.
class FrmFlash : public QWidget {
    Q_OBJECT
public:
    explicit FrmFlash(QWidget *parent = nullptr);
    ~FrmFlash() override;

    // The start-up sequence (runs once by itself when the window is first shown).
    void StartUpChain();

    // The sign-in window enables the OK and System Info buttons when it is activated.
    void enableButtons();

    MdiMainMenu *mainWindow() const { return m_main.get(); }
    FrmSignUp *signUp() const { return m_signUp; }

    QLabel *Label1, *Labelwait, *LABELNAME, *lblbranch, *lblVer;
    QPushButton *cmdok, *cmdSysInfo;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Flow { Next, Stop };
    bool runStep(const std::function<Flow()> &step);

    Flow connectDb();
    void noteMissingIndexes();
    Flow readControlRow();
    Flow checkControlRow();
    Flow identifyCentre();
    Flow loadMainWindow();
    Flow showCentre();
    Flow readCounselling();
    Flow checkDate();
    Flow fillStatusBar();
    Flow showSignUp();

    const ResultSet &control() const;
    MdiMainMenu &main() const;

    bool m_started = false;
    std::optional<ResultSet> m_control;
    std::unique_ptr<MdiMainMenu> m_main;
    QPointer<FrmSignUp> m_signUp;
};
