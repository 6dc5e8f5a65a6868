// The payable amount: the rule on real candidates through the desk's lookup, and the
// numeric value of the amount texts.
#include "FeeFixture.h"
#include "fees/FeeAmounts.h"
#include <QLineEdit>
#include <QtTest>

using namespace FeeFixture;

class TestFeePayable : public QObject {
    Q_OBJECT

private slots:
    // One database for the class, with its data reset by init before every test function.
    void initTestCase() { openFreshDatabase(); }
    void init() { resetData(); }

    void payableOfRealCandidates_data()
    {
        // QVariant columns let a null category or answer be told apart from an empty string.
        QTest::addColumn<QVariant>("category");
        QTest::addColumn<QVariant>("flowincome");
        QTest::addColumn<QString>("college");
        QTest::addColumn<QString>("payable");
        // SC or ST with flowincome exactly "Yes" pays 500, whatever the college's own fee.
        QTest::newRow("SC, Yes") << QVariant("SC") << QVariant("Yes") << "C001" << "500";
        QTest::newRow("ST, Yes") << QVariant("ST") << QVariant("Yes") << "C002" << "500";
        // A lower-case "yes" does not qualify, so college C001's 45000 applies.
        QTest::newRow("SC, yes") << QVariant("SC") << QVariant("yes") << "C001" << "45000";
        // College C002's fee in the fixture data is 30000.
        QTest::newRow("SC, No") << QVariant("SC") << QVariant("No") << "C002" << "30000";
        // A trailing blank after Yes also fails the match.
        QTest::newRow("SC, 'Yes '") << QVariant("SC") << QVariant("Yes ") << "C001" << "45000";
        QTest::newRow("SC, no answer") << QVariant("SC") << QVariant() << "C001" << "45000";
        QTest::newRow("GM, Yes") << QVariant("GM") << QVariant("Yes") << "C001" << "45000";
        QTest::newRow("2A, Yes") << QVariant("2A") << QVariant("Yes") << "C002" << "30000";
        // A single S also pays 500, since the rule checked below tests whether the category occurs
        // within "SC*ST*".
        QTest::newRow("one-letter S, Yes") << QVariant("S") << QVariant("Yes") << "C001" << "500";
        // A category the list does not offer is no category at all.
        QTest::newRow("no category, Yes") << QVariant() << QVariant("Yes") << "C001" << "45000";
        // An empty category pays the full fee of its college, here 30000 at C002.
        QTest::newRow("empty category, Yes") << QVariant("") << QVariant("Yes") << "C002" << "30000";
        // An unknown category pays the full 45000 at C001.
        QTest::newRow("unknown category, Yes") << QVariant("XC") << QVariant("Yes") << "C001" << "45000";
    }
    void payableOfRealCandidates()
    {
        QFETCH(QVariant, category);
        QFETCH(QVariant, flowincome);
        QFETCH(QString, college);
        QFETCH(QString, payable);
        Candidate c;
        c.category = category;
        c.flowincome = flowincome;
        c.fcollcode = college;
        // The candidate and the allotment row name the same college.
        Row r;
        r.college = college;
        addAllotted(c, r);
        Desk d;
        d.find(c.appNo, c.examRegNo);
        // If the lookup raised any box, the failure prints every box text joined by '|'.
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(d.w->text[9]->text(), payable);
    }

    void payableRuleItself()
    {
        // The arguments are category, flowincome answer and college fee text, and the result is
        // the payable as text.
        QCOMPARE(PayableAmount("SC", "Yes", "45000"), QString("500"));
        QCOMPARE(PayableAmount("SCX", "Yes", "45000"), QString("500"));   // the first two characters
        QCOMPARE(PayableAmount("T*", "Yes", "45000"), QString("500"));    // occurs in "SC*ST*"
        QCOMPARE(PayableAmount("sc", "Yes", "45000"), QString("45000"));  // case-sensitive
        QCOMPARE(PayableAmount("", "Yes", "45000"), QString("45000"));
        QCOMPARE(PayableAmount("GM", "Yes", ""), QString());              // a college without a fee
    }

    void numericValueOfAmountTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // Empty text reads as 0 and is shown as 0.
        QTest::newRow("empty") << "" << 0.0 << "0";
        QTest::newRow("plain") << "45000" << 45000.0 << "45000";
        // Zero decimals read from the database are dropped when shown.
        QTest::newRow("stored as DECIMAL") << "45000.00" << 45000.0 << "45000";
        QTest::newRow("leading blanks") << "   500" << 500.0 << "500";
        QTest::newRow("trailing text") << "1200 Rs" << 1200.0 << "1200";
        // Only the leading number is read and the comma ends it, so "1,000" reads as 1.
        QTest::newRow("grouped") << "1,000" << 1.0 << "1";
        QTest::newRow("fraction") << "99.75" << 99.75 << "99.75";
        QTest::newRow("negative") << "-250" << -250.0 << "-250";
        // Text that does not start with a number, after leading blanks, reads as 0.
        QTest::newRow("no number") << "Rs 500" << 0.0 << "0";
    }
    void numericValueOfAmountTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(AmountValue(text), value);
        // The value is turned back into text: whole numbers without decimals, fractions as they
        // are, such as 99.75.
        QCOMPARE(AmountText(AmountValue(text)), shown);
        // As doubles, 0.1 + 0.2 is not exactly 0.3, so SameAmount has to accept values this close
        // as equal.
        QVERIFY(SameAmount(AmountValue("0.1") + AmountValue("0.2"), 0.3));
    }
};

QTEST_MAIN(TestFeePayable)
#include "test_fee_payable.moc"
