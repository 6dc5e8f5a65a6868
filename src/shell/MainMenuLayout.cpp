/*
 * Declares the main window's menu as data, in menu-bar order, using small helpers that fill
 * MenuEntry fields. MdiMainMenu::buildMenu walks the list once and looks up each parent by name as
 * it goes, so each menu entry comes before the entries placed in it. MainMenuLayout builds the
 * list on its first call and returns the same static list after that.
 */
#include "shell/MainMenuLayout.h"

namespace {

// Top menus have no parent, so they go on the menu bar; adminOnly and index keep their defaults.
MenuEntry top(const char *name, const char *caption) { return {MenuEntry::TopMenu, name, caption, {}, {}, {}}; }
// An item whose window is left empty opens nothing; the main window connects no action to it.
MenuEntry item(const char *parent, const char *name, const char *caption, const char *window = "",
               const char *shortcut = "")
{
    return {MenuEntry::Item, name, caption, parent, window, shortcut};
}
// Separators carry names of their own, so each is a separate permission key and control.
MenuEntry sep(const char *parent, const char *name) { return {MenuEntry::Separator, name, "-", parent, {}, {}}; }
// Same as item, but the main window opens the window only when AdminOverride() is true.
MenuEntry adminItem(const char *parent, const char *name, const char *caption, const char *window)
{
    MenuEntry e = item(parent, name, caption, window);
    e.adminOnly = true;
    return e;
}
// Every legend line has the same name, mnuFile, under mnuAlt; only index (1 to 14) tells them
// apart. The main window greys each one, so its shortcut stays with the windows.
MenuEntry legend(int index, const char *caption, const char *shortcut)
{
    MenuEntry e = item("mnuAlt", "mnuFile", caption, "", shortcut);
    e.index = index;
    return e;
}

QList<MenuEntry> build()
{
    // Names are the permission keys stored in users' permission strings, so they must stay as they
    // are even where their order looks mixed.
    return {
        top("N1", "&Masters"),
        top("N2", "&Transactions"),
        item("N2", "N2C", "&Registration Pending", "frmregisterlist"),
        sep("N2", "N2Csep"),
        item("N2", "N21", "&Registration", "frmregister"),
        sep("N2", "N21sep"),
        item("N2", "N27", "&Verification Pending", "frmverifylist"),
        sep("N2", "N26sep"),
        item("N2", "N22", "&Verification", "frmverify"),
        sep("N2", "N22sep"),
        item("N2", "N28", "&Allotment Pending", "frmseatallotlist"),
        sep("N2", "N27sep"),
        item("N2", "N23", "&Seat Allotment", "frmseatallot"),
        sep("N2", "N24sep"),
        item("N2", "N2F", "&Search for Seats", "frmseatsearch", "Ctrl+F"),
        sep("N2", "N2Fsep"),
        item("N2", "N29", "&Fee Pending", "frmpaymentlist"),
        sep("N2", "N29sep"),
        item("N2", "N25", "&Payment Collection", "frmpayment"),
        sep("N2", "N23sep"),
        item("N2", "N2A", "&Admission Order", "frmadmlist"),
        sep("N2", "N2Asep"),
        adminItem("N2", "N24", "&Surrendar Seat / Seat Cancellation", "frmcancel"),
        sep("N2", "N25sep"),
        adminItem("N2", "N2B", "&Reset Suspension", "frmreset"),
        sep("N2", "N2Bsep"),
        item("N2", "N26", "&Display - 1", "frmdisplay4"),
        sep("N2", "N2Dsep1"),
        item("N2", "N2D", "&Display - 2", "frmdisplay1"),
        sep("N2", "N2Dsep"),
        item("N2", "N2E", "&Display - 3", "frmdisplay2"),
        sep("N2", "N2Esep"),
        item("N2", "N2G", "Display - 4 (Collegewise)", "frmdisplay5"),
        top("N3", "&Reports"),
        item("N3", "N31", "Candidate List", "repcandlist"),
        item("N3", "N32", "Seat Matrix", "repseatmatrix"),
        item("N3", "N33", "Seat Allotment List", "repallotlist"),
        item("N3", "N34", "Cancelled / Surrendered List", "repseatcancel"),
        item("N3", "N35", "Payment List", "reppaymentlist"),
        top("N4", "&Utilities"),
        item("N4", "N41", "&Control"),
        item("N4", "N42", "&Password", "frmpasswd"),
        item("N4", "N43", "&Security", "frmusers"),
        {MenuEntry::WindowList, "NWindow", "&Window", {}, {}, {}},
        top("mnuFilemain", "&Help"),
        {MenuEntry::SubMenu, "mnuAlt", "Alternate Keys", "mnuFilemain", {}, {}},
        legend(1, "&Add", "F4"),
        legend(2, "&Edit", "F5"),
        legend(3, "&Delete", "F7"),
        legend(4, "&Save", "F6"),
        legend(5, "&Cancel", "F11"),
        legend(6, "E&xit", "Ctrl+T"),
        legend(7, "Sea&rch", "Ctrl+H"),
        legend(8, "Pre&view", "Ctrl+W"),
        legend(9, "&Print", "Ctrl+P"),
        legend(10, "Sp&ool", "Ctrl+O"),
        legend(11, "&First", "F8"),
        legend(12, "Prev&ious", "F2"),
        legend(13, "&Next", "F3"),
        legend(14, "&Last", "F9"),
        sep("mnuFilemain", "MMM1"),
        item("mnuFilemain", "mnuhlpsearch", "Help Search"),
        {MenuEntry::BarItem, "mnuconnect", "Re-&Connect", {}, {}, {}},
        {MenuEntry::BarItem, "MnuExit", "E&xit", {}, {}, {}},
    };
}

} // namespace

// A function-local static, initialised once on first use, so every caller shares one list.
const QList<MenuEntry> &MainMenuLayout()
{
    static const QList<MenuEntry> layout = build();
    return layout;
}
