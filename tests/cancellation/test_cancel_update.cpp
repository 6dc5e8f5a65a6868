// The cancellation desk's Update: a cancellation returns the seat and suspends, a
// surrender only suspends; the answers to its questions; Update only ever acts on the
// candidate of the last successful lookup, once; reruns after a lost link.
#include "CancelFixture.h"
#include "cancellation/CancelText.h"
#include "cancellation/CancelWrites.h"
#include "cancellation/FrmCancel.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "support/NarrowColumn.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace CancelFixture;

namespace {

// The text expected when link losses outlast the rerun in aStepRerunsAfterALostLink. It is
// compared literally.
const QString Network = QStringLiteral("Check for Network Connection!!");

// The candidate's flags as "register/verify/feepaid/college/suspend/hold/flag".
QString flags(const QString &app = "10001")
{
    // Null flags print as '-', so all seven fields always appear. For example, a candidate with
    // only suspend, hold and flag set reads "-/-/-/-/T/T/T".
    return value("select concat_ws('/', ifnull(fregister,'-'), ifnull(fverify,'-'), ifnull(ffeepaid,'-'),"
                 " ifnull(fcollcode,'-'), ifnull(fsuspend,'-'), ifnull(fhold,'-'), ifnull(fflag,'-'))"
                 " from student where app_no = ?",
                 {app})
        .toString();
}

// Counts the candidate's seatallot rows that carry a cancel date, that is, his closed rows.
int closedRows(const QString &app = "10001")
{
    return count("select count(*) from seatallot where fappno = ? and fcanceldate is not null", {app});
}

} // namespace

class TestCancelUpdate : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<MessageRecorder> m_rec;
    // Installed as the office in init(), this records which documents would have been opened;
    // opened starts empty in each test.
    std::shared_ptr<wp::RecordingOffice> m_office;

    // Looks him up, answers Yes to the question and `form` to the form's.
    void updateWith(FrmCancel &desk, Msg::Answer form = Msg::Answer::No)
    {
        // The first queued answer, Yes, goes to the confirmation. The second goes to the form
        // question; the default No opens no form.
        m_rec->answerNext(Msg::Answer::Yes);
        m_rec->answerNext(form);
        desk.cmd[0]->click();
    }

