// Closing a board from the menu: the boards of "&Display - 2" and "&Display - 3" end
// the program, as does the board no menu item opens; those of "&Display - 1" and
// "Display - 4 (Collegewise)" return to it.
#include "BoardFixture.h"
#include "shell/MenuDispatch.h"
#include "shell/WindowRegistry.h"
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QtTest>

using namespace BoardFixture;

class TestBoardClose : public QObject {
    Q_OBJECT

private slots:
    void closing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("ended");
        QTest::newRow("Display - 1") << "frmdisplay4" << 0;
        QTest::newRow("Display - 2") << "frmdisplay1" << 1;
        QTest::newRow("Display - 3") << "frmdisplay2" << 1;
        QTest::newRow("Display - 4 (Collegewise)") << "frmdisplay5" << 0;
        QTest::newRow("unopened board") << "frmdisplay" << 1;
    }
    void closing()
    {
        QFETCH(QString, kind);
        QFETCH(int, ended);
        auto rec = openFreshDatabase();
        setControl("m", 0);
        WindowRegistry::clear();
        WindowRegistry::registerProgramWindows();
        QMainWindow main;
        auto *area = new QMdiArea;
        main.setCentralWidget(area);
        MenuDispatch menu(area, &main);

        // The operator closes the board once it is on the screen.
        QString shownTitle;
        QTimer closer;
        closer.setInterval(100);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                shownTitle = w->windowTitle();
                w->close();
            }
        });
        closer.start();
        menu.open(kind);
        closer.stop();
        QVERIFY(!shownTitle.isEmpty());
        QCOMPARE(rec->ended, ended);
        QVERIFY(rec->boxes.isEmpty());
    }
};

QTEST_MAIN(TestBoardClose)
#include "test_board_close.moc"
