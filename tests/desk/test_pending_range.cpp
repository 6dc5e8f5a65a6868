// The rank bounds of the pending lists: the "00000" format and the value of a box.
#include "desk/PendingListRange.h"
#include <QtTest>

// Only all-digit text shorter than five characters is padded: "250" becomes "00250". Longer digit
// strings, empty text and anything with a non-digit are returned as typed.
class TestPendingRange : public QObject {
    Q_OBJECT
private slots:
    void formatPadsNumbersToFiveDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("one digit") << "1" << "00001";
        QTest::newRow("three digits") << "250" << "00250";
        QTest::newRow("zero") << "0" << "00000";
        QTest::newRow("already padded") << "00250" << "00250";
        QTest::newRow("six digits stay") << "999999" << "999999";
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("text stays as typed") << "abc" << "abc";
        QTest::newRow("digits then text") << "12a" << "12a";
    }
    void formatPadsNumbersToFiveDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, formatted);
        QCOMPARE(FormatRankBound(typed), formatted);
    }

    // RankValue reads the leading digits as a number and drops leading zeros, so "02001" gives
    // 2001 and "12a" gives 12. It is 0 when the text has no leading digit, as with "" or "abc".
    void valueIsTheLeadingDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("padded") << "02001" << qint64(2001);
        QTest::newRow("six digits") << "999999" << qint64(999999);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("text") << "abc" << qint64(0);
        QTest::newRow("digits then text") << "12a" << qint64(12);
    }
    void valueIsTheLeadingDigits()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(RankValue(text), value);
    }
};

QTEST_MAIN(TestPendingRange)
#include "test_pending_range.moc"
