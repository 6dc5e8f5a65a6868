// The saved fee receipt as the word processor meets it (headless LibreOffice on a
// profile of its own): it opens only with the password to open, read-only until the
// password to modify is given, and its text reads back on one page.
#include "FeeFixture.h"
#include "fees/FeeReceipt.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "support/DocumentFixture.h"
#include "support/OfficeCheck.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace FeeFixture;

// Each slot drives the receipt through a headless office on a profile kept under m_dir, and the
// PDFs it writes go there too, so every run starts from an empty profile and leaves nothing
// behind.
class TestFeeReceiptOffice : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // QFAIL rather than QSKIP, so a machine without either tool reports a failure instead of
        // passing quietly.
        if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QFAIL("soffice and pdftotext are needed (scripts/lib/setup.sh installs them)");
        // The program directory is set before the database opens and the office is installed, so
        // the receipt is saved under this temporary directory.
        qputenv("ZORVE_PROGRAM_DIR", m_dir.filePath("Exe").toLocal8Bit());
        QDir().mkpath(m_dir.filePath("Exe"));
        openFreshDatabase();
        DocumentFixture::installOffice(false);
    }
    // Unregisters the office installed in initTestCase so no later code reaches it after the
    // fixture is gone.
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void savedReceiptOpensOnlyWithItsPasswords()
    {
        Candidate c;
        Row r;
        r.frecno = "00013";
        // Stored as a 24-hour timestamp; the receipt must print it back as 07/06/2025 03:04:03 PM,
        // day first on a 12-hour clock.
        r.frecdate = "2025-06-07 15:04:03";
        r.frecuser = "COUNSEL1";
        r.frecterm = "004";
        // The row's amount equals the one instrument's 35000, so the receipt's total agrees and
        // reads out in words as Thirty Five Thousand.
        r.frecamount = 35000;
        addAllotted(c, r);
        addInstrument(c, "D", "445566", "2025-06-01", "STATE BANK OF INDIA", 35000);
        FeeReceipt receipt;
        // The keys are the default candidate's application and exam registration numbers, and they
        // form the saved name PAY-10001-20001.odt.
        auto docs = receipt.generate("print", {"10001", "20001"});
        QCOMPARE(docs.size(), size_t(1));
        const QString saved = docs[0].savedFile;
        QCOMPARE(QFileInfo(saved).fileName(), QString("PAY-10001-20001.odt"));

        const QString pdf = m_dir.filePath("pay.pdf");
        QByteArray out;
        // The check opens the saved file in the office several ways and reports each outcome as a
        // JSON flag; out gathers the office's output so a failure can show it.
        const QJsonObject check = OfficeCheck::odtCheck(m_dir.filePath("profile"), saved, DocumentOpenPassword,
                                                        DocumentModifyPassword, pdf, &out);
        QVERIFY2(!check.isEmpty() && !check.contains("error"), out.constData());
        // A default of true makes a missing key fail the comparison instead of passing as false;
        // where true is expected, the default false does the same.
        QCOMPARE(check.value("no_password").toBool(true), false);
        QCOMPARE(check.value("wrong_password").toBool(true), false);
        QCOMPARE(check.value("opened").toBool(), true);
        QCOMPARE(check.value("read_only").toBool(), true);
        QCOMPARE(check.value("edit_wrong").toBool(), true);
        QCOMPARE(check.value("edit_right").toBool(true), false);
        QCOMPARE(check.value("pdf").toBool(), true);

        // The receipt must fit on a single page.
        QCOMPARE(OfficeCheck::pdfPages(pdf), 1);
        const QString text = OfficeCheck::pdfText(pdf);
        // Each expected line must appear unbroken in the PDF text, with the receipt number and
        // date printed after their colon labels.
        for (const QString &line : {QString("FEE RECEIPT / ACKNOWLEDGEMENT (First Round)"), QString(": 00013"),
                                    QString(": 07/06/2025"), QString("445566"), QString("Total"),
                                    QString("Received the amount of Rs Thirty Five Thousand"),
                                    QString("Receiver's Signature with seal"),
                                    QString("Payment Details - Date : 07/06/2025 03:04:03 PM, User : COUNSEL1")})
            QVERIFY2(text.contains(line), qPrintable(line + " missing from:\n" + text));
    }

    // Amounts and headings never break inside themselves on paper: each stands whole on
    // one line of the PDF's text, laid out as printed. Amounts kept with paise (a
    // decimal column) are the widest an installation holds.
    void amountsAndHeadingsStayWhole_data()
    {
        QTest::addColumn<QString>("columnType");
        QTest::addColumn<QList<int>>("amounts");
        QTest::addColumn<QStringList>("printed");
        // Decimal columns print paise, so 40000 + 35000 prints as 75000.00; whole rupees print
        // plain, where 650000 + 600000 = 1250000 is seven digits.
        QTest::newRow("rupees and paise") << "decimal(12,2)" << QList<int>{40000, 35000}
                                          << QStringList{"40000.00", "35000.00", "75000.00"};
        QTest::newRow("whole rupees") << "int" << QList<int>{650000, 600000}
                                      << QStringList{"650000", "600000", "1250000"};
    }
    void amountsAndHeadingsStayWhole()
    {
        QFETCH(QString, columnType);
        QFETCH(QList<int>, amounts);
        QFETCH(QStringList, printed);
        resetData();
        // Both amount columns take the row's type before any data is written, so the receipt reads
        // amounts in that form.
        Db().execute("alter table studfee modify famount " + columnType + " null");
        Db().execute("alter table seatallot modify frecamount " + columnType + " null");
        Candidate c;
        c.appNo = "10002";
        c.examRegNo = "20002";
        Row r;
        r.frecno = "00014";
        r.frecdate = "2025-06-07 15:04:03";
        // The row's amount is the sum of the two instruments, so the printed total matches what
        // they add up to.
        r.frecamount = amounts[0] + amounts[1];
        addAllotted(c, r);
        addInstrument(c, "D", "445566", "2025-06-01", "STATE BANK OF INDIA", amounts[0]);
        addInstrument(c, "Q", "778899", "2025-06-02", "CANARA BANK", amounts[1]);
        FeeReceipt receipt;
        auto docs = receipt.generate("print", {"10002", "20002"});
        // Restored right after generating and before any QCOMPARE, because a failing comparison
        // returns at once and would leave the altered columns for later rows and tests.
        Db().execute("alter table studfee modify famount int null");
        Db().execute("alter table seatallot modify frecamount int null");
        QCOMPARE(docs.size(), size_t(1));

        const QString pdf = m_dir.filePath("amounts.pdf");
        QByteArray out;
        const QJsonObject check = OfficeCheck::odtCheck(m_dir.filePath("profile"), docs[0].savedFile,
                                                        DocumentOpenPassword, DocumentModifyPassword, pdf, &out);
        QVERIFY2(check.value("pdf").toBool(), out.constData());
        const QString text = OfficeCheck::pdfText(pdf);
        // contains only matches when the digits sit together on one line, so an amount broken
        // across lines fails here.
        for (const QString &amount : printed)
            QVERIFY2(text.contains(amount), qPrintable(amount + " is not whole in:\n" + text));
        const QStringList lines = text.split('\n');
        // The table's heading row is the line holding "Sl. No."; Amount must stand as a whole word
        // on that same line, so a heading that wrapped or split is caught.
        const auto heading = std::find_if(lines.begin(), lines.end(),
                                          [](const QString &l) { return l.contains("Sl. No."); });
        QVERIFY2(heading != lines.end(), qPrintable(text));
        QVERIFY2(heading->contains(QRegularExpression("\\bAmount\\b")), qPrintable(*heading));
    }
};

QTEST_MAIN(TestFeeReceiptOffice)
#include "test_fee_receipt_office.moc"
