// Alt and a button's letter in a child window press that button, not the menu bar's
// item with the same letter (Alt+C is "&Clear" on a desk, not "Re-&Connect").
#include "common/MdiChild.h"
#include "common/RunValues.h"
#include "shell/MdiMainMenu.h"
#include "shell/MenuDispatch.h"
#include "shell/WindowRegistry.h"
#include "support/MessageRecorder.h"
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Click counts keyed by button caption without the ampersand; each test's init clears them.
QHash<QString, int> clicks;

// A desk with a text box and the buttons of the cancellation and registration desks.
class TestDesk : public QWidget, public MdiChild {
public:
    TestDesk()
    {
        auto *l = new QVBoxLayout(this);
        box = new QLineEdit(this);
        l->addWidget(box);
        for (const char *caption : {"&Update", "&Clear", "&Register", "&Reset"}) {
            auto *b = new QPushButton(QString::fromLatin1(caption), this);
            b->setObjectName(QString::fromLatin1(caption).remove('&'));
            // The name is captured by value, so the lambda does not depend on the button when it
            // is counted.
            connect(b, &QPushButton::clicked, this, [name = b->objectName()] { ++clicks[name]; });
            l->addWidget(b);
        }
    }
    // Called when the desk becomes the active child; it puts the focus back in the text box.
    void activated() override { box->setFocus(); }
    QPushButton *button(const char *name) { return findChild<QPushButton *>(name); }
    QLineEdit *box;
};

} // namespace

class TestChildMnemonics : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;
    std::unique_ptr<MdiMainMenu> main;
    TestDesk *desk = nullptr;

    // The key goes to whichever widget has the focus, so each test first makes sure the focus is
    // inside the desk.
    void altKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }

private slots:
    void init()
    {
        rec = MessageRecorder::install();
        clicks.clear();
        Run().LoginUser = "ADMIN";
        WindowRegistry::clear();
        // Only the test desk is registered, so the dispatcher can open nothing but this window.
        WindowRegistry::add("frmregister", [] { return new TestDesk; });
        main = std::make_unique<MdiMainMenu>();
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->choose("N21");
        // The menu choice is expected to have created the desk under that name; a null instance
        // fails the test here.
        desk = static_cast<TestDesk *>(main->dispatch()->instance("frmregister"));
        QVERIFY(desk);
        desk->box->setFocus();
        // Focus changes arrive through events, so this waits until the text box really has the
        // focus.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->box));
    }
    void cleanup() { main.reset(); }

    void theChildsButtonIsPressed()
    {
        altKey(Qt::Key_C);
        QCOMPARE(clicks.value("Clear"), 1);
        QVERIFY(rec->boxes.isEmpty());   // no "Connected!!": the menu's Re-Connect did not run
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->button("Clear")));
        desk->box->setFocus();
        altKey(Qt::Key_U);
        QCOMPARE(clicks.value("Update"), 1);
        // The menu must not have opened either, as well as the button having been pressed.
        QVERIFY(!main->findChild<QMenu *>("N4")->isVisible());
    }

    void twoButtonsWithOneLetterTakeTheFocusInTurn()
    {
        // Two enabled buttons share the letter, so Qt's ambiguous mnemonic moves the focus between
        // them instead of clicking either one.
        altKey(Qt::Key_R);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->button("Register")));
        altKey(Qt::Key_R);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(desk->button("Reset")));
        QVERIFY(clicks.isEmpty());
        // With the other one hidden, the letter presses the one left.
        desk->button("Reset")->hide();
        desk->box->setFocus();
        altKey(Qt::Key_R);
        QCOMPARE(clicks.value("Register"), 1);
    }

    void aLetterNoButtonHasStaysWithTheMenu()
    {
        // A disabled button does not take its mnemonic, so Alt+C falls through to the menu bar,
        // and the menu's message box is recorded.
        desk->button("Clear")->setEnabled(false);
        altKey(Qt::Key_C);
        QVERIFY(clicks.isEmpty());
        QCOMPARE(rec->texts(), QStringList{"Connected!!"});
    }
};

QTEST_MAIN(TestChildMnemonics)
#include "test_child_mnemonics.moc"
