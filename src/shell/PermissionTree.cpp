/*
 * Turns the main window's menu into a check-box tree and converts between that tree and a
 * permission string. build makes the nodes, each keyed by its control name in Qt::UserRole data on
 * column 0. tick loads a stored string into the check boxes, propagate keeps ancestors and
 * descendants in step as the operator clicks, and permissionString writes the ticked keys back
 * out. Every check state is read and written on column 0.
 */
#include "shell/PermissionTree.h"
#include "shell/StartUpErrors.h"
#include <QAction>
#include <QHash>
#include <QTreeWidget>

namespace PermissionTree {

namespace {

QTreeWidgetItem *newNode(const QString &key, const QAction *control)
{
    auto *node = new QTreeWidgetItem;
    // Mnemonic ampersands are stripped, so a menu text "&Reports" shows as "Reports" in the tree.
    node->setText(0, control->text().remove(QLatin1Char('&')));
    // The key lives in the item's data rather than its text; keyOf reads it back for tick and
    // collect.
    node->setData(0, Qt::UserRole, key);
    // New nodes start unticked, so tick only ever has to set Checked, never clear.
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Qt::Unchecked);
    return node;
}

// Recurses depth-first over every descendant; the node's own state is left as it is.
void setSubtree(QTreeWidgetItem *node, Qt::CheckState state)
{
    for (int i = 0; i < node->childCount(); ++i) {
        node->child(i)->setCheckState(0, state);
        setSubtree(node->child(i), state);
    }
}

// Looks only one level down, at the direct children.
bool anyChildTicked(const QTreeWidgetItem *node)
{
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

// Pre-order walk, so a parent's key is written before its children's, e.g. "01*012*0123*".
void collect(const QTreeWidgetItem *node, QString &out)
{
    if (node->checkState(0) == Qt::Checked)
        out += keyOf(node) + QLatin1Char('*');
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), out);
}

} // namespace

QString keyOf(const QTreeWidgetItem *node) { return node->data(0, Qt::UserRole).toString(); }

void build(QTreeWidget *tree, const QList<QAction *> &menuControls)
{
    tree->clear();
    QHash<QString, QTreeWidgetItem *> byKey;
    for (QAction *control : menuControls) {
        // The first control flagged windowList ends the walk, so nothing after it enters the tree.
        if (control->property("windowList").toBool())
            break;
        if (control->isSeparator())
            continue;
        const QString name = control->objectName();
        if (name.size() == 2) {
            QTreeWidgetItem *node = newNode(name, control);
            tree->addTopLevelItem(node);
            byKey.insert(name, node);
        } else if (name.size() >= 3 && name.size() <= 9) {
            // The parent is found by dropping the last character, e.g. "0123" hangs under "012".
            // Only nodes already built are found, so a parent must come before its children in
            // menu order. Names of one character or longer than nine are skipped.
            QTreeWidgetItem *parent = byKey.value(name.left(name.size() - 1));
            if (!parent)
                throw RunError({35601, QStringLiteral("Element not found")});
            QTreeWidgetItem *node = newNode(name, control);
            parent->addChild(node);
            byKey.insert(name, node);
        }
    }
    tree->expandAll();
}

void tick(QTreeWidget *tree, const QString &permission)
{
    // Only sets Checked: nodes already ticked stay ticked, and no ancestor or descendant is
    // changed.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (permission.contains(keyOf(*it) + QLatin1Char('*')))
            (*it)->setCheckState(0, Qt::Checked);
}

QString permissionString(const QTreeWidget *tree)
{
    QString out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collect(tree->topLevelItem(i), out);
    return out;
}

void propagate(QTreeWidgetItem *node)
{
    const Qt::CheckState state = node->checkState(0);
    setSubtree(node, state);
    if (state == Qt::Checked) {
        for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            p->setCheckState(0, Qt::Checked);
        return;
    }
    // The walk stops at the first ancestor that still has a ticked child. For example, unticking
    // "0123" while its sibling "0124" is ticked leaves "012" and everything above it ticked.
    for (QTreeWidgetItem *p = node->parent(); p && !anyChildTicked(p); p = p->parent())
        p->setCheckState(0, Qt::Unchecked);
}

} // namespace PermissionTree
