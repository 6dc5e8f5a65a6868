// The seat allotment list: which allotments each report type lists, and the sheet
// they fill (headings, values, formats, page), read back from the workbook.
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "platform/workbook/RecordingSpreadsheet.h"
#include "reports/RepAllotList.h"
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ReportFixture;

namespace {

// Rank 11: allotted E001 GM / G on 05/06 at 10:15:30, paid 12500, at Vuzadez.
Student asha() { return Student(); }
// Rank 5: allotted E002 SC / H on 05/06 at 23:59:59, not paid, at Zorururur; no mother's name.
Student anil()
{
    // Anil's app number "00042" is listed as the number 42. His name is expected as "ANIL  KUMAR",
    // with two spaces; his mother's name is null.
    Student s;
    s.appNo = "00042";
    s.examRegNo = "0012345678";
    s.rank = 5;
    s.name = "ANIL";
    s.mother = QVariant();
    s.father = "KUMAR";
    s.dob = "2005-12-31";
    s.category = "SC";
    return s;
}

// A candidate allotted `college` / `category` at `allotdate`, with its own keys.
void addAllotted(const QString &app, int rank, const QString &allotdate, const QString &college = "E001",
                 const QString &category = "GM", const QVariant &amount = {}, const QString &type = Type,
                 const QString &course = "BTECH", const QVariant &canceldate = {}, const QVariant &studentCollege = "E001")
{
    // examRegNo is "9" followed by app. The student's fcollcode is set apart from the
    // registration's college, so a test can leave the student without the college. A valid amount
    // also gets a payment time; without an amount the seat has no payment time.
    Student s;
    s.appNo = app;
    s.examRegNo = "9" + app;
    s.rank = rank;
    s.fverify = "T";
    s.fcollcode = studentCollege;
    addStudent(s);
    Registration r = allotted(s, allotdate, amount, amount.isValid() ? QVariant("2026-06-05 11:00:00") : QVariant());
    r.college = college;
    r.category = category;
    r.type = type;
    r.course = course;
    r.canceldate = canceldate;
    addRegistration(r);
}

} // namespace

class TestReportAllotList : public QObject {
    Q_OBJECT

