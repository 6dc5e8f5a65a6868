/*
 * Holds the name-to-factory table that MenuDispatch uses to create windows. registerProgramWindows
 * fills it, and each add checks the stated model against WindowModelOf. find hands back a copy of
 * a kind, whose factory builds a fresh window on each call. The table is one function-local
 * static, shared by every caller.
 */
#include "shell/WindowRegistry.h"
#include "shell/FrmPasswd.h"
#include "shell/FrmUsers.h"
#include "registration/FrmRegister.h"
#include "verification/FrmVerify.h"
#include "verification/FrmVerifyList.h"
#include "registration/FrmRegisterList.h"
#include "admission/FrmAdmList.h"
#include "cancellation/FrmCancel.h"
#include "cancellation/FrmReset.h"
#include "fees/FrmPayment.h"
#include "fees/FrmPaymentList.h"
#include "boards/FrmDisplay.h"
#include "boards/FrmDisplay1.h"
#include "boards/FrmDisplay2.h"
#include "boards/FrmDisplay4.h"
#include "boards/FrmDisplay5.h"
#include "allotment/FrmSeatAllot.h"
#include "allotment/FrmWait.h"
#include "allotment/FrmSeatAllotList.h"
#include "allotment/FrmSeatSearch.h"
#include "reports/RepAllotList.h"
#include "reports/RepCandList.h"
#include "reports/RepPaymentList.h"
#include "reports/RepSeatCancel.h"
#include "reports/RepSeatMatrix.h"
#include <QHash>

namespace WindowRegistry {

// The windows the menu opens: one line per window kind. A desk folder adds its
// window here (and its header above); nothing else changes. The kinds the menu names
// are in MainMenuLayout.cpp; how each is shown is in WindowModes.cpp.
void registerProgramWindows()
{
    // Each line states its model so that a disagreement with the mode table stops the program at
    // start-up, before any menu is used.
    add(QStringLiteral("frmpasswd"), WindowModel::Child, [] { return new FrmPasswd; });
    add(QStringLiteral("frmusers"), WindowModel::Child, [] { return new FrmUsers; });
    add(QStringLiteral("frmregister"), WindowModel::Child, [] { return new FrmRegister; });
    add(QStringLiteral("frmverify"), WindowModel::Child, [] { return new FrmVerify; });
    add(QStringLiteral("frmverifylist"), WindowModel::Child, [] { return new FrmVerifyList; });
    add(QStringLiteral("frmregisterlist"), WindowModel::Child, [] { return new FrmRegisterList; });
    add(QStringLiteral("frmadmlist"), WindowModel::Child, [] { return new FrmAdmList; });
    add(QStringLiteral("frmcancel"), WindowModel::Child, [] { return new FrmCancel; });
    add(QStringLiteral("frmreset"), WindowModel::Child, [] { return new FrmReset; });
    add(QStringLiteral("frmpayment"), WindowModel::Child, [] { return new FrmPayment; });
    add(QStringLiteral("frmpaymentlist"), WindowModel::Child, [] { return new FrmPaymentList; });
    // The boards and the seat search are registered with the same modal models that
    // WindowModes.cpp lists for them.
    add(QStringLiteral("frmdisplay4"), WindowModel::Modal, [] { return new FrmDisplay4; });
    add(QStringLiteral("frmdisplay1"), WindowModel::ModalEndsProgram, [] { return new FrmDisplay1; });
    add(QStringLiteral("frmdisplay5"), WindowModel::Modal, [] { return new FrmDisplay5; });
    add(QStringLiteral("frmdisplay2"), WindowModel::ModalEndsProgram, [] { return new FrmDisplay2; });
    add(QStringLiteral("frmdisplay"), WindowModel::ModalEndsProgram, [] { return new FrmDisplay; });
    add(QStringLiteral("frmseatallot"), WindowModel::Child, [] { return new FrmSeatAllot; });
    // FrmWait is created without a parent; MenuDispatch then makes it a top-level window of the
    // main window, as it does for every modal kind.
    add(QStringLiteral("frmwait"), WindowModel::Modal, [] { return new FrmWait(nullptr); });
    add(QStringLiteral("frmseatallotlist"), WindowModel::Child, [] { return new FrmSeatAllotList; });
    add(QStringLiteral("frmseatsearch"), WindowModel::Modal, [] { return new FrmSeatSearch; });
    add(QStringLiteral("repcandlist"), WindowModel::Child, [] { return new RepCandList; });
    add(QStringLiteral("repseatmatrix"), WindowModel::Child, [] { return new RepSeatMatrix; });
    add(QStringLiteral("repallotlist"), WindowModel::Child, [] { return new RepAllotList; });
    add(QStringLiteral("repseatcancel"), WindowModel::Child, [] { return new RepSeatCancel; });
    add(QStringLiteral("reppaymentlist"), WindowModel::Child, [] { return new RepPaymentList; });
}

namespace {
QHash<QString, Kind> &kinds()
{
    // A function-local static is built on first use, so add works whatever order static objects
    // are initialised in.
    static QHash<QString, Kind> all;
    return all;
}
} // namespace

void add(const QString &name, Factory create)
{
    // The model is always taken from the mode table, and inserting a name that is already present
    // replaces the earlier kind.
    kinds().insert(name, Kind{name, WindowModelOf(name), std::move(create)});
}

void add(const QString &name, WindowModel model, Factory create)
{
    // qFatal aborts the program rather than registering a kind whose model disagrees with the
    // table.
    if (model != WindowModelOf(name))
        qFatal("Window %s registered with a mode other than its own", qPrintable(name));
    add(name, std::move(create));
}

// Removing a name that is not registered changes nothing.
void remove(const QString &name) { kinds().remove(name); }
void clear() { kinds().clear(); }

std::optional<Kind> find(const QString &name)
{
    auto it = kinds().constFind(name);
    if (it == kinds().constEnd())
        return std::nullopt;
    // Returned by value, so the caller's Kind and its factory stay usable after a later remove or
    // clear.
    return it.value();
}

} // namespace WindowRegistry
