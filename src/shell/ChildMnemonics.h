#pragma once
#include <QObject>

class QAbstractButton;
class QMdiArea;
class QWidget;

// Alt and a letter typed in the active child window press that window's own button
// with the letter (Alt+C its "&Clear", Alt+U its "&Update"), ahead of the main
// window's menu bar, which would otherwise take the letter for "Re-&Connect" or
// "&Utilities". Two buttons of the window with one letter: the key moves the focus
// from one to the next without pressing either. A letter no button of the child
// window has is left to the menu bar.
class ChildMnemonics : public QObject {
public:
    ChildMnemonics(QMdiArea *area, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> buttonsFor(QObject *focus, int key) const;
    QMdiArea *m_area;
};
