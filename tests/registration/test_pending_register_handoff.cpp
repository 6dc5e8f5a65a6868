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
        QCOMPARE(Tag(d.w.get()), QString("DV00000002,100002,1,500"));
        QCOMPARE(d.w->text[1]->text(), QString("DV00000002"));
        QCOMPARE(d.w->text[0]->text(), QString("100002"));
        QCOMPARE(d.w->text[8]->text(), QString("120"));
        QCOMPARE(d.w->FromRank, QString("1"));
        QCOMPARE(d.w->ToRank, QString("500"));
        QVERIFY(d.msgs->boxes.isEmpty());

        // The operator types another number; activating the desk again looks up the
        // handed-over candidate again.
        d.w->text[0]->setText("100001");
        d.w->text[1]->clear();
        d.w->activated();
        QCOMPARE(d.w->text[0]->text(), QString("100002"));
        QCOMPARE(d.w->text[8]->text(), QString("120"));
    }
};

QTEST_MAIN(TestPendingRegisterHandOff)
#include "test_pending_register_handoff.moc"
