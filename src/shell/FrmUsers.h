#pragma once
#include "common/MdiChild.h"
#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The users and permissions editor: a user's section and his menu permissions as a
// tree of check boxes. A new user gets his user name as his password.
class FrmUsers : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit FrmUsers(QWidget *parent = nullptr);
    // Stops listening to the application's focus changes first: ~QWidget closes the
    // window, which moves the focus while only the QWidget part is left.
    ~FrmUsers() override;

    void activated() override;   // refills the list of user names
    void AddItems();             // builds the tree from the main window's menu
    void loadUser();             // reads the user named in the User ID box
    void save();                 // Save

    QLineEdit *text0, *text6;
    QComboBox *cmb0;
    QTreeWidget *tvwoptions;
    QPushButton *cmd0, *cmd1;

private:
    void onFocusChanged(QWidget *old, QWidget *now);
    void onNodeChanged(QTreeWidgetItem *node);

    bool m_settingTicks = false;
    // The user whose section and ticks the window shows (loaded, or new and being set
    // up); none until the Section box is first left and again after a save.
    std::optional<QString> m_shownUser;
};

// Save refuses a user without a name.
inline const QString UserNameMissing = QStringLiteral("User ID should be entered");
