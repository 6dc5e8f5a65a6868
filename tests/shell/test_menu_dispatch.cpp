// The menu opens each window kind once, in its window model; child windows get their
// activation calls from their sub-windows; Exit, closing and Re-Connect.
#include "shell/MainMenuLayout.h"
#include "common/MdiChild.h"
#include "shell/MdiMainMenu.h"
#include "shell/MenuDispatch.h"
#include "common/WindowHost.h"
#include "shell/WindowRegistry.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QHash<QString, int> created, activations, shown;

class TestChild : public QWidget, public MdiChild {
public:
    explicit TestChild(QString kind) : m_kind(std::move(kind))
    {
        // Counting in the constructor shows whether a second use reused the instance (the count
        // stays 1) or built a new one.
        ++created[m_kind];
        setWindowTitle(m_kind);
        // A fixed 200x100 size gives the centring test a frame of known size.
        setFixedSize(200, 100);
    }
    // Tests compare exact counts, so an activation delivered twice or not at all makes them fail.
    void activated() override { ++activations[m_kind]; }

private:
    QString m_kind;
};

// A modal window that the "operator" closes as soon as it is on the screen.
class TestModal : public QWidget {
public:
    // Counting here shows that a modal kind is built anew on each use.
    explicit TestModal(QString kind) : m_kind(std::move(kind)) { ++created[m_kind]; }

protected:
    void showEvent(QShowEvent *) override
    {
        // Recording the show proves the window reached the screen before it closed itself.
        ++shown[m_kind];
        // A modal kind must already be modal when it appears.
        QVERIFY(isModal());
        // The zero-delay timer closes the window on the next pass of the event loop, after the
        // show has finished. That lets any wait for the window to close run and then end.
        QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    QString m_kind;
};

// Every kind the menu names, registered with a stand-in window of its own mode.
void registerTestWindows()
{
    // Clearing first drops the program's own registrations and any left by an earlier test. The
    // registry then holds exactly the kinds the menu names.
    WindowRegistry::clear();
    for (const MenuEntry &e : MainMenuLayout()) {
        // Entries with an empty window name have nothing to open and are skipped.
        if (e.window.isEmpty())
            continue;
        const QString kind = e.window;
        WindowRegistry::add(kind, [kind]() -> QWidget * {
            if (WindowModelOf(kind) == WindowModel::Child)
                return new TestChild(kind);
            return new TestModal(kind);
        });
    }
}

// The main window on the screen, large enough for the child windows it opens.
struct ShownMainMenu : MdiMainMenu {
    ShownMainMenu()
    {
        // The size leaves room for the 200x100 children, and showing the window lets tests wait
        // for it to be exposed or active.
        resize(1000, 700);
        show();
    }
};

int subWindowsHolding(QMdiArea *area, const QString &kind)
{
    int n = 0;
    for (QMdiSubWindow *sub : area->subWindowList())
        if (sub->widget() && sub->widget()->windowTitle() == kind)
            ++n;
    return n;
}

} // namespace

class TestMenuDispatch : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> rec;

