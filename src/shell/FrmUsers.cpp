/*
 * Edits the users and permissions. activated fills the name list, and picking a name copies it
 * into the User ID box. Leaving the Section box, watched through the application's focusChanged
 * signal, runs loadUser. loadUser rebuilds the permission tree from the main window's menu and
 * ticks it from the user's stored permission string. m_settingTicks is the flag shared by every
 * method that changes ticks in code; while it is set, onNodeChanged does not propagate a tick
 * through the tree. save writes an update or an insert inside one transaction, then clears the
 * form and forgets the shown user, so the next name loads afresh.
 */
#include "shell/FrmUsers.h"
#include "shell/EncodePassword.h"
#include "shell/EnterMovesTo.h"
#include "shell/MdiMainMenu.h"
#include "shell/PermissionTree.h"
#include "shell/StartUpErrors.h"
#include "common/ClearForm.h"
#include "common/ErrorBoxes.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "common/WindowLook.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

FrmUsers::FrmUsers(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmusers"));
    setWindowTitle(QStringLiteral("Users . . ."));
    // A fixed dialog frame without control box, minimise or maximise button.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Look::setBackground(this, Look::DeskGreen);
    QFont calibri(QStringLiteral("Calibri"));
    calibri.setPointSize(11);
    setFont(calibri);

    auto *frame0 = new QGroupBox(QStringLiteral("User "), this);
    frame0->setObjectName(QStringLiteral("frame(0)"));
    Look::setBackground(frame0, Look::FrameGreen);
    text0 = new QLineEdit(frame0);
    text0->setObjectName(QStringLiteral("text(0)"));
    text0->setMaxLength(15);
    cmb0 = new QComboBox(frame0);
    cmb0->setObjectName(QStringLiteral("cmb(0)"));
    text6 = new QLineEdit(frame0);
    text6->setObjectName(QStringLiteral("text(6)"));
    text6->setMaxLength(10);
    auto *upper = new QGridLayout(frame0);
    upper->addWidget(new QLabel(QStringLiteral("User ID"), frame0), 0, 0);
    upper->addWidget(text0, 0, 1);
    upper->addWidget(cmb0, 0, 2);
    upper->addWidget(new QLabel(QStringLiteral("Section"), frame0), 1, 0);
    upper->addWidget(text6, 1, 1);

    auto *frame1 = new QGroupBox(QStringLiteral("Permission"), this);
    frame1->setObjectName(QStringLiteral("frame(1)"));
    Look::setBackground(frame1, Look::FrameGreen);
    tvwoptions = new QTreeWidget(frame1);
    tvwoptions->setObjectName(QStringLiteral("tvwoptions"));
    tvwoptions->setHeaderHidden(true);
    tvwoptions->setColumnCount(1);
    tvwoptions->setSortingEnabled(false);
    tvwoptions->setMinimumSize(320, 300);
    cmd0 = new QPushButton(QStringLiteral("&Save"), frame1);
    cmd0->setObjectName(QStringLiteral("cmd(0)"));
    cmd1 = new QPushButton(QStringLiteral("&Cancel"), frame1);
    cmd1->setObjectName(QStringLiteral("cmd(1)"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmd0);
    buttons->addWidget(cmd1);
    buttons->addStretch(1);
    auto *lower = new QHBoxLayout(frame1);
    lower->addWidget(tvwoptions, 1);
    lower->addLayout(buttons);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->addWidget(frame0);
    layout->addWidget(frame1, 1);
    layout->addWidget(status);

    setTabOrder(text0, cmb0);
    setTabOrder(cmb0, text6);
    setTabOrder(text6, tvwoptions);
    setTabOrder(tvwoptions, cmd0);
    setTabOrder(cmd0, cmd1);

    UpperCaseTyping(text0);
    UpperCaseTyping(text6);
    EnterUpNavigation({text0, cmb0, text6});
    // Enter in the Section box moves the focus to the tree; that also takes it out of text6, so
    // onFocusChanged can load the user.
    EnterMovesTo(text6, tvwoptions);

    connect(cmb0, &QComboBox::activated, this, [this](int index) { text0->setText(cmb0->itemText(index)); });
    // Every tick change, whether from a click or from code, arrives here; onNodeChanged tells the
    // two apart by m_settingTicks.
    connect(tvwoptions, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node) { onNodeChanged(node); });
    // Application-wide focus signal; the destructor disconnects it before the widget is torn down.
    connect(qApp, &QApplication::focusChanged, this, &FrmUsers::onFocusChanged);
    connect(cmd0, &QPushButton::clicked, this, &FrmUsers::save);
    connect(cmd1, &QPushButton::clicked, this, &QWidget::close);
    // Fixed at the size the finished layouts ask for, so the window cannot be resized.
    setFixedSize(sizeHint());
}

FrmUsers::~FrmUsers() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void FrmUsers::activated()
{
    // Cleared first so repeated activations do not add the names twice.
    cmb0->clear();
    try {
        ResultSet users = Db().query(QStringLiteral("select * from masuser order by fusername"));
        // Names come in fusername order; on an error the list keeps whatever names were added
        // before it.
        for (users.moveFirst(); !users.eof(); users.moveNext())
            cmb0->addItem(users.text(QStringLiteral("fusername")));
        cmb0->setCurrentIndex(-1);   // nothing chosen until the operator picks a name
    } catch (const std::exception &e) {
        const ErrorInfo info = ErrorInfoOf(e);
        Msg::show(QStringLiteral("Error Occurred : ") + QString::number(info.number) + QStringLiteral(" . ")
                      + info.description,
                  Msg::Icon::Warning, QStringLiteral("Message"));
    }
}

