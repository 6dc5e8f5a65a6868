// Finding a candidate's live registration row under the three optional filters.
#include "common/RunValues.h"
#include "candidate/LiveRow.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QtTest>

class TestLiveRow : public QObject {
    Q_OBJECT

    QHash<QString, QString> m_codes;   // row name -> fregcode

    // Application A1 gets exam registration E1 and any other gets E2. A closed row is one with a
    // cancel date.
    void addRow(const QString &name, const QString &app, const QString &type, const QString &course,
                const QString &centre, bool closed)
    {
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregplace,"
                     " fregdate, fcanceldate) values (?, ?, 10, ?, ?, ?, now(), ?)",
                     {app, app == "A1" ? "E1" : "E2", course, type, centre,
                      closed ? QVariant("2025-06-05 10:00:00") : QVariant()});
        // Queries return fregcode, and m_codes maps it back to a row name through the insert id.
        m_codes[name] = QString::number(Db().lastInsertId());
    }

private slots:
    // Of A1's five rows, four are live; "closed" has a cancel date. The A2 row differs by key, so
    // every case excludes it.
    void initTestCase()
    {
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
        Run().SubjectCode = "BTECH";
        Run().CounsellingType = "R1";
        Run().CentreName = "ZORURURUR";
        addRow("here", "A1", "R1", "BTECH", "ZORURURUR", false);
        addRow("closed", "A1", "R1", "BTECH", "ZORURURUR", true);
        addRow("earlier type", "A1", "R0", "BTECH", "ZORURURUR", false);
        addRow("other course", "A1", "R1", "MTECH", "ZORURURUR", false);
        addRow("other centre", "A1", "R1", "BTECH", "VUZADEZ", false);
        addRow("other candidate", "A2", "R1", "BTECH", "ZORURURUR", false);
    }

    void filtersNarrowTheLiveRows_data()
    {
        QTest::addColumn<int>("filters");
        QTest::addColumn<QStringList>("rows");
        using F = LiveRowFilter;
        // With no filter, all four live rows of A1 remain, whatever their type, course or centre.
        QTest::newRow("key only")
            << int(F::None) << QStringList{"here", "earlier type", "other course", "other centre"};
        QTest::newRow("counselling type")
            << int(F::CounsellingType) << QStringList{"here", "other course", "other centre"};
        QTest::newRow("course") << int(F::Course) << QStringList{"here", "earlier type", "other centre"};
        QTest::newRow("centre") << int(F::Centre) << QStringList{"here", "earlier type", "other course"};
        // Flags combine by bitwise or. Here only the centre may differ, which leaves "here" and
        // "other centre".
        QTest::newRow("type and course") << int(F::CounsellingType | F::Course)
                                         << QStringList{"here", "other centre"};
        // All applies the type, course and centre filters together, leaving only "here".
        QTest::newRow("all three") << int(F::All) << QStringList{"here"};
    }
    void filtersNarrowTheLiveRows()
    {
        QFETCH(int, filters);
        QFETCH(QStringList, rows);
        // The filters travel through the data table as an int and are turned back into flags here.
        ResultSet rs = ReadLiveRows(Db(), {"A1", "E1"}, LiveRowFilters::fromInt(filters));
        QStringList found;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            found << m_codes.key(rs.text("fregcode"));
        // The expected lists follow insertion order.
        QCOMPARE(found, rows);   // oldest first
    }

    void conditionsJoinUnderAnAlias()
    {
        // The join needs a matching student row, and this test writes its own with course BTECH.
        Db().execute("delete from student");
        Db().execute("insert into student (app_no, fexamregno, frank, fsubcode) values ('A1', 'E1', 10, 'BTECH')");
        DbParams params;
        QString sql = "select a.fregcode from student s, seatallot a where s.app_no = a.fappno"
                      " and s.fexamregno = a.fexamregno";
        // Each condition takes the table alias, so it can address s and a columns in a join. Each
        // also appends its own bound values to params.
        sql += StudentKeyCondition({"A1", "E1"}, params, "s");
        sql += RowKeyCondition({"A1", "E1"}, params, "a");
        sql += LiveRowConditions(LiveRowFilter::All, params, "a");
        ResultSet rs = Db().query(sql, params);
        // Only "here" satisfies the key and all three filters, so exactly one joined row returns.
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.text("fregcode"), m_codes["here"]);
    }

};

QTEST_MAIN(TestLiveRow)
#include "test_live_row.moc"