    std::unique_ptr<RepAllotList> openFiltered(int type = 0)
    {
        // Filters on course BTECH, ranks 1 to 100 and the single day 05/06/2026, then picks the
        // report type by index.
        auto w = open<RepAllotList>();
        w->programBox->setText("BTECH");
        w->rankBox[0]->setText("00001");
        w->rankBox[1]->setText("00100");
        setDates(*w, "05/06/2026", "05/06/2026");
        chooseType(*w, type);
        return w;
    }


private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        // Both base allotments fall on the filter day: Anil, rank 5, at E002 as SC with reserve H,
        // and Asha, rank 11, at E001, paid.
        resetTables();
        Run().CounsellingDesc = TypeDesc;
        Student a = asha();
        a.fverify = "T";
        a.fcollcode = "E001";
        addStudent(a);
        addRegistration(allotted(a, "2026-06-05 10:15:30", 12500, "2026-06-05 11:00:00"));
        Student b = anil();
        b.fverify = "T";
        b.fcollcode = "E002";
        addStudent(b);
        Registration rb = allotted(b, "2026-06-05 23:59:59");
        rb.college = "E002";
        rb.category = "SC";
        rb.reserve = "H";
        rb.centre = "Zorururur";
        addRegistration(rb);
    }

    void allotmentListFillsTheSheet()
    {
        // Not listed: a cancelled seat, a college or category unknown, allotted on the
        // day after (at its midnight too) or the day before, another counselling type
        // or course, a rank out of range.
        addAllotted("30001", 20, "2026-06-05 09:00:00", "E001", "GM", {}, Type, "BTECH", "2026-06-05 12:00:00");
        addAllotted("30002", 21, "2026-06-05 09:00:00", "E999");
        addAllotted("30003", 22, "2026-06-05 09:00:00", "E001", "XX");
        addAllotted("30004", 23, "2026-06-06 00:00:00");
        addAllotted("30005", 24, "2026-06-04 23:59:59");
        addAllotted("30006", 25, "2026-06-05 09:00:00", "E001", "GM", {}, "R0");
        addAllotted("30007", 26, "2026-06-05 09:00:00", "E001", "GM", {}, Type, "MTECH");
        addAllotted("30008", 150, "2026-06-05 09:00:00");

        auto w = openFiltered();
        const XlsxSheet s = view(*w);
        QVERIFY(s.ok());
        QCOMPARE(s.rowValues(1), QStringList({"Sl. No.", "Rank No.", "Appl. No.", "DAVRO Id.", "Candidate Name", "Cat.",
                                              "Date of Birth", "Registration Center", "Allotment Date", "College",
                                              "Adm. Cat.", "Fee Paid"}));
        // The heading row plus Anil and Asha only; the eight extra allotments are all left out.
        QCOMPARE(s.lastRow(), 3);
        // Dates are serials: 31/12/2005 is 38717, 05/06/2026 is 46178.
        QStringList row2 = s.rowValues(2), row3 = s.rowValues(3);
        // takeAt(8) removes the allotment time (column 9) before the rest is compared. 23:59:59
        // adds 86399/86400 of a day to the date serial, and 10:15:30 adds 36930/86400.
        QVERIFY(qAbs(row2.takeAt(8).toDouble() - (46178 + 86399 / 86400.0)) < 1e-9);
        QVERIFY(qAbs(row3.takeAt(8).toDouble() - (46178 + (10 * 3600 + 15 * 60 + 30) / 86400.0)) < 1e-9);
        // Rows follow rank, so Anil comes first. His row ends at column 11 since he paid nothing,
        // while Asha's row carries 12500.
        QCOMPARE(row2, QStringList({"1", "5", "42", "0012345678", "ANIL  KUMAR", "SC", "38717", "Zorururur",
                                    "E002 - CITY INSTITUTE, HUBBALLI", "SC-HK"}));
        QCOMPARE(row3, QStringList({"2", "11", "10001", "20001", "ASHA LATHA RAO", "GM", "38791", "Vuzadez",
                                    "E001 - SRI ENGG COLLEGE, MYSURU", "GM-RK", "12500"}));
        // Numbers where the spreadsheet shows them unchanged; identifiers stay text.
        for (int c : {1, 2, 3, 7, 9, 12})
            QVERIFY2(s.cell(3, c).isNumber(), qPrintable(QString::number(c)));
        // Column 4 of Anil's row stays text, which keeps the leading zeros of "0012345678"; his
        // empty fee cell has no type.
        QVERIFY(s.cell(2, 4).isText());
        QVERIFY(s.cell(2, 12).type.isEmpty());

        // Expected width and horizontal alignment for columns 1 to 12; widths are compared through
        // XlsxSheet::storedWidth.
        const double widths[] = {5, 6, 6, 9, 26, 4, 10, 10, 11, 36, 7, 9};
        const char *aligns[] = {"center", "center", "center", "center", "left", "center",
                                "center", "center", "center", "left", "center", "right"};
        for (int c = 1; c <= 12; ++c) {
            QCOMPARE(s.column(c).width, XlsxSheet::storedWidth(widths[c - 1]));
            QCOMPARE(s.style(3, c).horizontal, QString(aligns[c - 1]));
            QCOMPARE(s.style(3, c).fontSize, 10.0);
            QVERIFY(s.style(1, c).bold);
        }
        // "00000" shows rank 5 as 00005 and app number 42 as 00042, while the cell stays a number.
        QCOMPARE(s.style(3, 2).numberFormat, QString("00000"));
        QCOMPARE(s.style(3, 3).numberFormat, QString("00000"));
        QCOMPARE(s.style(3, 7).numberFormat, QString("dd/mm/yyyy"));
        QCOMPARE(s.style(3, 9).numberFormat, QString("dd/mm/yyyy hh:mm:ss am/pm"));
        QCOMPARE(s.style(3, 12).numberFormat, QString("0.00"));

        // &C centres each header and footer line; &P and &N are the page number and the page
        // count.
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nALLOTMENT LIST (First Round)\n"
                                   "[Date: 05/06/2026 to 05/06/2026]"));
        QCOMPARE(s.footer, QString("&C&P / &N"));
        QCOMPARE(s.margins.value("top").toDouble(), 1.4);
        QCOMPARE(s.margins.value("bottom").toDouble(), 0.6);
        QCOMPARE(s.margins.value("header").toDouble(), 0.4);
        QCOMPARE(s.margins.value("footer").toDouble(), 0.4);
        QCOMPARE(s.margins.value("left").toDouble(), 0.25);
        QCOMPARE(s.pageSetup.value("scale"), QString("95"));
        QCOMPARE(s.defaultRowHeight, 30.0);
        QVERIFY(s.paneState.isEmpty());
    }

    void reportTypesChooseTheAllotments_data()
    {
        // Index 0 lists every allotment, 1 the paid ones, 2 those pending payment, and 3 the
        // verified candidates still waiting. Rank 7 appears only as paid, and rank 8, with amount
        // 0, only as pending.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("titleLine");
        // Rank 7: paid, but the candidate record no longer holds the college. Rank 8: amount 0.
        QTest::newRow("allotment list") << 0 << QStringList{"5", "8", "11"} << "ALLOTMENT LIST (First Round)";
        QTest::newRow("paid") << 1 << QStringList{"7", "11"} << "ALLOTMENT LIST (PAID) (First Round)";
        QTest::newRow("payment pending") << 2 << QStringList{"5", "8"}
                                         << "ALLOTMENT LIST (PAYMENT PENDING) (First Round)";
        QTest::newRow("waiting for a seat") << 3 << QStringList{"30", "31"} << "ALLOTMENT PENDING LIST (First Round)";
    }
    void reportTypesChooseTheAllotments()
    {
        QFETCH(int, type);
        QFETCH(QStringList, listed);
        QFETCH(QString, titleLine);
        addAllotted("30001", 7, "2026-06-05 09:00:00", "E001", "GM", 500, Type, "BTECH", {}, {});
        addAllotted("30002", 8, "2026-06-05 09:00:00", "E001", "GM", 0);
        // Verified on 05/06 and waiting: listed by "Allotment Pending List" only; one of
        // them is held, which the administrator's list shows too.
        for (int rank : {30, 31, 32, 33, 34}) {
            Student s;
            s.appNo = QString::number(40000 + rank);
            s.examRegNo = "8" + s.appNo;
            s.rank = rank;
            // Rank 33 is unverified, 32 suspended and 34 verified on 04/06, so of these five only
            // 30 and 31 can show as waiting.
            s.fverify = rank == 33 ? QVariant() : QVariant("T");
            s.fsuspend = rank == 32 ? QVariant("T") : QVariant();
            addStudent(s);
            Registration r;
            r.appNo = s.appNo;
            r.examRegNo = s.examRegNo;
            r.rank = rank;
            r.verifydate = rank == 34 ? "2026-06-04 10:00:00" : "2026-06-05 10:00:00";
            addRegistration(r);
        }
        Db().execute("update student set fhold = 'T' where frank = 31");

        auto w = openFiltered(type);
        const XlsxSheet s = view(*w);
        QCOMPARE(s.columnValues(2), listed);
        QVERIFY(s.header.contains("\n" + titleLine + "\n[Date: "));
        if (type == 3) {
            // A waiting candidate has no allotment date, college, admission category or fee.
            QCOMPARE(s.lastColumn(2), 8);
            QCOMPARE(s.text(2, 5), QString("ASHA LATHA RAO"));
        }
    }

    void centreAndTitleWithoutDescription()
    {
        // Without a counselling description, the title line loses its "(First Round)" suffix.
        Run().CounsellingDesc.clear();
        addAllotted("30001", 9, "2026-06-05 09:00:00");
        // The centre is stored in capitals for this seat.
        Db().execute("update seatallot set fregplace = 'VUZADEZ' where fappno = '30001'");
        auto w = openFiltered(1);
        w->centreBox->setCurrentIndex(2);   // Vuzadez, matched without regard to case
        // Switching the report type back to 0 re-filters with the chosen centre; Asha's seat and
        // this one share that centre.
        chooseType(*w, 0);
        XlsxSheet s = view(*w);
        QCOMPARE(s.columnValues(2), QStringList({"9", "11"}));
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nALLOTMENT LIST\n[Date: 05/06/2026 to 05/06/2026]"));
        // Index 1 keeps only Anil's centre, and index 0 lists every centre.
        w->centreBox->setCurrentIndex(1);
        QCOMPARE(view(*w).columnValues(2), QStringList{"5"});
        w->centreBox->setCurrentIndex(0);
        QCOMPARE(view(*w).columnValues(2), QStringList({"5", "9", "11"}));
    }
};

QTEST_MAIN(TestReportAllotList)
#include "test_report_allot_list.moc"
