// The data layer against the real server: reads, binds, errors, lost links, transactions.
#include "common/ErrorBoxes.h"
#include "common/ReconnectRetry.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QElapsedTimer>
#include <QtTest>

// Each slot runs against a `t_probe` table that `init` builds fresh. `msgs` records every message
// box the program shows, so a test can count boxes and read their icon and text instead of having
// them pop up.
class TestDataAccess : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> msgs;

private slots:
    // The recorder is installed before connecting, so a box raised while connecting is recorded
    // too. Clearing cuts first keeps a link cut planned by an earlier test off this connection.
    // The table is InnoDB so that the rollback tests can undo inserts.
    void init()
    {
        msgs = MessageRecorder::install();
        TestDb::clearCuts();
        TestDb::connect();
        Db().execute("drop table if exists t_probe");
        Db().execute("create table t_probe (id int auto_increment primary key, name varchar(40), "
                     "note varchar(40), amount int) engine=InnoDB");
    }
    // `clearCuts` also fails a test whose planned cut never fired (see
    // `aCutThatNeverFiredFailsTheTest`), so a lost-link test cannot pass silently.
    void cleanup() { TestDb::clearCuts(); }

    void nullIsKeptApartFromEmptyAndTextIsTrimmed()
    {
        // An invalid `QVariant` binds as NULL, so row one has a padded name and a NULL note. Row
        // two has an empty name and a note of three blanks.
        Db().execute("insert into t_probe (name, note) values (?, ?)", {QString("  padded  "), QVariant()});
        Db().execute("insert into t_probe (name, note) values (?, ?)", {QString(""), QString("   ")});
        ResultSet rs = Db().query("select name, note from t_probe order by id");
        QCOMPARE(rs.rowCount(), 2);
        // `text` finds the column whatever the case of its name and trims the value. `raw` gives
        // the value with its spaces as stored.
        QCOMPARE(rs.text("NAME"), QString("padded"));      // by name, any case, trimmed
        QCOMPARE(rs.raw("name"), QString("  padded  "));
        QVERIFY(rs.isNull("note"));
        // NULL reads as an empty string through `text`, but `isNull` still tells it apart from a
        // stored "".
        QCOMPARE(rs.text("note"), QString());
        rs.moveNext();
        QVERIFY(!rs.isNull("name"));
        QCOMPARE(rs.text("name"), QString());
        QCOMPARE(rs.text("note"), QString());               // blanks read as empty where trimmed
        rs.moveNext();
        // One `moveNext` past the second row reaches `eof`. `moveFirst` rewinds, because the whole
        // result stays in the `ResultSet`.
        QVERIFY(rs.eof());
        rs.moveFirst();
        QVERIFY(!rs.eof());
    }

    // Each inner query runs while the outer result is still being walked, so one open result must
    // not block or spoil another.
    void severalResultSetsStayOpenAtOnce()
    {
        for (int i = 1; i <= 3; ++i)
            Db().execute("insert into t_probe (name, amount) values (?, ?)", {QString("N%1").arg(i), i});
        ResultSet outer = Db().query("select * from t_probe order by id");
        int seen = 0;
        for (outer.moveFirst(); !outer.eof(); outer.moveNext()) {
            ResultSet inner = Db().query("select amount from t_probe where name = ?", {outer.text("name")});
            QCOMPARE(inner.rowCount(), 1);
            seen += inner.text("amount").toInt();
        }
        // The names N1, N2 and N3 carry amounts 1, 2 and 3, so reading each row once sums to 6.
        QCOMPARE(seen, 6);
        // The outer result still holds all three rows after the three inner queries.
        QCOMPARE(outer.rowCount(), 3);
    }

    // Each value would break, or change the meaning of, an SQL literal if it were spliced into the
    // text instead of bound.
    void boundTextIsStoredAndMatchedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("apostrophe") << "D'SOUZA";
        QTest::newRow("injection") << "' or '1'='1";
        QTest::newRow("backslash") << "C:\\QV\\x";
        QTest::newRow("unicode") << QString::fromUtf8("Zoë Ñandú");
    }
    void boundTextIsStoredAndMatchedAsTyped()
    {
        QFETCH(QString, typed);
        // A decoy row makes the "injection" case telling: spliced into the SQL, `' or '1'='1`
        // would match both rows and give a row count of 2 instead of 1.
        Db().execute("insert into t_probe (name) values ('SOMEONE')");
        Db().execute("insert into t_probe (name) values (?)", {typed});
        ResultSet rs = Db().query("select name from t_probe where name = ?", {typed});
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("name"), typed);
    }

    void executeReportsChangedRowsAndInsertId()
    {
        Db().execute("insert into t_probe (name) values ('A')");
        const qint64 id = Db().lastInsertId();
        QVERIFY(id > 0);
        // `execute` returns the number of rows changed. An id 100 past the one just inserted
        // matches nothing, so it returns 0.
        QCOMPARE(Db().execute("update t_probe set name = 'B' where id = ?", {id}), qint64(1));
        QCOMPARE(Db().execute("update t_probe set name = 'B' where id = ?", {id + 100}), qint64(0));
    }

    void manyRowsArriveWhole()
    {
        // `seq_1_to_1500` yields 1 to 1500, giving 1500 rows named R1 to R1500 with matching
        // amounts.
        Db().execute("insert into t_probe (name, amount) select concat('R', seq), seq from seq_1_to_1500");
        ResultSet rs = Db().query("select id, name, amount from t_probe order by amount");
        QCOMPARE(rs.rowCount(), 1500);
        // `textAt` takes a zero-based row and column. Ordered by amount, row 1499 column 1 is the
        // name of the last row, R1500.
        QCOMPARE(rs.textAt(1499, 1), QString("R1500"));
    }

    // `length` is the expected size of each value in characters (`QString` units), not in bytes.
    void longValuesArriveWhole_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("length");
        const QString long3000(3000, QChar('p'));
        QTest::newRow("wide column") << "select repeat('x', 9000) as v" << QVariantList{} << 9000;
        QTest::newRow("narrow column") << "select repeat('x', 300) as v" << QVariantList{} << 300;
        // 'é' takes two bytes in UTF-8, so 3000 letters arrive as 6000 bytes but must still count
        // 3000 characters.
        QTest::newRow("two-byte letters") << QString::fromUtf8("select repeat('é', 3000) as v") << QVariantList{} << 3000;
        QTest::newRow("bound value") << "select ? as v" << QVariantList{long3000} << 3000;
        // Each of the 1500 rows joins its name 'abc' to the 3000-letter bound value: 3 + 3000 =
        // 3003.
        QTest::newRow("bound value joined") << "select concat(name, ?) as v from t_probe" << QVariantList{long3000} << 3003;
        QTest::newRow("group list") << "select group_concat(name order by id separator '') as v from t_probe"
                                    << QVariantList{} << 3 * 1500;
        QTest::newRow("session value") << "select @long as v" << QVariantList{} << 5000;
    }
    void longValuesArriveWhole()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, length);
        Db().execute("insert into t_probe (name) select 'abc' from seq_1_to_1500");
        Db().execute("set @long = repeat('s', 5000)");
        const ResultSet rs = Db().query(sql, params);
        // Only statements that read `t_probe` row by row give 1500 rows. For example, "bound value
        // joined" expects 1500, while "group list" folds the rows into 1 and the others select a
        // single value.
        QCOMPARE(rs.rowCount(), sql.contains("from t_probe") && !sql.contains("group_concat") ? 1500 : 1);
        for (int r = 0; r < rs.rowCount(); ++r)
            QCOMPARE(rs.textAt(r, 0).size(), length);
    }

    // The fetch width limit of 8 makes most values here longer than the buffer they are first read
    // into.
    void valuesLongerThanTheirBufferArriveWhole()
    {
        // More rows than one block, values on both sides of the buffer's width.
        Db().execute("insert into t_probe (name, note, amount) select repeat(char(64 + seq % 26), seq % 30),"
                     " if(seq % 7 = 0, null, concat(?, seq)), seq from seq_1_to_600",
                     {QString::fromUtf8("Zoë Ñandú ")});
        // `expected` is read with the default width, and every cell of the cut-short read is
        // compared against it.
        const ResultSet expected = Db().query("select name, note, amount from t_probe order by amount");
        // The limit is set on `DbConnection` itself, not on one result, so it is put back to 0 on
        // both the throwing and the normal path. Otherwise later tests would read with 8-byte
        // buffers.
        DbConnection::setFetchWidthLimit(8);
        ResultSet got;
        try {
            got = Db().query("select name, note, amount from t_probe order by amount");
        } catch (...) {
            DbConnection::setFetchWidthLimit(0);
            throw;
        }
        DbConnection::setFetchWidthLimit(0);
        QCOMPARE(got.rowCount(), 600);
        int longOnes = 0;
        for (int r = 0; r < 600; ++r) {
            for (int c = 0; c < 3; ++c)
                QCOMPARE(got.textAt(r, c), expected.textAt(r, c));
            // Names are `seq % 30` letters long, so 21 of every 30 rows (lengths 9 to 29) exceed 8
            // bytes. That gives 420 of 600, above the 300 checked.
            longOnes += expected.textAt(r, 0).toUtf8().size() > 8;
        }
        QVERIFY(longOnes > 300);
        // Six `moveNext` calls from the first row reach the seventh row, amount 7. Since 7 % 7 =
        // 0, its note was inserted as NULL.
        got.moveFirst();
        for (int r = 1; r < 7; ++r)
            got.moveNext();
        QCOMPARE(got.text("amount"), QString("7"));
        QVERIFY(got.isNull("note"));   // NULL stays NULL beside long values
    }

    // Values on both sides of the stored row's short form (32 KB of a row), NULL beside
    // "" at either end of a row, letters of two and more bytes, read in blocks and, with
    // the fetch buffers cut short, row by row.
    void valuesComeBackAsStored_data()
    {
        // A width of 0 leaves the buffers at their normal width. A width of 8 cuts them short so
        // that rows are fetched one at a time.
        QTest::addColumn<int>("widthLimit");
        QTest::newRow("block fetch") << 0;
        QTest::newRow("row by row") << 8;
    }
    void valuesComeBackAsStored()
    {
        QFETCH(int, widthLimit);
        // The column is added inside the test, and `init` rebuilds the table before the next run,
        // so each data row starts without it.
        Db().execute("alter table t_probe add column body varchar(4000) null");
        const QString kannada = QString::fromUtf8("ಕನ್ನಡ ವಿಶ್ವವಿದ್ಯಾಲಯ");
        const QString emoji = QString::fromUtf8("😀 ಸೀಟು 🎓");
        const QString spaced = QString::fromUtf8("\u00a0ಕನ್ನಡ\u3000");   // spaces of other scripts
        const QString longKannada = kannada.repeated(210);                // 3,990 letters, 11 KB
        // The fields are `QVariant`s so that an invalid one stands for NULL and a `QString("")`
        // for an empty value.
        struct Row { QVariant name, note, body; };
        const QList<Row> rows = {
            {QVariant(), QString(""), QVariant()},
            {QString(""), QVariant(), QString("")},
            {kannada, emoji, longKannada},
            {QString("  x  "), QVariant(), QString(4000, QChar('b'))},
            {spaced, emoji, QVariant()},
            {QVariant(), QVariant(), QVariant()},
        };
        // Explicit ids make `order by id` return the rows in the list's order, so index `i`
        // matches result row `i`.
        for (int i = 0; i < rows.size(); ++i)
            Db().execute("insert into t_probe (id, name, note, body) values (?, ?, ?, ?)",
                         {i + 1, rows[i].name, rows[i].note, rows[i].body});
        DbConnection::setFetchWidthLimit(widthLimit);
        ResultSet rs;
        try {
            // Three copies of the long value make a row of more than 32 KB.
            rs = Db().query("select name, note, body, amount, body as b2, body as b3 from t_probe order by id");
        } catch (...) {
            DbConnection::setFetchWidthLimit(0);
            throw;
        }
        DbConnection::setFetchWidthLimit(0);
        QCOMPARE(rs.rowCount(), rows.size());
        // The first three columns of the select are name, note and body in this order, so
        // `text(c)` by index and `raw(cols[c])` by name read the same cell.
        const char *cols[] = {"name", "note", "body"};
        for (int i = 0; i < rows.size(); ++i, rs.moveNext()) {
            for (int c = 0; c < 3; ++c) {
                const QVariant want = c == 0 ? rows[i].name : c == 1 ? rows[i].note : rows[i].body;
                const QString where = QString("row %1 %2").arg(i + 1).arg(cols[c]);
                // An invalid `want` gives an empty `toString()`, so a NULL must read as "" through
                // `raw` and `text` while `isNull` stays true.
                QVERIFY2(rs.isNull(cols[c]) == want.isNull(), qPrintable(where));
                QVERIFY2(rs.raw(cols[c]) == want.toString(), qPrintable(where));
                QVERIFY2(rs.text(c) == want.toString().trimmed(), qPrintable(where));
                QVERIFY2(rs.textAt(i, c) == want.toString().trimmed(), qPrintable(where));
            }
            // No insert sets `amount`, so it is NULL on every row, including beside the long
            // bodies.
            QVERIFY(rs.isNull("amount"));
            QCOMPARE(rs.raw("b3"), rs.raw("body"));
            QCOMPARE(rs.isNull("b2"), rs.isNull("body"));
        }
        // The loop calls `moveNext` once per row, so after six rows the result is at its end.
        QVERIFY(rs.eof());
    }

    // Even with no rows, the result takes its column names from the statement.
    void emptyResultKnowsItsColumns()
    {
        Db().execute("insert into t_probe (name) values ('A')");
        ResultSet rs = Db().query("select id, name from t_probe where name = ?", {QString("nobody")});
        QCOMPARE(rs.rowCount(), 0);
        QVERIFY(rs.isEmpty());
        QVERIFY(rs.eof());
        QVERIFY(rs.hasColumn("NAME"));
        QCOMPARE(rs.columns(), QStringList({"id", "name"}));
        // Reading a cell that does not exist throws `std::out_of_range` rather than returning an
        // empty string.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rs.text("name"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, rs.textAt(0, 0));
        // On an empty result, `moveNext` leaves the position at 0.
        rs.moveNext();
        QCOMPARE(rs.position(), 0);
        // The same statement finds the row afterwards: nothing of the empty run remains.
        QCOMPARE(Db().query("select id, name from t_probe where name = ?", {QString("A")}).text("name"),
                 QString("A"));
    }

    // A statement runs again by its text: each run takes its own values and types, a
    // failed run leaves no trace, and a table changed meanwhile is read as it is now.
    void statementsRunAgainWithTheirOwnValues()
    {
        const QString insert = "insert into t_probe (id, name, amount) values (?, ?, ?)";
        // The first run takes id 1. A second run with the same id breaks the primary key and
        // throws `DbError`.
        QCOMPARE(Db().execute(insert, {1, QString("one"), 10}), qint64(1));
        QVERIFY_THROWS_EXCEPTION(DbError, Db().execute(insert, {1, QString("again"), 11}));
        // The same text runs with a NULL name and the amount bound as the string "12", so values
        // and types come from each run.
        QCOMPARE(Db().execute(insert, {2, QVariant(), QString("12")}), qint64(1));
        const QString read = "select * from t_probe where id = ?";
        QCOMPARE(Db().query(read, {1}).text("name"), QString("one"));
        QVERIFY(Db().query(read, {2}).isNull("name"));
        // The id bound as the string "2" still finds row 2.
        QCOMPARE(Db().query(read, {QString("2")}).text("amount"), QString("12"));

        // Changed by this connection and by another one.
        Db().execute("alter table t_probe add column added varchar(10) null default 'new'");
        QCOMPARE(Db().query(read, {1}).text("added"), QString("new"));
        // `openExtra` gives a second connection, so this change reaches the table behind the main
        // connection's back.
        TestDb::openExtra()->execute("alter table t_probe drop column note");
        const ResultSet after = Db().query(read, {1});
        QVERIFY(!after.hasColumn("note"));
        QCOMPARE(after.text("added"), QString("new"));
        QCOMPARE(after.text("amount"), QString("10"));
        TestDb::openExtra()->execute("alter table t_probe change name label varchar(40) null");
        const ResultSet renamed = Db().query(read, {1});
        QVERIFY(renamed.hasColumn("label"));
        QCOMPARE(renamed.text("label"), QString("one"));

        // More statements than are kept prepared, each run twice.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < 40; ++i)
                QCOMPARE(Db().query(QString("select ? + %1 as v").arg(i), {round}).text("v"),
                         QString::number(i + round));
    }

    void silentServerEndsInALostLink()
    {
        // The timeout is shortened for the test; the program's is 30 s.
        DbConnection::setIoTimeoutSeconds(2);
        auto db = TestDb::openExtra();
        DbConnection::setIoTimeoutSeconds(30);
        QElapsedTimer clock;
        clock.start();
        try {
            db->query("select sleep(12)");
            QFAIL("the statement waited for the server");
        } catch (const DbError &e) {
            QVERIFY2(e.isLostLink(), qPrintable(QString::number(e.number()) + " " + e.description()));
        }
        // The bound of 9000 ms is well under the 12 s sleep. Passing shows that the timeout, not
        // the end of the sleep, ended the wait.
        QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
    }

    void driverErrorCarriesNumberAndText()
    {
        try {
            Db().query("select * from no_such_table");
            QFAIL("no error");
        } catch (const DbError &e) {
            // 1146 is the server's number for a table that does not exist.
            QCOMPARE(e.number(), 1146L);
            QVERIFY(e.description().contains("no_such_table"));
            QVERIFY(!e.isLostLink());
            // `StandardErrorBox` shows exactly one warning box, whose text ends with the error
            // number.
            StandardErrorBox(e);
            QCOMPARE(msgs->boxes.size(), 1);
            QCOMPARE(msgs->boxes[0].icon, Msg::Icon::Warning);
            QVERIFY(msgs->lastText().endsWith(" 1146"));
        }
    }

    void failedStepRollsBackWhole()
    {
        // The third insert names a missing column, so it throws before `commit`. The `Transaction`
        // must then undo the first two inserts.
        auto step = [] {
            Transaction t(Db());
            Db().execute("insert into t_probe (name) values ('one')");
            Db().execute("insert into t_probe (name) values ('two')");
            Db().execute("insert into t_probe (nosuchcolumn) values ('three')");
            t.commit();
        };
        // The failure is not a lost link, so `ReconnectRetry` does not retry. It returns false
        // after one box.
        QVERIFY(!ReconnectRetry(step));
        QCOMPARE(Db().query("select * from t_probe").rowCount(), 0);
        QCOMPARE(msgs->boxes.size(), 1);
        // No transaction is left open on the connection after the rollback.
        QVERIFY(!Db().inTransaction());
    }

    void lostLinkReconnectsOnceAndRerunsTheStep()
    {
        int runs = 0;
        // The link is cut just before the statement whose text holds `'second'` is sent, after
        // 'first' went in.
        TestDb::cutLinkBefore("'second'");
        const bool ok = ReconnectRetry([&] {
            ++runs;
            Transaction t(Db());
            Db().execute("insert into t_probe (name) values ('first')");
            Db().execute("insert into t_probe (name) values ('second')");
            t.commit();
        });
        QVERIFY(ok);
        // The first run met the lost link, and `ReconnectRetry` reconnected and ran the step once
        // more.
        QCOMPARE(runs, 2);
        QVERIFY(msgs->boxes.isEmpty());
        // The first run's half was rolled back with the lost link: one of each.
        QCOMPARE(Db().query("select * from t_probe where name = 'first'").rowCount(), 1);
        QCOMPARE(Db().query("select * from t_probe where name = 'second'").rowCount(), 1);
    }

    // A planned cut whose statement is never sent fails the test that planned it, so a
    // lost-link case cannot pass without its lost link.
    void aCutThatNeverFiredFailsTheTest()
    {
        // No statement contains this text, so the planned cut stays unfired.
        TestDb::cutLinkBefore("from t_never_read");
        Db().query("select * from t_probe");
        QCOMPARE(TestDb::cutsFired(), 0);
        // The failure that `clearCuts` reports is marked expected. `Continue` lets the last check
        // run, and the test then counts as passed with an expected failure.
        QEXPECT_FAIL("", "the planned cut never fired", Continue);
        TestDb::clearCuts();
        QVERIFY(!QTest::currentTestFailed());
    }

    void secondLostLinkShowsNetworkMessage()
    {
        int runs = 0, resets = 0;
        // The count of 2 cuts the link before both of the next two statements with this text: the
        // first run and the retry.
        TestDb::cutLinkBefore("from t_probe", 2);
        const bool ok = ReconnectRetry([&] {
            ++runs;
            Db().query("select * from t_probe");
        }, [&] { ++resets; });
        QVERIFY(!ok);
        QCOMPARE(runs, 2);
        // The second callable ran once, for the single retry. The second lost link is not retried
        // but ends in the network message.
        QCOMPARE(resets, 1);
        QCOMPARE(msgs->texts(), QStringList{"Check for Network Connection!!"});
        QCOMPARE(msgs->boxes[0].icon, Msg::Icon::Warning);
    }

    void reconnectToUnreachableServerShowsOneBoxAndReturns()
    {
        const QByteArray saved = qgetenv("ZORVE_DB_SERVER");
        // Nothing listens on port 1, so connecting fails at once.
        qputenv("ZORVE_DB_SERVER", "127.0.0.1:1");
        QVERIFY(!Reconnect_Db());
        QCOMPARE(msgs->boxes.size(), 1);
        QCOMPARE(msgs->boxes[0].icon, Msg::Icon::Warning);
        // 2002 and 2003 are the client's numbers for a server it cannot reach.
        QVERIFY(msgs->lastText().contains("2002") || msgs->lastText().contains("2003"));
        // A connection is still held even though it is not open.
        QVERIFY(HasDb());
        // Still unreachable: the next use meets a lost link, which the handlers retry.
        try {
            // `Db()` throws a lost-link error rather than handing back a connection that is not
            // open.
            Db();
            QFAIL("an unreachable server gave a connection");
        } catch (const DbError &e) {
            QVERIFY2(e.isLostLink(), qPrintable(e.description()));
        }
        qputenv("ZORVE_DB_SERVER", saved);
        // The lost link thrown by `Db()` raised no box of its own, so the count stays at the one
        // from `Reconnect_Db`.
        QCOMPARE(msgs->boxes.size(), 1);
    }

    // A connection known to be lost (a reconnect that failed, or a statement that met
    // the lost link) is opened again by the next handler, quietly, whether or not that
    // handler retries lost links.
    void connectionLeftUnopenedIsReopenedByTheNextHandler_data()
    {
        QTest::addColumn<bool>("retrying");
        QTest::addColumn<bool>("cut");
        QTest::newRow("ReportErrors after a failed reconnect") << false << false;
        QTest::newRow("ReconnectRetry after a failed reconnect") << true << false;
        QTest::newRow("ReportErrors after a lost link") << false << true;
        QTest::newRow("ReconnectRetry after a lost link") << true << true;
    }
    void connectionLeftUnopenedIsReopenedByTheNextHandler()
    {
        QFETCH(bool, retrying);
        QFETCH(bool, cut);
        // `cutLinkNow` kills the current link, and one handler meets it first. This leaves the
        // connection marked as lost.
        if (cut) {
            QVERIFY(TestDb::cutLinkNow());
            QVERIFY(!ReportErrors([] { Db().query("select 1"); }));   // an earlier handler met it
        } else {
            // A reconnect to an unreachable server fails, and the setting is restored before the
            // next handler runs.
            const QByteArray saved = qgetenv("ZORVE_DB_SERVER");
            qputenv("ZORVE_DB_SERVER", "127.0.0.1:1");
            QVERIFY(!Reconnect_Db());
            qputenv("ZORVE_DB_SERVER", saved);
        }
        // Boxes from the setup are cleared, so the last check counts only what the second handler
        // showed.
        msgs->clear();
        int runs = 0;
        QString read;
        auto work = [&] {
            ++runs;
            read = Db().query("select 'up' as state").text("state");
        };
        QVERIFY(retrying ? ReconnectRetry(work) : ReportErrors(work));
        // A single run means the connection was reopened before `work` ran, not by a retry after
        // it failed.
        QCOMPARE(runs, 1);
        QCOMPARE(read, QString("up"));
        QVERIFY2(msgs->boxes.isEmpty(), qPrintable(msgs->texts().join('|')));
    }

    // Once a statement met the lost link, the connection answers every later one with
    // that same error without asking the driver (which would say "Connection not open").
    void aLostConnectionRepeatsItsLostLink()
    {
        // A reference to the connection object is kept, so the later checks use that object and
        // not what `Db()` returns.
        DbConnection &db = Db();
        QVERIFY(TestDb::cutLinkNow());
        QString first;
        try {
            db.query("select 1");
            QFAIL("a killed connection answered");
        } catch (const DbError &e) {
            QVERIFY2(e.isLostLink(), qPrintable(e.description()));
            first = e.description();
        }
        // After the lost link, the connection counts as lost and not open.
        QVERIFY(db.isLost());
        QVERIFY(!db.isOpen());
        // The three cases cover a query, an execute and the start of a transaction.
        const std::function<void()> later[] = {[&] { db.query("select 2"); },
                                               [&] { db.execute("delete from t_probe"); },
                                               [&] { Transaction t(db); }};
        for (const auto &step : later) {
            try {
                step();
                QFAIL("a lost connection ran a statement");
            } catch (const DbError &e) {
                QVERIFY(e.isLostLink());
                // Each later call repeats the first error's text.
                QCOMPARE(e.description(), first);
            }
        }
        // By now `Db()` hands out a different connection object than the lost one.
        QVERIFY(&Db() != &db);
    }
};

// `QTEST_MAIN` creates the application and runs the slots in order. The moc include is needed
// because the `Q_OBJECT` class lives in this file.
QTEST_MAIN(TestDataAccess)
#include "test_data_access.moc"