private slots:
    void initTestCase()
    {
        // The program directory variable is pointed inside the temporary directory before the
        // database opens.
        qputenv("ZORVE_PROGRAM_DIR", m_dir.filePath("bin").toLocal8Bit());
        openFreshDatabase(m_dir.path());
    }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
        // Conversion is switched off, and a new recorder is installed for each test, so opened
        // only reflects that test.
        m_office = std::make_shared<wp::RecordingOffice>();
        m_office->setConvertForReal(false);
        wp::Office::install(m_office);
    }
    void cleanup()
    {
        // Clears any link cuts and the after-commit hook, so faults planted by one test never
        // reach the next.
        TestDb::clearCuts();
        DbConnection::setAfterCommitHook({});
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    // A holder with hold, flag and an admission-order date set is cancelled with a padded reason.
    void cancellationReturnsTheSeatAndSuspends()
    {
        Candidate c;
        c.allot();
        c.fhold = "T";
        c.fflag = "T";
        c.fadmorddate = "2025-06-06 13:00:00";
        const qint64 row = addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        desk->text5->setPlainText("  wants another university  ");
        updateWith(*desk);
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::AskForm}));
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Question);
        QCOMPARE(m_rec->boxes[0].buttons, Msg::Buttons::YesNo);

        // The counts move from 6/4 to 7/3: one seat passes from the second figure back to the
        // first. Only the G row he held changes; H stays at 6/4.
        QCOMPARE(seatCounts("G"), QString("7/3"));
        QCOMPARE(seatCounts("H"), QString("6/4"));   // only the very seat he held
        // Cancelling leaves fcanseats null on his matrix row.
        QCOMPARE(value("select fcanseats from seatmatrix where freserve = 'G'"), QVariant());
        // Register, verify, fee-paid and college are cleared and suspend is set. Hold and flag
        // keep their T.
        QCOMPARE(flags(), QString("-/-/-/-/T/T/T"));   // hold and flag untouched
        // The closed row records the user, terminal and the reason with its surrounding spaces
        // trimmed. It keeps his allotment number, receipt, amount, college and order date.
        QCOMPARE(value("select concat_ws('|', fcanceluser, fcancelterm, fcancelremarks, fallotno, frecno,"
                       " frecamount, fcollcode, date(fadmorddate)) from seatallot where fregcode = ?",
                       {row})
                     .toString(),
                 QString("ADMIN|001|wants another university|00042|00007|5000|C001|2025-06-06"));
        // The cancel stamp lies between 0 and 60 seconds before the server's now(), which shows it
        // was written at Update.
        QCOMPARE(count("select count(*) from seatallot where fregcode = ?"
                       " and timestampdiff(second, fcanceldate, now()) between 0 and 60",
                       {row}),
                 1);
        // No to the form: none shown; the window is emptied all the same.
        QVERIFY(m_office->opened.isEmpty());
        QCOMPARE(desk->text[0]->text(), QString());
        QCOMPARE(desk->text5->toPlainText(), QString());
        QCOMPARE(desk->lblfinal[0]->text(), QString());
        QVERIFY(!desk->found());
    }

    // The default candidate holds no seat, so Update surrenders: counts stay 6/4 in both rows,
    // only suspend is set, and his one row is closed.
    void surrenderSuspendsWithoutASeatMovement()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        lookUp(*desk, "10001");
        updateWith(*desk);
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmSurrender, CancelText::AskForm}));
        QCOMPARE(seatCounts("G"), QString("6/4"));
        QCOMPARE(seatCounts("H"), QString("6/4"));
        QCOMPARE(flags(), QString("-/-/-/-/T/-/-"));
        QCOMPARE(closedRows(), 1);
        // An empty reason is stored as an empty text.
        QCOMPARE(value("select fcancelremarks from seatallot").toString(), QString(""));
        // An empty reason is stored as '' rather than NULL.
        QVERIFY(!value("select fcancelremarks from seatallot").isNull());
    }

    // Remark columns differ between installations: the reason box takes what the
    // column holds here, typed or pasted, and Update stores it whole.
    void aLongReasonStopsAtTheColumnWidth_data()
    {
        // A width of 0 leaves the column at the reference schema's width, where all 300 characters
        // fit.
        QTest::addColumn<int>("width");   // 0: the reference schema's
        QTest::addColumn<bool>("paste");
        QTest::addColumn<int>("stored");
        QTest::newRow("255 wide, typed") << 255 << false << 255;
        QTest::newRow("255 wide, pasted") << 255 << true << 255;
        QTest::newRow("reference width") << 0 << false << 300;
    }
    void aLongReasonStopsAtTheColumnWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, paste);
        QFETCH(int, stored);
        // A NarrowColumn is created only when the row gives a width, and that width is the limit
        // the reason box must follow.
        std::optional<NarrowColumn> narrow;
        if (width)
            narrow.emplace("seatallot", "fcancelremarks", width);
        addCandidate(Candidate());
        auto desk = openDesk();
        lookUp(*desk, "10001");
        QString reason;
        // Builds a 300-character reason cycling a to z, so a cut at 255 can be checked at the
        // exact character.
        for (int i = 0; i < 300; ++i)
            reason += QChar('a' + i % 26);
        desk->text5->setFocus();
        if (paste)
            desk->text5->insertPlainText(reason);
        else
            QTest::keyClicks(desk->text5, reason);
        // On a 255-wide column, typing and pasting both stop at 255 characters. What the box holds
        // is then stored whole.
        QCOMPARE(desk->text5->toPlainText(), reason.left(stored));
        updateWith(*desk);
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmSurrender, CancelText::AskForm}));
        QCOMPARE(value("select fcancelremarks from seatallot").toString(), reason.left(stored));
    }

    // Answering No to the confirmation writes nothing: no closed row, counts 6/4, flags as
    // allotted. The window is still emptied.
    void noToTheQuestionWritesNothing()
    {
        Candidate c;
        c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        m_rec->answerNext(Msg::Answer::No);
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), QStringList{CancelText::ConfirmCancel});
        QCOMPARE(closedRows(), 0);
        QCOMPARE(seatCounts(), QString("6/4"));
        QCOMPARE(flags(), QString("T/T/T/C001/-/-/-"));
        QCOMPARE(desk->text[2]->text(), QString());
    }

    // Six ways of reaching Update without a current successful lookup. With empty boxes the desk
    // asks for keys; in the other cases it answers NotFound.
    void updateNeedsASuccessfulLookup_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty boxes") << "empty" << CancelText::EnterKeysToUpdate;
        QTest::newRow("typed, never looked up") << "typed" << CancelText::NotFound;
        QTest::newRow("failed lookup after a good one") << "failed" << CancelText::NotFound;
        QTest::newRow("key edited after the lookup") << "edited" << CancelText::NotFound;
        QTest::newRow("same keys, closed elsewhere since") << "again" << CancelText::NotFound;
        QTest::newRow("after Cancel") << "cancel" << CancelText::EnterKeysToUpdate;
    }
    void updateNeedsASuccessfulLookup()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        Candidate holder;
        holder.allot();
        addCandidate(holder);
        Candidate other;
        other.appNo = "10002";
        other.examRegNo = "20002";
        other.centre = "KALABURAGI";
        addCandidate(other);
        auto desk = openDesk();
        if (how != "empty" && how != "typed")
            lookUp(*desk, "10001");
        if (how == "typed")
            desk->text[0]->setText("10001");
        if (how == "failed")
            lookUp(*desk, "10002");   // not at this centre: the holder stays shown
        if (how == "edited") {
            desk->text[1]->setFocus();
            QTest::keyClicks(desk->text[1], "9");
        }
        if (how == "cancel")
            desk->cmd[1]->click();
        if (how == "again") {
            // A second connection moves his live row to another centre. Leaving the DAVRO Id. box
            // then reruns the lookup on the same keys, and it fails.
            TestDb::openExtra()->execute("update seatallot set fregplace = 'KALABURAGI' where fappno = '10001'");
            leaveBox(*desk, 1);
            QCOMPARE(m_rec->lastText(), CancelText::NotFound);
        }
        m_rec->clear();
        // Yes and No are queued, yet only one warning is recorded. Update refuses before asking
        // anything.
        m_rec->answerNext(Msg::Answer::Yes);
        m_rec->answerNext(Msg::Answer::No);
        desk->cmd[0]->click();
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        // Neither candidate has a closed row, and the counts and the holder's flags are unchanged.
        QCOMPARE(closedRows("10001") + closedRows("10002"), 0);
        QCOMPARE(seatCounts(), QString("6/4"));
        QCOMPARE(flags(), QString("T/T/T/C001/-/-/-"));
    }

    // Two counters cancel the same candidate: the seat comes back once.
    void aRepeatedUpdateReturnsNothingTwice()
    {
        // Two desks look up the same holder, and the first one cancels him.
        Candidate c;
        c.allot();
        addCandidate(c);
        auto first = openDesk();
        lookUp(*first, "10001");
        auto second = openDesk();
        lookUp(*second, "10001");
        updateWith(*first);
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        // Only Yes is queued for the second desk. It confirms, then gets Changed instead of the
        // form question; one row stays closed and the counts stay 7/3, not 8/2.
        second->cmd[0]->click();
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::Changed}));
        QCOMPARE(closedRows(), 1);
        QCOMPARE(seatCounts(), QString("7/3"));
        QCOMPARE(second->text[0]->text(), QString());

        // The step itself, run again with the same request, closes and returns nothing.
        CloseRequest again{{"10001", "20001"}, "C001", ShownSeat(), ""};
        // Calling CloseRegistration directly with the same keys and seat codes finds no live row.
        // It reports NothingToClose and returns no seat.
        again.seat.codes = {"CSE", "C001", "GM", "G", "1st Shift"};
        qint64 closing = 0;
        QCOMPARE(CloseRegistration(Db(), again, closing).kind, CloseOutcome::Kind::NothingToClose);
        QCOMPARE(seatCounts(), QString("7/3"));
    }

    // Between the lookup and Update another counter changed what the lookup showed.
    void changedSinceTheLookupWritesNothing_data()
    {
        // In each row, a second connection applies a change after the lookup and before Update.
        QTest::addColumn<bool>("holder");
        QTest::addColumn<QString>("change");
        QTest::newRow("seat allotted since") << false << "update student set fcollcode = 'C001'";
        QTest::newRow("suspended since") << true << "update student set fsuspend = 'T'";
        QTest::newRow("other seat in the row") << true << "update seatallot set freserve = 'H'";
        // This row copies the candidate's row without a cancel date, so he has two live rows.
        QTest::newRow("second live row") << false
                                         << "insert into seatallot (fappno, fexamregno, fmainsub, fcountype,"
                                            " fregdate, fverifydate, fregplace) select fappno, fexamregno,"
                                            " fmainsub, fcountype, fregdate, fverifydate, fregplace from seatallot";
        QTest::newRow("row closed since") << false << "update seatallot set fcanceldate = now()";
    }
    void changedSinceTheLookupWritesNothing()
    {
        QFETCH(bool, holder);
        QFETCH(QString, change);
        Candidate c;
        if (holder)
            c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        const QString before = flags();
        // The change is made through a separate connection and committed, so the desk's connection
        // sees it as another counter's work.
        TestDb::openExtra()->execute(change);
        // The closed count is taken after the change, because "row closed since" itself closes a
        // row.
        const int closedBefore = count("select count(*) from seatallot where fcanceldate is not null");
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::Yes);
        desk->cmd[0]->click();
        // Only Yes is queued. Update confirms with the question that fits the lookup, then answers
        // Changed and writes nothing.
        QCOMPARE(m_rec->texts(), QStringList({holder ? CancelText::ConfirmCancel : CancelText::ConfirmSurrender,
                                              CancelText::Changed}));
        QCOMPARE(count("select count(*) from seatallot where fcanceldate is not null"), closedBefore);
        QCOMPARE(seatCounts("G"), QString("6/4"));
        QCOMPARE(seatCounts("H"), QString("6/4"));
        // For the student updates, the flags differ from `before` by the injected change itself,
        // so flags are compared only for the seatallot changes.
        if (!change.contains("update student"))
            QCOMPARE(flags(), before);
        QCOMPARE(desk->text[0]->text(), QString());
    }

    // Cancelled once, his suspension lifted, registered and allotted again in the same
    // counselling type: Update locks and closes his live row, never the closed one.
    void aCandidateCancelledBeforeIsCancelledAgain()
    {
        // He has one closed row from an earlier cancellation and one live row copied from it with
        // fresh dates, allotment 00042 and receipt 00009.
        Candidate first;
        first.allot();
        first.fallotno = "00005";
        first.fcanceldate = "2025-06-04 12:00:00";
        first.fcanceluser = "ADMIN";
        first.fcancelremarks = "first time";
        const qint64 closed = addCandidate(first);
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                     " fverifydate, fsubcode, fcollcode, fquota, fcatcode, freserve, fshift, fallotno, fallotdate,"
                     " frecno, frecdate) select fappno, fexamregno, frank, fmainsub, fcountype, now(), fregplace,"
                     " now(), fsubcode, fcollcode, fquota, fcatcode, freserve, fshift, '00042', now(), '00009', now()"
                     " from seatallot where fregcode = ?",
                     {closed});
        // The live row's key is kept to check that this is the row Update closes.
        const qint64 live = Db().lastInsertId();
        auto desk = openDesk();
        lookUp(*desk, "10001");
        updateWith(*desk);
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::AskForm}));
        // Two closed rows now exist. The older one keeps its own date and remark, and the live row
        // is the one newly closed.
        QCOMPARE(closedRows(), 2);
        QCOMPARE(value("select concat_ws('|', fcanceldate, fcancelremarks) from seatallot where fregcode = ?", {closed})
                     .toString(),
                 QString("2025-06-04 12:00:00|first time"));
        QCOMPARE(count("select count(*) from seatallot where fregcode = ? and fcanceldate is not null", {live}), 1);
        QCOMPARE(seatCounts(), QString("7/3"));
        QCOMPARE(flags(), QString("-/-/-/-/T/-/-"));
    }

    // His seat has no matrix row to go back to (the matrix was reloaded from outside):
    // the cancellation is refused whole instead of closing him and losing the seat.
    void aSeatWithoutItsMatrixRowIsNotCancelled()
    {
        // After the lookup, his G matrix row moves to another shift, so his seat's codes match no
        // matrix row.
        Candidate c;
        c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        TestDb::openExtra()->execute("update seatmatrix set fshift = '2nd Shift' where freserve = 'G'");
        updateWith(*desk);
        // Update answers Changed. Nothing is closed, the flags stay as allotted and the G counts
        // stay 6/4.
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::Changed}));
        QCOMPARE(closedRows(), 0);
        QCOMPARE(flags(), QString("T/T/T/C001/-/-/-"));
        QCOMPARE(value("select concat(fpendseats, '/', fallotseats) from seatmatrix where freserve = 'G'").toString(),
                 QString("6/4"));
    }

    // Another counter tries to close the row after this one has looked at it: the row
    // is locked until this step ends, so it waits and only one close lands.
    void theRowIsLockedFromTheCheckToTheEnd()
    {
        // A second connection tries to close the same row at the moment the desk stamps it.
        Candidate c;
        c.allot();
        const qint64 row = addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        bool fired = false, otherClosed = false, otherWaited = false;
        std::unique_ptr<DbConnection> other = TestDb::openExtra();
        // The other session's lock wait is set to one second, so its blocked update fails quickly
        // instead of stalling the test.
        other->execute("set session innodb_lock_wait_timeout = 1");
        // The statement hook fires once, when the desk sends the update that stamps fcanceldate.
        // At that point the other connection tries to close the same still-open row.
        DbConnection::setStatementHook([&](const QString &sql) {
            if (fired || !sql.contains("update seatallot set fcanceldate"))
                return;
            fired = true;
            try {
                otherClosed = other->execute("update seatallot set fcanceldate = now(), fcanceluser = 'OTHER'"
                                             " where fregcode = ? and fcanceldate is null",
                                             {row}) == 1;
            } catch (const DbError &e) {
                // Error number 1205 is counted as the other connection having waited. Only the
                // desk's ADMIN close lands, and the counts become 7/3 once.
                otherWaited = e.number() == 1205;
            }
        });
        updateWith(*desk);
        DbConnection::setStatementHook({});
        QVERIFY(fired);
        QVERIFY(otherWaited);
        QVERIFY(!otherClosed);
        QCOMPARE(value("select fcanceluser from seatallot where fregcode = ?", {row}).toString(), QString("ADMIN"));
        QCOMPARE(seatCounts(), QString("7/3"));
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::AskForm}));
    }

    // cutBefore names the statement before which the link drops, and times says how often. One
    // drop is rerun and completes; two drops on the same statement leave everything as allotted
    // and show Network.
    void aStepRerunsAfterALostLink_data()
    {
        QTest::addColumn<QString>("cutBefore");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("done");
        QTest::newRow("the row lock") << "for update" << 1 << true;
        QTest::newRow("the closing stamp") << "update seatallot set fcanceldate" << 1 << true;
        QTest::newRow("the seat return") << "update seatmatrix" << 1 << true;
        QTest::newRow("the student") << "update student set fcollcode = null" << 1 << true;
        QTest::newRow("lost twice") << "update student set fcollcode = null" << 2 << false;
    }
    void aStepRerunsAfterALostLink()
    {
        QFETCH(QString, cutBefore);
        QFETCH(int, times);
        QFETCH(bool, done);
        Candidate c;
        c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        TestDb::cutLinkBefore(cutBefore, times);
        updateWith(*desk);
        QCOMPARE(closedRows(), done ? 1 : 0);
        QCOMPARE(seatCounts(), done ? QString("7/3") : QString("6/4"));
        QCOMPARE(flags(), done ? QString("-/-/-/-/T/-/-") : QString("T/T/T/C001/-/-/-"));
        QCOMPARE(m_rec->texts(), done ? QStringList({CancelText::ConfirmCancel, CancelText::AskForm})
                                      : QStringList({CancelText::ConfirmCancel, Network}));
    }

    // The server committed but the link died with the answer: the step is not run again.
    void lostLinkAtCommitThatLanded()
    {
        // The first commit lands on the server, but the hook then throws a lost-connection error
        // as if the answer never arrived.
        Candidate c;
        c.allot();
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        int commits = 0;
        // The hook throws only when the counter first reaches 1. A rerun would commit a second
        // time and push commits to 2.
        DbConnection::setAfterCommitHook([&](DbConnection &) {
            if (++commits == 1)
                throw DbError(2013, QStringLiteral("08S01"), QStringLiteral("Lost connection to MySQL server"));
        });
        updateWith(*desk);
        QCOMPARE(closedRows(), 1);
        QCOMPARE(seatCounts(), QString("7/3"));
        QCOMPARE(flags(), QString("-/-/-/-/T/-/-"));
        QCOMPARE(m_rec->texts(), QStringList({CancelText::ConfirmCancel, CancelText::AskForm}));
        // One commit, one closed row and 7/3: the lost answer did not cause the step to run again.
        QCOMPARE(commits, 1);
    }
};

QTEST_MAIN(TestCancelUpdate)
#include "test_cancel_update.moc"
