#include "common/ClearForm.h"
#include "common/ClearSpread.h"
#include "common/WindowLook.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/grid/SpreadGrid.h"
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

// Cell editors and the like belong to their grid, which is cleared as a whole.
bool insideSpreadGrid(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const SpreadGrid *>(p))
            return true;
    return false;
}

} // namespace

void Clear_Form(QWidget *window)
{
    // The window's controls in creation order; each is tested against the kinds in turn.
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (insideSpreadGrid(w, window))
            continue;
        if (auto *m = qobject_cast<MaskedDateEdit *>(w)) {
            // Before the text boxes: the masked box is one by descent.
            m->clearToMask();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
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
        } else if (auto *f = qobject_cast<FlexGrid *>(w)) {
            f->clearTo(1, 0);
        } else if (auto *g = qobject_cast<QTableWidget *>(w)) {
            g->clear();
            g->setColumnCount(0);
            g->setRowCount(1);
        } else if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            tree->clear();
        } else if (auto *s = qobject_cast<SpreadGrid *>(w)) {
            Clear_Spread(s);
        } else if (auto *img = qobject_cast<ImageBox *>(w)) {
            img->clearPicture();
        }
    }
}
