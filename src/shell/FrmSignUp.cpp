/*
 * Runs the sign-in window that the start-up shows before the main window. The constructor lays out
 * the name and password boxes and sends OK, and Enter in the password box, to signIn. signIn
 * checks that both boxes are filled, encodes the typed password, looks for a masuser row with that
 * name and encoded password, and hands a match to completeSignIn. m_signedIn is the state shared
 * with closeEvent: it is set just before the window closes itself, so only that close lets the run
 * go on. Any other close of this window ends the program.
 */
#include "shell/FrmSignUp.h"
#include "shell/EncodePassword.h"
#include "shell/FrmFlash.h"
#include "shell/MdiMainMenu.h"
#include "shell/Permissions.h"
#include "shell/RoundedOutline.h"
#include "shell/StartUpErrors.h"
#include "shell/UserComputerMap.h"
#include "common/ClientId.h"
#include "common/ErrorBoxes.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/Terminator.h"
#include "common/WindowConventions.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Frameless top-level window, so SetRoundedOutline gives it its shape and nothing the window
// system draws frames it.
FrmSignUp::FrmSignUp(MdiMainMenu *main, FrmFlash *flash, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_main(main), m_flash(flash)
{
    setObjectName(QStringLiteral("FrmSignUp"));
    setWindowTitle(QStringLiteral("Sign Up . . . "));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x24, 0x4A, 0x7C));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    QFont calibri(QStringLiteral("Calibri"));
    calibri.setPointSize(11);
    setFont(calibri);

    auto *Label1 = new QLabel(QStringLiteral("Login . . ."), this);
    QFont heading = calibri;
    heading.setBold(true);
    heading.setPointSize(14);
    Label1->setFont(heading);
    auto *Label2 = new QLabel(QStringLiteral("User"), this);
    auto *Label3 = new QLabel(QStringLiteral("Password"), this);
    txtuser = new QLineEdit(this);
    txtuser->setObjectName(QStringLiteral("txtuser"));
    // Ten characters is the limit on the user name typed here.
    txtuser->setMaxLength(10);
    Txtpass = new QLineEdit(this);
    Txtpass->setObjectName(QStringLiteral("Txtpass"));
    Txtpass->setEchoMode(QLineEdit::Password);
    Txtpass->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(22, 14, 22, 18);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtuser, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Txtpass, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setTabOrder(txtuser, Txtpass);
    setTabOrder(Txtpass, cmdok);
    setTabOrder(cmdok, cmdcancel);

    // Both boxes get capitals as typed, so a password is always compared in its upper-case form.
    UpperCaseTyping(txtuser);
    UpperCaseTyping(Txtpass);
    // Enter in the user box goes to the password box; the up arrow comes back.
    EnterUpNavigation({txtuser, Txtpass});
    // Enter in the password box and the OK button take the same path, so validation and the
    // database check run once either way.
    connect(Txtpass, &QLineEdit::returnPressed, this, &FrmSignUp::signIn);
    connect(cmdok, &QPushButton::clicked, this, &FrmSignUp::signIn);
    connect(cmdcancel, &QPushButton::clicked, this, &FrmSignUp::cancel);

    setFixedSize(TwipsToPixels(4530, this), TwipsToPixels(2910, this));
    // Just below the middle of the screen, not centred.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The window's top-left corner goes to the screen's horizontal middle, and 500 twips below
        // its vertical middle.
        move(s.x() + s.width() / 2, s.y() + s.height() / 2 + TwipsToPixels(500, this));
    }
    // Done again on every resize, so the outline keeps up with the window's size.
    SetRoundedOutline(this);
}

void FrmSignUp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    SetRoundedOutline(this);
}

void FrmSignUp::closeEvent(QCloseEvent *event)
{
    // The base handler runs first and the close goes ahead; this override only decides whether the
    // whole run ends with it.
    QWidget::closeEvent(event);
    // Closed by the window system before a successful sign-in: nothing could go on
    // (the start-up waits on this window), so the run ends as with Cancel.
    if (!m_signedIn)
        Terminator::endProgram();
}

void FrmSignUp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The start-up window's buttons are enabled each time this window shows or becomes active;
    // m_flash may be null or already destroyed (QPointer), hence the check.
    if (m_flash)
        m_flash->enableButtons();
    // Focus starts on the user name each time the window is shown.
    txtuser->setFocus();
}

void FrmSignUp::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_flash)
        m_flash->enableButtons();
}

bool FrmSignUp::Validate_data()
{
    if (txtuser->text().isEmpty()) {
        Msg::info(QStringLiteral("Enter User name"));
        txtuser->setFocus();
        return false;
    }
    // A password of only blanks is refused as missing, while the user name check takes blanks as
    // filled.
    if (TrimBlanks(Txtpass->text()).isEmpty()) {
        Msg::info(QStringLiteral("Enter Password"));
        Txtpass->setFocus();
        return false;
    }
    return true;
}

void FrmSignUp::cancel()
{
    // Cancel always ends the run, after a critical message box.
    Msg::show(QStringLiteral("Application Terminated"), Msg::Icon::Critical, QStringLiteral("Message"));
    Terminator::endProgram();
}

void FrmSignUp::signIn()
{
    // Validation and encoding problems only return, leaving the window open for another try; an
    // exception from any step, including the database query or completeSignIn, ends the program
    // after the error box.
    try {
        if (!Validate_data())
            return;
        const EncodedPassword encoded = Encode_Password(Txtpass->text());
        if (!encoded.ok) {
            Msg::warn(PasswordRefusedText(encoded));
            Txtpass->setFocus();
            return;
        }
        if (!passwordMatches(encoded.text)) {
            Msg::show(QStringLiteral("Invalid Password"), Msg::Icon::Information, QStringLiteral("Caution"));
            // A wrong password clears only the password box; the user name stays for the next try.
            Txtpass->clear();
            Txtpass->setFocus();
            return;
        }
        completeSignIn();
    } catch (const std::exception &e) {
        StandardErrorBox(ErrorInfoOf(e));
        Terminator::endProgram();
    }
}

bool FrmSignUp::passwordMatches(const QString &encoded)
{
    // Name and password go in as typed (bound), so quotes and backslashes are plain
    // characters; the encoded text is sent in capitals and compared without regard to case.
    const ResultSet user = Db().query(
        QStringLiteral("select * from masuser where fusername = ? and fpasswd = ?"),
        {txtuser->text(), Capitals(encoded)});
    // Any matching row counts as a match; the row's content is not read.
    return !user.isEmpty();
}

// Order matters here. The start-up window is closed before the permission step. m_signedIn is set
// before close(), so closeEvent sees a successful sign-in and does not end the run.
void FrmSignUp::completeSignIn()
{
    Run().LoginUser = txtuser->text();
    // The login name goes into status bar panel 4 (1-based, see MdiMainMenu::setPanelText).
    if (m_main)
        m_main->setPanelText(4, Run().LoginUser);
    if (m_flash)
        m_flash->close();
    // A destroyed main window is reported as an exception, which signIn catches, shows and answers
    // by ending the program.
    if (!m_main)
        throw RunError({91, QStringLiteral("Object variable or With block variable not set")});
    // On false, m_signedIn stays unset and this window stays open, so a later close of it still
    // ends the run.
    if (!Apply_Permissions(*m_main))
        return;
    m_signedIn = true;
    close();
    m_main->showMaximized();
    // The client id and the user-to-computer check come only after the main window is shown.
    Run().ClientId = Get_Client_Id();
    CheckUserComputerMap();
}
