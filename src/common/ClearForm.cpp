#include "common/ClearForm.h"
#include "common/WindowLook.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

void paintInput(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Look::InputYellow);
    w->setPalette(p);
}

} // namespace

void Clear_Form(QWidget *window)
{
    // The window's controls in creation order; each is tested against the kinds in turn.
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            c->setCurrentIndex(-1);
            paintInput(c);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (qobject_cast<QComboBox *>(e->parentWidget()))
                continue; // the edit part of an editable combo box
            e->clear();
            paintInput(e);
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            t->clear();
            paintInput(t);
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            t->clear();
            paintInput(t);
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            b->setChecked(false);
        } else if (auto *l = qobject_cast<QListWidget *>(w)) {
            l->clear();
        } else if (auto *g = qobject_cast<QTableWidget *>(w)) {
            g->clear();
            g->setColumnCount(0);
            g->setRowCount(1);
        } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            tree->clear();
        }
    }
}
