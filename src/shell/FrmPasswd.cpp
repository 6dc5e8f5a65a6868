/*
 * A password-change window with boxes for the old password, the new one and its confirmation.
 * changePassword runs its checks in a fixed order and compares the encoded old password against
 * the signed-in user's masuser row. When every check passes, it stores the encoded new password,
 * then clears the boxes. eventFilter puts a hint for the focused box in the status bar.
 */
#include "shell/FrmPasswd.h"
#include "shell/EncodePassword.h"
#include "shell/EnterMovesTo.h"
#include "common/ErrorBoxes.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

FrmPasswd::FrmPasswd(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmpasswd"));
    setWindowTitle(QStringLiteral("Password Change . . ."));
    // A fixed dialog frame without a control box: Cancel closes it.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Look::setBackground(this, Look::DeskGreen);

    const char *labels[3] = {"Old Password", "New Password", "Confirm Password"};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromLatin1(labels[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        text[i] = new QLineEdit(this);
        // Boxes are named text(0) to text(2) by index, unlike their labels, which run from 1.
        text[i]->setObjectName(QStringLiteral("text(%1)").arg(i));
        text[i]->setMaxLength(15);
        text[i]->setEchoMode(QLineEdit::Password);
        text[i]->setStyleSheet(QStringLiteral("lineedit-password-character: 64"));
        // The window filters its boxes' focus events to change the status-bar hint.
        text[i]->installEventFilter(this);
        grid->addWidget(label, i, 0);
        grid->addWidget(text[i], i, 1);
    }
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    buttons->addStretch(1);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    hint = new QLabel(status);
    status->addWidget(hint, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(status);

    setTabOrder(text[0], text[1]);
    setTabOrder(text[1], text[2]);
    setTabOrder(text[2], cmdok);
    setTabOrder(cmdok, cmdcancel);
    EnterUpNavigation({text[0], text[1], text[2]});
    // Enter in the confirm box goes to OK, which EnterMovesTo makes auto-default, so a second
    // Enter presses it.
    EnterMovesTo(text[2], cmdok);

    connect(cmdok, &QPushButton::clicked, this, &FrmPasswd::changePassword);
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    // The window is fixed at its natural size, widened to at least 360 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

bool FrmPasswd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == text[0])
            hint->setText(QStringLiteral("Enter Old Password Max 10 characters"));
        else if (watched == text[1] || watched == text[2])
            hint->setText(QStringLiteral("Enter New Password Max 10 characters"));
    }
    // Always passes the event on, so the boxes still take the focus normally.
    return QWidget::eventFilter(watched, event);
}

void FrmPasswd::activated() { CentreInMainWindow(this); }

void FrmPasswd::clearscr()
{
    for (QLineEdit *box : text)
        box->clear();
}

void FrmPasswd::changePassword()
{
    // A box holding only blanks counts as empty, and the first empty box in order gets the focus.
    for (QLineEdit *box : text) {
        if (TrimBlanks(box->text()).isEmpty()) {
            Msg::warn(QStringLiteral("Information Should be Entered"));
            box->setFocus();
            return;
        }
    }
    // Both passwords are encoded first, but the new one's refusal is reported only after the
    // old-password and confirmation checks pass.
    const EncodedPassword oldPassword = Encode_Password(text[0]->text());
    const EncodedPassword newPassword = Encode_Password(text[2]->text());
    const QString user = TrimBlanks(Run().LoginUser);
    try {
        // An old password that cannot be encoded counts as wrong, and no query is run.
        const bool oldMatches = oldPassword.ok
            && !Db().query(QStringLiteral("select * from masuser where fusername = ? and fpasswd = ?"),
                           {user, TrimBlanks(oldPassword.text)})
                    .isEmpty();
        if (!oldMatches) {
            Msg::warn(QStringLiteral("Invalid Password"));
            text[0]->setFocus();
            return;
        }
        // The confirmation compares the typed texts after trimming, not their encoded forms.
        if (TrimBlanks(text[1]->text()) != TrimBlanks(text[2]->text())) {
            Msg::warn(QStringLiteral("Mismatch - Confirm New Password"));
            text[1]->setFocus();
            return;
        }
        if (!newPassword.ok) {
            Msg::warn(PasswordRefusedText(newPassword));
            text[1]->setFocus();
            return;
        }
        // The update matches by user name alone; the old password was checked above.
        Db().execute(QStringLiteral("update masuser set fpasswd = ? where fusername = ?"),
                     {TrimBlanks(newPassword.text), user});
    } catch (const std::exception &e) {
        // A database failure shows the standard error box and leaves the boxes as typed.
        StandardErrorBox(e);
        return;
    }
    Msg::info(QStringLiteral("Password has been changed Successfully"));
    clearscr();
    // After success the boxes are empty and the focus is on Cancel, so Enter closes the window
    // rather than submitting again.
    cmdcancel->setFocus();
}