void FrmUsers::AddItems()
{
    // Building the tree emits itemChanged for each new check box; the flag keeps those from being
    // propagated.
    m_settingTicks = true;
    try {
        const MdiMainMenu *main = MdiMainMenu::current();
        // Without a main window the tree is built from an empty list of menu controls.
        PermissionTree::build(tvwoptions, main ? main->menuControls() : QList<QAction *>{});
    } catch (const std::exception &e) {
        const ErrorInfo info = ErrorInfoOf(e);
        Msg::plain(QStringLiteral("Error Message ") + QString::number(info.number) + QStringLiteral(". ")
                   + info.description);
        // Pops every stacked override cursor, not just one, so the pointer comes back to normal
        // after a failed build.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // Reset after the catch, so it also runs when building failed.
    m_settingTicks = false;
}

void FrmUsers::onFocusChanged(QWidget *old, QWidget *now)
{
    // Leaving the Section box loads the user, unless the focus goes back with the box blank.
    if (old != text6 || !now || !isAncestorOf(now))
        return;
    // Backwards means to a widget earlier in the tab order, the User ID box or the name list.
    // Shift+Tab to the list with Section blank does nothing; with a section typed, it loads.
    const bool backwards = TabIndex(this, now) < TabIndex(this, text6);
    if (backwards && TrimBlanks(text6->text()).isEmpty())
        return;
    // The user on screen keeps what the operator has set for him (Save is clicked
    // from here too); only another name in the User ID box loads.
    if (m_shownUser == TrimBlanks(text0->text()))
        return;
    loadUser();
}

void FrmUsers::loadUser()
{
    try {
        const ResultSet user = Db().query(
            QStringLiteral("select * from masuser where fusername = ?"), {TrimBlanks(text0->text())});
        // No row: an empty tree is shown for setting up a new user, and the typed section stays.
        // Recording the name keeps a later exit from the Section box from rebuilding the tree and
        // losing the new ticks.
        if (user.isEmpty()) {
            AddItems();
            m_shownUser = TrimBlanks(text0->text());
            return;
        }
        text0->setText(user.text(QStringLiteral("fusername")));
        // findText gives -1 when the stored name is not in the list, which leaves the list with no
        // choice.
        cmb0->setCurrentIndex(cmb0->findText(text0->text()));
        text6->setText(user.text(QStringLiteral("fsection")));
        AddItems();
        m_settingTicks = true;
        // Ticks are set under the flag so the stored string is shown as stored, with no
        // propagation from one node to the others.
        PermissionTree::tick(tvwoptions, user.raw(QStringLiteral("fpermission")));
        m_settingTicks = false;
        m_shownUser = TrimBlanks(text0->text());
    } catch (const std::exception &e) {
        // Cleared here because the exception may come from inside the guarded tick step.
        m_settingTicks = false;
        StandardErrorBox(e);
    }
}

void FrmUsers::onNodeChanged(QTreeWidgetItem *node)
{
    if (m_settingTicks)
        return;
    // Set during propagate so the itemChanged signals it causes on other nodes return at once
    // instead of recursing.
    m_settingTicks = true;
    PermissionTree::propagate(node);
    m_settingTicks = false;
}

void FrmUsers::save()
{
    // Read before any check, from the tree as it stands.
    const QString permission = PermissionTree::permissionString(tvwoptions);
    // One trimmed name for the lookup, the update and the insert.
    const QString name = TrimBlanks(text0->text());
    const QString section = TrimBlanks(text6->text());
    if (name.isEmpty()) {
        Msg::warn(UserNameMissing);
        text0->setFocus();
        return;
    }
    try {
        // commit is reached only after the update or insert succeeds; the refused-password return
        // and any exception leave this scope without it.
        Transaction step(Db());
        const bool exists = !Db().query(QStringLiteral("select * from masuser where fusername = ?"),
                                        {name})
                                 .isEmpty();
        if (exists) {
            Db().execute(QStringLiteral("update masuser set fpermission = ?, fsection = ? where fusername = ?"),
                         {permission, section, name});
        } else {
            // A new user's first password is his user name as stored.
            const EncodedPassword password = Encode_Password(name);
            if (!password.ok) {
                Msg::warn(PasswordRefusedText(password));
                text0->setFocus();
                return;
            }
            Db().execute(QStringLiteral("insert into masuser (fusername, fsection, fpasswd, fpermission) "
                                        "values (?, ?, ?, ?)"),
                         {name, section, password.text, permission});
        }
        step.commit();
    } catch (const std::exception &e) {
        StandardErrorBox(e);
        return;
    }
    // Clearing the form unticks the tree; the flag keeps that from being propagated.
    m_settingTicks = true;
    Clear_Form(this);
    m_settingTicks = false;
    // Forgets the shown user, so leaving the Section box loads even the same name again.
    m_shownUser.reset();
}
