#pragma once
#include <QList>
#include <QString>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

// The users editor's tree of the main window's menu: one check box per menu item,
// keyed by the item's control name, in menu order.
namespace PermissionTree {

// Empties the tree and builds it from the menu controls up to the window list:
// two-character names are roots, longer ones (up to nine) hang under the node named
// by all but their last character. A child without its parent stops the building
// with RunError; the nodes built so far stay.
void build(QTreeWidget *tree, const QList<QAction *> &menuControls);

// The node's key (its control name).
QString keyOf(const QTreeWidgetItem *node);

// Ticks every node whose key followed by "*" occurs in the permission text
// (without the operator's propagation).
void tick(QTreeWidget *tree, const QString &permission);

// The permission string: the keys of the ticked nodes, each followed by "*", in tree order.
QString permissionString(const QTreeWidget *tree);

// The operator ticked or unticked `node`: its descendants follow it; a tick ticks its
// ancestors; an untick unticks each ancestor left without a ticked child.
void propagate(QTreeWidgetItem *node);

} // namespace PermissionTree
