// Closing a window in the main window, by its close box, Esc or its menu, runs no
// check of the box the focus was in: no message, and the window goes at once.
#include "ShellFixture.h"
#include "common/RunValues.h"
#include "shell/MdiMainMenu.h"
#include "shell/MenuDispatch.h"
#include "shell/WindowRegistry.h"
#include "support/MessageRecorder.h"
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QtTest>

namespace {

// The middle of the sub-window's close box, as its title bar lays it out.
QPoint closeBoxOf(QMdiSubWindow *sub)
{
    // The option copies the sub-window's flags, state and title, so the style places the close box
    // where the real title bar puts it.
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState() | QStyle::State_Active;
    opt.state |= QStyle::State_Active;
    opt.text = sub->windowTitle();
    const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    // The title bar sits inside the frame border, at the top, and is as high as the style's title
    // bar height.
    opt.rect = QRect(border, border, sub->width() - 2 * border, height);
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, sub).center();
}

QAction *closeItemOf(QMdiSubWindow *sub)
{
    // The ampersand is removed so that the Close item matches whatever mnemonic letter it has; no
    // match returns null and fails the test.
    for (QAction *a : sub->systemMenu()->actions())
        if (a->text().remove('&') == QLatin1String("Close"))
            return a;
    return nullptr;
}

} // namespace

class TestClosingWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<MdiMainMenu> main;

private slots:
    void initTestCase()
    {
        ShellFixture::openFreshDatabase();
        WindowRegistry::registerProgramWindows();
        RunValues &run = Run();
        run.SubjectCode = QStringLiteral("BTECH");
        run.CounsellingType = QStringLiteral("R1");
        run.CentreName = QStringLiteral("BENGALURU");
        run.TerminalCode = QStringLiteral("001");
        run.LoginUser = QStringLiteral("COUNSEL1");
        main = std::make_unique<MdiMainMenu>();
        main->resize(1200, 900);
        // Another window stays open behind the one being closed.
        main->area()->addSubWindow(new QLineEdit)->show();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    void cleanupTestCase() { main.reset(); }

    void closingChecksNoBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("way");
        struct Row {
            const char *kind, *box, *typed;
        };
        const Row windows[] = {
            {"frmregister", "text(0)", ""},     {"frmregister", "text(1)", ""},
            {"frmverify", "text(0)", ""},       {"frmverify", "text(1)", ""},
            {"frmpayment", "text(1)", ""},      {"frmcancel", "text(0)", ""},
            {"frmcancel", "text(1)", ""},       {"frmseatallot", "text(1)", ""},
            {"repcandlist", "mskdt(0)", "31/02/2026"},
            {"repallotlist", "mskdt(0)", "31/02/2026"}, {"reppaymentlist", "mskdt(1)", "99/99/9999"},
        };
        // Each of the three ways is crossed with every window entry, giving one data row per pair.
        for (const char *way : {"close box", "Esc", "menu"})
            for (const Row &r : windows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(r.kind, r.box, way)))
                    << r.kind << r.box << r.typed << way;
    }
    void closingChecksNoBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, way);
        QWidget *w = main->dispatch()->open(kind);
        QVERIFY(w);
        // A guarded pointer, because closing may delete the sub-window, and after that it reads as
        // null.
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        auto *field = w->findChild<QLineEdit *>(box);
        QVERIFY(field);
        field->setFocus(Qt::OtherFocusReason);
        // The date boxes get an invalid date, so any check of the focused box on leaving it would
        // raise a message.
        field->setText(typed);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        // The recorder is installed after the setup, so only messages raised while closing are
        // counted.
        auto rec = MessageRecorder::install();

        if (way == "close box") {
            // The title bar presses the control that the pointer last moved onto.
            QTest::mouseMove(sub, sub->rect().center());
            // The pointer first moves onto the window's middle and then onto the close box, so the
            // title bar registers it as over the close control before the click.
            QTest::mouseMove(sub, closeBoxOf(sub));
            QTest::mouseClick(sub, Qt::LeftButton, {}, closeBoxOf(sub));
        } else if (way == "Esc") {
            QTest::keyClick(field, Qt::Key_Escape);
        } else {
            QAction *close = closeItemOf(sub);
            QVERIFY(close);
            close->trigger();
        }
        // Passes whether the window was deleted or only hidden.
        QTRY_VERIFY(!sub || !sub->isVisible());
        QVERIFY2(rec->boxes.isEmpty(), qPrintable(rec->texts().join('|')));
    }
};

QTEST_MAIN(TestClosingWindows)
#include "test_closing_windows.moc"
