// A lost link during a desk step: reconnect once and rerun the whole step in a fresh
// transaction; a second loss shows the network message and leaves nothing written.
#include "fixtures/RegisterDeskFixture.h"
#include "registration/FrmRegisterWrites.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include "support/TestDb.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace RegisterDeskFixture;

namespace {
// This exact text is expected only after the link is lost twice in the same step.
const QString Network = QStringLiteral("Check for Network Connection!!");
}

// TestDb drops the link just before a statement containing the given text, or right after a
// commit. Each step must then either finish with its rows written once or, after a second loss,
// leave no rows and show the network message.
class TestRegisterLostLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initRun(); }

    void stepRerunsOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("cutBefore");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("message");
        // cutBefore is a fragment of the statement the link drops before, and times is how often
        // it drops. A changed value of 0 means the step wrote nothing.
        QTest::addColumn<int>("changed");   // the step's rows afterwards
        const QString done = RegisterText::Completed;
        QTest::newRow("register: the re-read") << "register" << "from student s, mascategory c" << 1 << done << 1;
        QTest::newRow("register: the student flag") << "register" << "update student set fregister = 'T'" << 1 << done << 1;
        QTest::newRow("register: the registration row") << "register" << "insert into seatallot" << 1 << done << 1;
        QTest::newRow("register: the instruments") << "register" << "insert into studfee" << 1 << done << 1;
        QTest::newRow("register: lost twice") << "register" << "insert into studfee" << 2 << Network << 0;
        // When the link drops after the commit, exactly one set of rows is still expected, so a
        // rerun must not write the step twice.
        QTest::newRow("register: after the commit") << "register" << "after commit" << 1 << done << 1;
        QTest::newRow("flag: after the commit") << "flag" << "after commit" << 1 << "" << 1;
        QTest::newRow("reset: after the commit") << "reset" << "after commit" << 1 << RegisterText::ResetDone << 1;
        QTest::newRow("reset: the row") << "reset" << "update seatallot set fcanceldate" << 1 << RegisterText::ResetDone << 1;
        QTest::newRow("reset: the flag") << "reset" << "update student set fregister = null" << 1 << RegisterText::ResetDone << 1;
        QTest::newRow("reset: lost twice") << "reset" << "update student set fregister = null" << 2 << Network << 0;
        QTest::newRow("lookup") << "lookup" << "left outer join seatallot" << 1 << "" << 1;
        QTest::newRow("lookup: lost twice") << "lookup" << "left outer join seatallot" << 2 << Network << 0;
        QTest::newRow("new bank") << "bank" << "insert ignore into masbank" << 1 << "" << 1;
        QTest::newRow("new bank: lost twice") << "bank" << "insert ignore into masbank" << 2 << Network << 0;
    }
    void stepRerunsOnce()
    {
        QFETCH(QString, step);
        QFETCH(QString, cutBefore);
        QFETCH(int, times);
        QFETCH(QString, message);
        QFETCH(int, changed);
        resetData();
        Candidate c;
        // A reset needs a registered candidate with a registration row to cancel.
        if (step == "reset")
            c.fregister = "T";
        addCandidate(c);
        if (step == "reset")
            addRegistration(c);
        // ADMIN is needed for the Reset button. This slot never switches back.
        Run().LoginUser = "ADMIN";
        Desk d;
        // The lookup step runs its own lookup after the cut is armed, so it is not done here.
        if (step != "lookup")
            d.find(c.appNo);
        // Messages from setting up are discarded, so only the step's own messages are compared.
        d.msgs->clear();
        if (cutBefore == "after commit")
            TestDb::cutLinkAfterCommit();
        else
            TestDb::cutLinkBefore(cutBefore, times);

        int rows = 0;
        if (step == "register") {
            d.w->spread->setText(1, 1, "D");
            d.w->spread->setText(2, 1, "111111");
            d.w->spread->setText(3, 1, "01/05/2025");
            d.w->spread->setText(4, 1, "CANARA BANK");
            d.w->spread->setText(5, 1, "1000");
            d.w->cmd[0]->click();
            // A successful register writes one registration row, one instrument row and one flag,
            // giving a total of 3. Two losses leave 0.
            rows = count("select count(*) from seatallot") + count("select count(*) from studfee")
                   + count("select count(*) from student where fregister = 'T'");
            QCOMPARE(rows, 3 * changed);
            rows = changed;
        } else if (step == "flag") {
            d.w->chk[0]->setChecked(true);
            d.w->cmd[0]->click();
            rows = count("select count(*) from student where fflag = 'T'");
        } else if (step == "reset") {
            // The Yes answer goes to the confirmation question, whose text the filter below drops
            // before comparing.
            d.msgs->answerNext(Msg::Answer::Yes);
            d.w->cmd[3]->click();
            rows = count("select count(*) from seatallot where fcancelremarks = 'Registration Cancel'");
            // The flag is cleared exactly when the cancel row is written, never only one of the
            // two.
            QCOMPARE(count("select count(*) from student where fregister = 'T'"), 1 - rows);
        } else if (step == "lookup") {
            d.find(c.appNo);
            rows = d.w->text[8]->text().isEmpty() ? 0 : 1;
        } else {
            // The text before the hyphen becomes the new bank code and the rest becomes the name.
            // After a success the cell shows only the name; after two losses it keeps the typed
            // text.
            d.typeCell(4, 1, "ABC-ABC BANK");
            rows = count("select count(*) from masbank where fbankcode = 'ABC'");
            QCOMPARE(d.w->spread->text(4, 1), changed ? QString("ABC BANK") : QString("ABC-ABC BANK"));
        }
        QCOMPARE(rows, changed);
        const QStringList texts = d.msgs->texts().filter(QRegularExpression("^(?!Reset the registration)"));
        QCOMPARE(texts, message.isEmpty() ? QStringList() : QStringList{message});
        // The desk works on: the next step reconnects by itself.
        d.find(c.appNo);
        // Even after two losses the next lookup finds the candidate with the default rank of 100.
        QCOMPARE(d.w->text[8]->text(), QString("100"));
    }
};

QTEST_MAIN(TestRegisterLostLink)
#include "test_register_lost_link.moc"
