#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class FrmFlash;
class MdiMainMenu;

// The sign-in window, shown modally by the start-up. A right name and password set
// LoginUser, close the start-up window, apply the menu permissions, close this window,
// show the main window and check the user-to-computer map. A wrong password keeps the
// window open; Cancel and every failure after the password check end the program.
class FrmSignUp : public QWidget {
    Q_OBJECT
public:
    FrmSignUp(MdiMainMenu *main, FrmFlash *flash, QWidget *parent = nullptr);

    // Both boxes filled (a user name of blanks counts as filled); otherwise the
    // message, the focus on the empty box and false.
    bool Validate_data();

    void signIn();   // OK
    void cancel();   // Cancel

    QLineEdit *txtuser, *Txtpass;
    QPushButton *cmdok, *cmdcancel;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool passwordMatches(const QString &encoded);
    void completeSignIn();

    QPointer<MdiMainMenu> m_main;
    QPointer<FrmFlash> m_flash;
    bool m_signedIn = false;
};
