// The payment list: the instruments of candidates whose live allotted registration
// was paid in the date range, one row each, and the sheet they fill.
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "reports/RepPaymentList.h"
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ReportFixture;

namespace {

// Adds a candidate who passes the verified, college and fee-paid checks the report needs, and
// returns a copy so callers can build registrations and instruments from its numbers.
Student paidCandidate(const QString &app, int rank)
{
    Student s;
    s.appNo = app;
    // The exam registration number is the application number with a 9 in front, which is why the
    // sheet shows 910006 for application 10006.
    s.examRegNo = "9" + app;
    s.rank = rank;
    s.fverify = "T";
    s.fcollcode = "E001";
    s.ffeepaid = "T";
    addStudent(s);
    return s;
}

} // namespace

// Each test builds its own candidates on emptied tables, opens the report with the program and a
// one-day range, and reads the sheet it would write.
class TestReportPaymentList : public QObject {
    Q_OBJECT

    std::unique_ptr<RepPaymentList> openFiltered()
    {
        auto w = open<RepPaymentList>();
        w->programBox->setText("BTECH");
        // The from-date and to-date are the same day, so rows paid just before or just after that
        // day fall outside the range.
        setDates(*w, "05/06/2026", "05/06/2026");
        return w;
    }


private slots:
    void initTestCase() { openFreshDatabase(); }
    // Tables are emptied before each test, but run values such as the counselling description are
    // not, so a test that changes them must put them back.
    void init() { resetTables(); }

    void instrumentsFillTheSheet()
    {
        // Rank 6 paid with a DD and a UPI transfer at 23:59:59 on the to-date.
        Student a = paidCandidate("10006", 6);
        // The last argument is the received time, which the date filter tests; the amount is the
        // registration's, apart from the instruments' own amounts.
        addRegistration(allotted(a, "2026-06-05 09:00:00", 15000, "2026-06-05 23:59:59"));
        addInstrument(a.appNo, a.examRegNo, "004521", "2026-06-01", "STATE BANK OF INDIA", 10000);
        addInstrument(a.appNo, a.examRegNo, "9876543210", "2026-06-02", "UPI 412398765432 / GPAY", 5000, "U");
        // Not listed: paid at the next midnight or the day before; a closed row with a
        // receipt; a live paid row without a college; another counselling type.
        const struct {
            const char *app;
            int rank;
            const char *recdate;
            const char *canceldate;
            const char *college;
            const char *type;
        } others[] = {{"10001", 1, "2026-06-06 00:00:00", nullptr, "E001", "R1"},
                      {"10002", 2, "2026-06-04 23:59:59", nullptr, "E001", "R1"},
                      {"10003", 3, "2026-06-05 10:00:00", "2026-06-05 12:00:00", "E001", "R1"},
                      {"10004", 4, "2026-06-05 10:00:00", nullptr, nullptr, "R1"},
                      {"10005", 5, "2026-06-05 10:00:00", nullptr, "E001", "R0"}};
        for (const auto &o : others) {
            Student s = paidCandidate(o.app, o.rank);
            Registration r = allotted(s, "2026-06-05 09:00:00", 500, o.recdate);
            // A null pointer becomes a null QVariant, so the column is written as SQL NULL rather
            // than an empty string.
            r.canceldate = o.canceldate ? QVariant(o.canceldate) : QVariant();
            r.college = o.college ? QVariant(o.college) : QVariant();
            r.type = o.type;
            addRegistration(r);
            // Every excluded candidate still has an instrument, so a missing row can only come
            // from the registration filter.
            addInstrument(s.appNo, s.examRegNo, "000001", "2026-06-01", "CANARA BANK", 500);
        }

        auto w = openFiltered();
        const XlsxSheet s = view(*w);
        QVERIFY(s.ok());
        QCOMPARE(s.rowValues(1), QStringList({"Sl. No.", "Rank No.", "Appl. No.", "DAVRO Id.", "Candidate Name", "Cat.",
                                              "Registration Center", "D.D. No.", "D.D. Date", "Bank Name",
                                              "D.D. Amount", "Received Date"}));
        // One row per instrument, so the single candidate appears twice, both times with rank 6.
        QCOMPARE(s.columnValues(2), QStringList({"6", "6"}));
        // 01/06/2026 is 46174; the instrument numbers stay as given.
        const QString received = QString::number(46178 + 86399 / 86400.0, 'f', 6);
        QStringList first = s.rowValues(2), second = s.rowValues(3);
        // The received date-time is a fraction, so it is compared at six decimals and taken off
        // before the whole rows are compared.
        QCOMPARE(QString::number(first.takeLast().toDouble(), 'f', 6), received);
        QCOMPARE(QString::number(second.takeLast().toDouble(), 'f', 6), received);
        QCOMPARE(first, QStringList({"1", "6", "10006", "910006", "ASHA LATHA RAO", "GM", "Vuzadez", "004521", "46174",
                                     "STATE BANK OF INDIA", "10000"}));
        QCOMPARE(second, QStringList({"2", "6", "10006", "910006", "ASHA LATHA RAO", "GM", "Vuzadez", "9876543210",
                                      "46175", "UPI 412398765432 / GPAY", "5000"}));
        // The instrument number is written as text so that leading zeros such as those in 004521
        // are kept.
        QVERIFY(s.cell(2, 8).isText());
        QVERIFY(s.cell(2, 11).isNumber());
        QCOMPARE(s.style(2, 11).numberFormat, QString("0.00"));
        QCOMPARE(s.style(2, 11).horizontal, QString("right"));
        QCOMPARE(s.style(2, 9).numberFormat, QString("dd/mm/yyyy"));
        const double widths[] = {5, 6, 8, 10, 30, 6, 12, 10, 12, 16, 10, 12};
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(s.column(c).width, XlsxSheet::storedWidth(widths[c - 1]));
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nPAYMENT DETAILS (First Round)"));
        QCOMPARE(s.pageSetup.value("scale", "100"), QString("100"));   // 100 is the unwritten default
    }

    void collegeRangeCentreAndTitle()
    {
        // Without a counselling description the header loses its bracketed round, as the two
        // header checks show.
        Run().CounsellingDesc.clear();
        for (int rank : {1, 2}) {
            Student s = paidCandidate(QString::number(10000 + rank), rank);
            Registration r = allotted(s, "2026-06-05 09:00:00", 500, "2026-06-05 10:00:00");
            r.college = rank == 1 ? "E001" : "E002";
            r.centre = rank == 1 ? "Vuzadez" : "Bengaluru";
            addRegistration(r);
            addInstrument(s.appNo, s.examRegNo, "000001", "2026-06-01", "CANARA BANK", 500);
        }
        auto w = openFiltered();
        XlsxSheet s = view(*w);
        QCOMPARE(s.columnValues(2), QStringList({"1", "2"}));
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nPAYMENT DETAILS"));
        w->collegeBox[0]->setText("E002");
        QCOMPARE(view(*w).columnValues(2), QStringList{"2"});
        // With the college range widened again, only rank 1 is left after the next line, so the
        // centre choice does the filtering.
        w->collegeBox[0]->setText("0000");
        w->centreBox->setCurrentIndex(2);   // a centre outside the list shows only under "All"
        QCOMPARE(view(*w).columnValues(2), QStringList{"1"});
        // Puts the description back for the tests that follow, since init does not reset run
        // values.
        Run().CounsellingDesc = TypeDesc;
    }
};

QTEST_MAIN(TestReportPaymentList)
#include "test_report_payment_list.moc"
