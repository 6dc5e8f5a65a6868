// The lookup guard of the desks' id boxes inside the main window: the focus leaving
// a box for another window that a menu item activates runs no lookup.
#include "common/WindowConventions.h"
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A desk with two id boxes and a button, or another window with one box.
struct Window : QWidget {
    explicit Window(int boxes)
    {
        auto *l = new QVBoxLayout(this);
        for (int i = 0; i < boxes; ++i) {
            box[i] = new QLineEdit(this);
            l->addWidget(box[i]);
        }
        button = new QPushButton(QStringLiteral("&Register"), this);
        l->addWidget(button);
    }
    QLineEdit *box[2] = {};
    QPushButton *button;
};

} // namespace

class TestLostFocusGuard : public QObject {
    Q_OBJECT

    QMainWindow main;
    QMdiArea *area = nullptr;
    QLineEdit *mainBox = nullptr;   // a control of the main window itself
    Window *desk = nullptr, *other = nullptr;
    QMdiSubWindow *deskSub = nullptr, *otherSub = nullptr;
    QList<int> lookups;

private slots:
    void initTestCase()
    {
        auto *centre = new QWidget(&main);
        auto *l = new QVBoxLayout(centre);
        mainBox = new QLineEdit(centre);
        area = new QMdiArea(centre);
        l->addWidget(mainBox);
        l->addWidget(area, 1);
        main.setCentralWidget(centre);
        desk = new Window(2);
        other = new Window(1);
        deskSub = area->addSubWindow(desk);
        otherSub = area->addSubWindow(other);
        new LostFocusGuard(desk, {desk->box[0], desk->box[1]}, [this](int index) { lookups << index; });
        main.resize(900, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }

    void init()
    {
        area->setActiveSubWindow(deskSub);
        desk->box[1]->setFocus();
        QCoreApplication::processEvents();
        lookups.clear();
    }

    void forwardInsideTheDeskLooksUp()
    {
        desk->button->setFocus(Qt::TabFocusReason);
        QCOMPARE(lookups, QList<int>{1});
    }

    void anotherWindowActivatedLooksNothingUp()
    {
        area->setActiveSubWindow(otherSub);
        other->box[0]->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(lookups.isEmpty());
    }

    void theMainWindowItselfStillLooksUp()
    {
        mainBox->setFocus(Qt::TabFocusReason);
        QCOMPARE(lookups, QList<int>{1});
    }
};

QTEST_MAIN(TestLostFocusGuard)
#include "test_lost_focus_guard.moc"
