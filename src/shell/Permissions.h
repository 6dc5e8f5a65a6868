#pragma once
#include <QList>
#include <QString>

class QAction;
class MdiMainMenu;

// Enables the menu controls a permission string grants and disables the others.
// Controls on the exclusion list and separators are left alone; a control is granted
// when its name occurs anywhere in the permission text (a plain substring test) or
// when the stored user name is exactly "ADMIN".
void ApplyPermissionText(const QList<QAction *> &controls, const QString &storedUserName,
                         const QString &permission);

// The permission step of the sign-in: reads the signed-in user's masuser row and
// applies it to the main window's menu. Without a row it shows "You have no
// permissions to use the Software, Contact Admin." and ends the program (false; the
// caller returns). Database errors are thrown to the caller.
bool Apply_Permissions(MdiMainMenu &main);
