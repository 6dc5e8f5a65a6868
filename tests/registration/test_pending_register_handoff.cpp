// "Register" in the registration pending list opens the real registration desk with
// that candidate looked up in the scheduled range the list read at load.
#include "fixtures/RegisterDeskFixture.h"
#include "registration/FrmRegisterList.h"
#include "common/WindowConventions.h"
#include "platform/grid/SpreadGrid.h"
#include "common/WindowHost.h"
#include "support/GridCells.h"
#include <QLineEdit>
#include <QtTest>

using namespace RegisterDeskFixture;

class TestPendingRegisterHandOff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initRun(); }

    void registerOpensTheDeskWithTheCandidateLookedUp()
    {
        resetData();                                  // scheduled range 1 to 500
        for (auto [app, id, rank] : {std::tuple{"100001", "DV00000001", 100}, {"100002", "DV00000002", 120}}) {
            Candidate c;
            c.appNo = app;
            c.examRegNo = id;
            c.rank = rank;
            addCandidate(c);
        }
        FrmRegisterList list;
        list.show();
        list.activated();                             // 1 to 500: listed at once
        QCOMPARE(list.spread->maxRows(), 2);

        Desk d;                                       // the desk, loaded and empty
        int shown = 0;
        WindowHost::install([&](const QString &kind, bool show) -> QWidget * {
            if (kind != "frmregister")
                return nullptr;
            if (show) {
                ++shown;
                d.w->activateWindow();
                d.w->activated();                     // as the main window does on activation
            }
            return d.w.get();
        });
        GridCells::click(list.spread, FrmRegisterList::RegisterCol, 2);
        WindowHost::install({});

        QCOMPARE(shown, 1);
        QCOMPARE(d.w->text[1]->text(), QString("DV00000002"));
        QCOMPARE(d.w->text[0]->text(), QString("100002"));
        QCOMPARE(d.w->text[8]->text(), QString("120"));
        QCOMPARE(d.w->FromRank, QString("1"));
        QCOMPARE(d.w->ToRank, QString("500"));
        QVERIFY(d.msgs->boxes.isEmpty());
        // The hand-off is used once.
        QCOMPARE(Tag(d.w.get()), QString());

        // The operator types an instrument, works in another window and comes back:
        // the activation keeps what he typed.
        d.w->spread->setText(1, 1, "D");
        d.w->spread->setText(2, 1, "123456");
        d.w->activated();
        QCOMPARE(d.w->text[0]->text(), QString("100002"));
        QCOMPARE(d.w->spread->text(1, 1), QString("D"));
        QCOMPARE(d.w->spread->text(2, 1), QString("123456"));
        QVERIFY(d.msgs->boxes.isEmpty());

        // Handing him over again looks him up again.
        WindowHost::install([&](const QString &kind, bool show) -> QWidget * {
            if (kind != "frmregister")
                return nullptr;
            if (show)
                d.w->activated();
            return d.w.get();
        });
        GridCells::click(list.spread, FrmRegisterList::RegisterCol, 2);
        WindowHost::install({});
        QCOMPARE(d.w->spread->text(2, 1), QString());
        QCOMPARE(d.w->text[8]->text(), QString("120"));
    }
};

QTEST_MAIN(TestPendingRegisterHandOff)
#include "test_pending_register_handoff.moc"
