/*
 * Grants menu controls from the signed-in user's masuser row.
 */
#include "shell/Permissions.h"
#include "shell/MainMenuLayout.h"
#include "shell/MdiMainMenu.h"
#include "common/MessageService.h"
#include "common/RunValues.h"
#include "common/Terminator.h"
#include <QAction>

void ApplyPermissionText(const QList<QAction *> &controls, const QString &storedUserName,
                         const QString &permission)
{
    // An exact, case-sensitive match: only "ADMIN" gets every control.
    const bool admin = storedUserName == QLatin1String("ADMIN");
    for (QAction *control : controls) {
        const QString name = control->objectName();
        // An exclusion entry is matched as the name followed by "*" inside PermissionExclusions.
        if (PermissionExclusions.contains(name + QLatin1Char('*')))
            continue;
        if (control->isSeparator())
            continue;
        // Every other control is set on each call, so a control enabled earlier is disabled again
        // when it is not granted.
        control->setEnabled(permission.contains(name) || admin);
    }
}

bool Apply_Permissions(MdiMainMenu &main)
{
    ResultSet user = Db().query(
        QStringLiteral("select fusername, fpermission from masuser where fusername = ?"),
        {Run().LoginUser});
    if (user.isEmpty()) {
        Msg::show(QStringLiteral("You have no permissions to use the Software, Contact Admin."),
                  Msg::Icon::Critical);
        Terminator::endProgram();
        return false;
    }
    // The stored user name, not LoginUser, decides the admin case.
    ApplyPermissionText(main.menuControls(), user.raw(QStringLiteral("fusername")),
                        user.raw(QStringLiteral("fpermission")));
    return true;
}
