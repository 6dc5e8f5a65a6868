#include "shell/WindowRegistry.h"
#include "shell/FrmPasswd.h"
#include "shell/FrmUsers.h"
#include "registration/FrmRegister.h"
#include "verification/FrmVerify.h"
#include "verification/FrmVerifyList.h"
#include "registration/FrmRegisterList.h"
#include <QHash>

namespace WindowRegistry {

// The windows the menu opens: one line per window kind. A desk folder adds its
// window here (and its header above); nothing else changes. The kinds the menu names
// are in MainMenuLayout.cpp; frmseatsearch, frmdisplay4 and frmdisplay5 are Modal,
// frmdisplay1 and frmdisplay2 ModalEndsProgram, every other kind a Child, e.g.
//     add(QStringLiteral("frmregister"), WindowModel::Child, [] { return new FrmRegister; });
void registerProgramWindows()
{
    add(QStringLiteral("frmpasswd"), WindowModel::Child, [] { return new FrmPasswd; });
    add(QStringLiteral("frmusers"), WindowModel::Child, [] { return new FrmUsers; });
    add(QStringLiteral("frmregister"), WindowModel::Child, [] { return new FrmRegister; });
    add(QStringLiteral("frmverify"), WindowModel::Child, [] { return new FrmVerify; });
    add(QStringLiteral("frmverifylist"), WindowModel::Child, [] { return new FrmVerifyList; });
    add(QStringLiteral("frmregisterlist"), WindowModel::Child, [] { return new FrmRegisterList; });
}

namespace {
QHash<QString, Kind> &kinds()
{
    static QHash<QString, Kind> all;
    return all;
}
} // namespace

void add(const QString &name, WindowModel model, Factory create)
{
    kinds().insert(name, Kind{name, model, std::move(create)});
}

void remove(const QString &name) { kinds().remove(name); }
void clear() { kinds().clear(); }

std::optional<Kind> find(const QString &name)
{
    auto it = kinds().constFind(name);
    if (it == kinds().constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace WindowRegistry
