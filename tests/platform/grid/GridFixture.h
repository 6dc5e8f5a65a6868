#pragma once
// A window holding a grid laid out as the instrument grid, and typing into its cells.
#include "platform/grid/SpreadGrid.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

struct GridWindow {
    QWidget window;
    SpreadGrid *grid;
    QPushButton *other;

    GridWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new SpreadGrid(&window);
        other = new QPushButton(QStringLiteral("&Register"), &window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setMaxCols(7);
        grid->setTextColumn(1, 1, SpreadColumn::CharSet::Any, SpreadColumn::Case::Upper);
        grid->setTextColumn(2, 6, SpreadColumn::CharSet::Digits);
        grid->setDateColumn(3, QStringLiteral("dd/MM/yyyy"), QDate(1990, 1, 1), QDate(2100, 12, 31));
        grid->setTextColumn(4, 100);
        grid->setIntegerColumn(5, -999999, 999999);
        grid->setTextColumn(6, 10);
        grid->setColumnLocked(6, true);
        grid->setButtonColumn(7, QStringLiteral("Register"));
        grid->setMaxRows(5);
        window.resize(1000, 400);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Makes the cell active and types into it as an operator would (the first key
    // opens the cell's editor); the edit stays open.
    void type(int col, int row, const QString &keys)
    {
        grid->setActiveCell(col, row);
        grid->setFocus();
        QTest::keyClicks(grid, keys.left(1));
        QWidget *target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : grid, keys.mid(1));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target ? target : grid, k, mods);
    }

    QLineEdit *editor() const { return grid->findChild<QLineEdit *>(); }

    void click(int col, int row)
    {
        const QRect r = grid->visualRect(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }
};