private slots:
    // Runs before each test function, so every test starts with a new recorder, empty counters,
    // fresh registrations and an administrator login, whatever ran before it.
    void init()
    {
        rec = MessageRecorder::install();
        created.clear();
        activations.clear();
        shown.clear();
        registerTestWindows();
        // The administrator name lets administrator-only items such as N24 and N2B open their
        // windows in the test that triggers every item.
        Run().LoginUser = "ADMIN";
    }

    void aChildWindowKeepsTheClientSizeItSet()
    {
        // A desk lays out its controls for a designed client size, larger than its hint.
        WindowRegistry::add("frmregister", [] {
            auto *w = new QWidget;
            w->setWindowTitle("frmregister");
            auto *layout = new QVBoxLayout(w);
            layout->addWidget(new QLabel("small hint"));
            w->resize(900, 500);
            return w;
        });
        ShownMainMenu main;
        // The main window is made larger than the desk, so the area itself cannot be what forces
        // the desk smaller.
        main.resize(1200, 800);
        main.control("N21")->trigger();
        // Lets the queued show and layout events run before any size is read.
        QCoreApplication::processEvents();
        QCOMPARE(subWindowsHolding(main.area(), "frmregister"), 1);
        QCOMPARE(main.area()->subWindowList().first()->widget()->size(), QSize(900, 500));
    }

    // Builds one data row per menu entry that names a window, from the same layout the menu is
    // built from, so a new item is covered without changing this list.
    void eachItemOpensItsWindowOnce_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        for (const MenuEntry &e : MainMenuLayout())
            if (!e.window.isEmpty())
                QTest::newRow(qPrintable(e.name)) << e.name << e.window;
    }
    void eachItemOpensItsWindowOnce()
    {
        QFETCH(QString, item);
        QFETCH(QString, kind);
        ShownMainMenu main;
        // The item is triggered twice: a child must be reused on the second use, while a modal
        // window must be loaded again.
        main.control(item)->trigger();
        main.control(item)->trigger();
        QCoreApplication::processEvents();
        const WindowModel model = WindowModelOf(kind);
        if (model == WindowModel::Child) {
            // Child kind: one construction, one sub-window and nothing else in the area. It gets
            // two activations, one when first shown and one when shown again while active.
            QCOMPARE(created.value(kind), 1);
            QCOMPARE(subWindowsHolding(main.area(), kind), 1);
            QCOMPARE(main.area()->subWindowList().size(), 1);
            // Shown again while active: its activation handler runs again.
            QCOMPARE(activations.value(kind), 2);
        } else {
            // Modal: each use loads it, waits until it is closed and unloads it.
            QCOMPARE(shown.value(kind), 2);
            // Modal kind: built and shown on each use and never placed in the area. The recorder
            // counts one program end per use for ModalEndsProgram kinds and none for the others.
            QCOMPARE(created.value(kind), 2);
            QCOMPARE(main.area()->subWindowList().size(), 0);
            QCOMPARE(rec->ended, model == WindowModel::ModalEndsProgram ? 2 : 0);
        }
        // Under the administrator login, no item may raise a message box.
        QVERIFY(rec->boxes.isEmpty());
    }

    // The seat search and the boards are modal, two boards end the program; the
    // program's own registrations agree with that one table.
    void windowModesAreOneTable()
    {
        // Any kind missing from this hash must be a child, because value() falls back to
        // WindowModel::Child.
        const QHash<QString, WindowModel> modal{{"frmseatsearch", WindowModel::Modal},
                                                {"frmdisplay4", WindowModel::Modal},
                                                {"frmdisplay5", WindowModel::Modal},
                                                {"frmdisplay1", WindowModel::ModalEndsProgram},
                                                {"frmdisplay2", WindowModel::ModalEndsProgram}};
        for (const MenuEntry &e : MainMenuLayout()) {
            if (e.window.isEmpty())
                continue;
            QCOMPARE(int(WindowModelOf(e.window)), int(modal.value(e.window, WindowModel::Child)));
        }
        // In the second half, the program's real registrations are loaded. Each menu kind that
        // find() returns must carry the same model as WindowModelOf, and kinds that are not
        // registered are passed over by the if.
        WindowRegistry::clear();
        WindowRegistry::registerProgramWindows();
        for (const MenuEntry &e : MainMenuLayout())
            if (const auto kind = WindowRegistry::find(e.window))
                QCOMPARE(int(kind->model), int(WindowModelOf(e.window)));
        // frmregister is checked by name as a registered child, so the comparison does not depend
        // only on the loop finding entries.
        QCOMPARE(int(WindowRegistry::find("frmregister")->model), int(WindowModel::Child));
    }

    void administratorItemsDoNothingForOthers()
    {
        // A non-administrator triggers two administrator items. Nothing may be built and no box
        // shown, so the refusal is silent.
        Run().LoginUser = "CLERK";
        MdiMainMenu main;
        main.control("N24")->trigger();
        main.control("N2B")->trigger();
        QVERIFY(created.isEmpty());
        QVERIFY(rec->boxes.isEmpty());
        // The name check is exact and case-sensitive, so lower-case admin is refused as well.
        Run().LoginUser = "admin";   // exact, case-sensitive
        main.control("N24")->trigger();
        QVERIFY(created.isEmpty());
    }

    void windowNotBuiltOpensNothing()
    {
        // With its factory removed, the item stays enabled. Triggering it must add no sub-window,
        // no top-level window and no message.
        WindowRegistry::remove("frmregister");
        MdiMainMenu main;
        QVERIFY(main.control("N21")->isEnabled());
        // The count of top-level widgets before and after catches a window that opened outside the
        // MDI area.
        const int windows = QApplication::topLevelWidgets().size();
        main.control("N21")->trigger();
        QCOMPARE(main.area()->subWindowList().size(), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(rec->boxes.isEmpty());
    }

    void activationFollowsTheSubWindows()
    {
        ShownMainMenu main;
        // Activation through sub-windows needs a main window that the window system has exposed,
        // so the test waits for that before choosing items.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.choose("N21");
        QCOMPARE(activations.value("frmregister"), 1);
        // Opening a second child activates only that child; the first keeps its count of 1.
        main.choose("N2C");
        QCOMPARE(activations.value("frmregisterlist"), 1);
        QCOMPARE(activations.value("frmregister"), 1);
        // Brought to the front again from the menu.
        main.choose("N21");
        QCOMPARE(activations.value("frmregister"), 2);
        // A message box coming and going is no activation.
        Msg::info("Hello");
        QCoreApplication::processEvents();
        QCOMPARE(activations.value("frmregister"), 2);
        // Another window shows it as the menu does.
        QCOMPARE(WindowHost::show("frmregisterlist"), main.dispatch()->instance("frmregisterlist"));
        QCOMPARE(activations.value("frmregisterlist"), 2);
        // Clicking a sub-window in the area activates it.
        main.area()->setActiveSubWindow(main.dispatch()->subWindowOf("frmregister"));
        QCOMPARE(activations.value("frmregister"), 3);
    }

    void childClosingItselfDropsItsFrameAndLoadsAgain()
    {
        ShownMainMenu main;
        main.choose("N22");
        // A QPointer becomes null when its widget is deleted, so it shows the closed child was
        // destroyed and not just hidden.
        QPointer<QWidget> desk = main.dispatch()->instance("frmverify");
        QVERIFY(desk);
        desk->close();
        // Removing the frame and deleting the widget happen through deferred events, so the QTRY_
        // macros poll until they are done.
        QTRY_COMPARE(main.area()->subWindowList().size(), 0);
        QTRY_VERIFY(!desk);
        // Choosing the item again must build a second instance in a new frame.
        main.choose("N22");
        QCOMPARE(created.value("frmverify"), 2);
        QCOMPARE(main.area()->subWindowList().size(), 1);
    }

    void minimisedChildStaysOpen()
    {
        ShownMainMenu main;
        main.choose("N22");
        // Minimising hides the child but must not drop its frame or its instance, nor cause
        // another one to be built.
        main.dispatch()->subWindowOf("frmverify")->showMinimized();
        QCoreApplication::processEvents();
        QCOMPARE(main.area()->subWindowList().size(), 1);
        QVERIFY(main.dispatch()->instance("frmverify"));
        QCOMPARE(created.value("frmverify"), 1);
    }

    void windowListNamesTheOpenWindows()
    {
        ShownMainMenu main;
        main.choose("N21");
        main.choose("N22");
        auto *list = main.findChild<QMenu *>("NWindow");
        QVERIFY(list);
        // Emitting aboutToShow makes the menu rebuild its entries as if the user had opened it.
        emit list->aboutToShow();
        // Two open children give two entries in opening order. The second entry, the window opened
        // last and still active, is the checked one.
        QCOMPARE(list->actions().size(), 2);
        QVERIFY(list->actions()[0]->text().endsWith("frmregister"));
        QVERIFY(list->actions()[1]->isChecked());
        // Triggering an entry activates that entry's sub-window.
        list->actions()[0]->trigger();
        QCOMPARE(main.area()->activeSubWindow(), main.dispatch()->subWindowOf("frmregister"));
        // The open-window entries are no menu controls (no permission test touches them).
        QVERIFY(!main.menuControls().contains(list->actions()[0]));
    }

    void childWindowsAreCentred()
    {
        ShownMainMenu main;
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.choose("N31");
        QMdiSubWindow *sub = main.dispatch()->subWindowOf("repcandlist");
        QVERIFY(sub);
        // Centring is measured against the viewport, which is the area's visible part. Integer
        // halving can move the result by one pixel, hence the tolerance. For example, a 998-wide
        // viewport with a 200-wide frame expects x = 499 - 100 = 399.
        const QSize area = main.area()->viewport()->size();
        QVERIFY(qAbs(sub->x() - (area.width() / 2 - sub->width() / 2)) <= 1);
        QVERIFY(qAbs(sub->y() - (area.height() / 2 - sub->height() / 2)) <= 1);
    }

    void instanceLoadsWithoutShowing()
    {
        MdiMainMenu main;
        // instance() builds the window without showing it, so created is 1 and activations stays
        // 0. A second call returns the same pointer, and an unregistered kind gives nullptr.
        QWidget *w = WindowHost::instance("frmregister");
        QVERIFY(w);
        QCOMPARE(created.value("frmregister"), 1);
        QCOMPARE(activations.value("frmregister"), 0);
        QCOMPARE(WindowHost::instance("frmregister"), w);
        QCOMPARE(WindowHost::instance("nosuchwindow"), nullptr);
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("ended");
        // The answers are passed as int through the data table and converted back to Msg::Answer.
        // No must end nothing, and Yes must end the program once.
        QTest::newRow("no") << int(Msg::Answer::No) << 0;
        QTest::newRow("yes") << int(Msg::Answer::Yes) << 1;
    }
    void exitAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, ended);
        MdiMainMenu main;
        // The recorder gives this answer to the next box instead of waiting for an operator.
        rec->answerNext(Msg::Answer(answer));
        main.control("MnuExit")->trigger();
        QCOMPARE(rec->ended, ended);
        // The exact text, icon, buttons and default No are checked in both rows, so the question
        // is asked whatever the answer.
        QCOMPARE(rec->lastText(), QString("Are You Sure About Quiting ?"));
        QCOMPARE(rec->boxes.last().icon, Msg::Icon::Critical);
        QCOMPARE(rec->boxes.last().buttons, Msg::Buttons::YesNo);
        QCOMPARE(rec->boxes.last().defaultAnswer, Msg::Answer::No);
    }

    void closingAsksFirst()
    {
        MdiMainMenu main;
        main.show();
        // An open child lets the test show that refusing to close leaves the sub-windows in place.
        main.choose("N21");
        rec->answerNext(Msg::Answer::No);
        main.close();
        // Answering No keeps the main window visible and ends nothing.
        QVERIFY(main.isVisible());
        QCOMPARE(rec->ended, 0);
        // This prompt differs from Exit's in the case of one word, and each text is compared
        // exactly.
        QCOMPARE(rec->lastText(), QString("Are You sure about Quiting ?"));
        QCOMPARE(main.area()->subWindowList().size(), 1);
        rec->answerNext(Msg::Answer::Yes);
        main.close();
        QCOMPARE(rec->ended, 1);
    }

    void reconnectSaysConnectedOnlyWhenConnected()
    {
        // The server setting is saved and then restored right after the trigger, so the second
        // attempt reaches the usual server.
        const QByteArray saved = qgetenv("ZORVE_DB_SERVER");
        // Port 1 on the loopback address makes the connection attempt fail.
        qputenv("ZORVE_DB_SERVER", "127.0.0.1:1");
        MdiMainMenu main;
        main.control("mnuconnect")->trigger();
        qputenv("ZORVE_DB_SERVER", saved);
        // The failure alone: no "Connected!!" after it.
        QCOMPARE(rec->boxes.size(), 1);
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Warning);
        // Only the code at the end of the warning text is compared.
        QVERIFY(rec->boxes[0].text.endsWith(" 2002"));
        QCOMPARE(rec->ended, 0);

        // Clearing the recorder means the second attempt's boxes are counted on their own. It must
        // report success with an information box and leave Db() open.
        rec->clear();
        main.control("mnuconnect")->trigger();
        QCOMPARE(rec->texts(), QStringList{"Connected!!"});
        QCOMPARE(rec->boxes[0].icon, Msg::Icon::Information);
        QVERIFY(Db().isOpen());
    }
};

QTEST_MAIN(TestMenuDispatch)
#include "test_menu_dispatch.moc"
