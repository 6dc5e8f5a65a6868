// The cancelled and surrendered list: the rows the cancellation desk closed for the
// candidates it left suspended, and the sheet they fill.
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "reports/RepSeatCancel.h"
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ReportFixture;

namespace {

Student suspended(const QString &app, int rank)
{
    Student s;
    s.appNo = app;
    s.examRegNo = "9" + app;
    s.rank = rank;
    s.fregister = QVariant();
    s.fsuspend = "T";
    return s;
}

// A verified registration closed at `when` with `remark`; with a seat when `college` is given.
Registration closedRow(const Student &s, const QString &when, const QString &remark, const QVariant &college = {})
{
    Registration r;
    r.appNo = s.appNo;
    r.examRegNo = s.examRegNo;
    r.rank = s.rank;
    r.verifydate = "2026-06-01 10:00:00";
    if (college.isValid()) {
        r.program = "CSE";
        r.college = college;
        r.category = "GM";
        r.reserve = "G";
        r.shift = "1st Shift";
        r.allotdate = "2026-06-02 10:00:00";
    }
    r.canceldate = when;
    r.canceluser = "ADMIN ";
    r.cancelremarks = remark;
    return r;
}

} // namespace

class TestReportCancelList : public QObject {
    Q_OBJECT

    std::unique_ptr<RepSeatCancel> openFiltered(int kind)
    {
        auto w = open<RepSeatCancel>();
        w->programBox->setText("BTECH");
        chooseType(*w, kind);
        return w;
    }


private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetTables();
        // Rank 4: surrendered; his earlier registration was reset before verification.
        Student a = suspended("10004", 4);
        a.mother = QVariant();
        addStudent(a);
        Registration reset;
        reset.appNo = a.appNo;
        reset.examRegNo = a.examRegNo;
        reset.canceldate = "2026-06-01 09:30:00";
        reset.cancelremarks = "Registration Cancel";
        addRegistration(reset);
        addRegistration(closedRow(a, "2026-06-05 16:45:00", " Going abroad "));
        // Rank 9: seat cancelled.
        Student b = suspended("10009", 9);
        b.category = "SC";
        addStudent(b);
        Registration cancelled = closedRow(b, "2026-06-06 11:00:00", "Fee not arranged", "E001");
        cancelled.centre = "Zorururur";
        addRegistration(cancelled);
    }

    void allFillsTheSheet()
    {
        // Not listed: a suspension lifted; a category without a master row; closed rows
        // of another counselling type only; a row closed by a casual-round release.
        Student lifted = suspended("10001", 1);
        lifted.fsuspend = QVariant();
        addStudent(lifted);
        addRegistration(closedRow(lifted, "2026-06-05 10:00:00", "x", "E001"));
        Student unknown = suspended("10002", 2);
        unknown.category = "XX";
        addStudent(unknown);
        addRegistration(closedRow(unknown, "2026-06-05 10:00:00", "x"));
        Student other = suspended("10003", 3);
        addStudent(other);
        Registration otherRow = closedRow(other, "2026-06-05 10:00:00", "x");
        otherRow.type = "R0";
        addRegistration(otherRow);
        Student released = suspended("10005", 5);
        addStudent(released);
        addRegistration(closedRow(released, "2026-06-05 10:00:00", "CASUAL ROUND SEAT SELECTED", "E002"));

        auto w = openFiltered(0);
        const XlsxSheet s = view(*w);
        QVERIFY(s.ok());
        QCOMPARE(s.rowValues(1), QStringList({"Sl. No.", "Rank No.", "Appl. No.", "DAVRO Id.", "Candidate Name", "Cat.",
                                              "Registration Center", "Date", "User Name", "Allot. Details", "Remarks"}));
        QCOMPARE(s.lastRow(), 3);
        // The reset row is no surrender: one row for rank 4. 05/06/2026 is 46178.
        QCOMPARE(s.rowValues(2), QStringList({"1", "4", "10004", "910004", "ASHA  RAO", "General Merit", "Vuzadez",
                                              "46178", "ADMIN ", "--", " Going abroad "}));
        QCOMPARE(s.rowValues(3), QStringList({"2", "9", "10009", "910009", "ASHA LATHA RAO", "Scheduled Caste",
                                              "Zorururur", "46179", "ADMIN ", "E001-GM-G", "Fee not arranged"}));
        QCOMPARE(s.style(2, 8).numberFormat, QString("dd/mm/yyyy"));
        const double widths[] = {5, 6, 8, 10, 30, 6, 12, 12, 12, 12, 30};
        for (int c = 1; c <= 11; ++c) {
            QCOMPARE(s.column(c).width, XlsxSheet::storedWidth(widths[c - 1]));
            QCOMPARE(s.style(2, c).horizontal, QString(c == 5 || c == 11 ? "left" : "center"));
        }
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nCANCEL / SURRENDER LIST"));
        QCOMPARE(s.pageSetup.value("scale"), QString("94"));
        QCOMPARE(s.margins.value("top").toDouble(), 1.3);
        QCOMPARE(s.margins.value("bottom").toDouble(), 0.75);
    }

    void kindsSplitAllInTwo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("all") << 0 << QStringList{"--", "--", "E001-GM-G"};
        QTest::newRow("suspended list") << 1 << QStringList{"--", "--"};
        QTest::newRow("cancelled list") << 2 << QStringList{"E001-GM-G"};
    }
    void kindsSplitAllInTwo()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, details);
        // Rank 4 later registered again, was verified and surrendered once more: both of
        // his desk-closed rows are listed, in the order they were closed.
        addRegistration(closedRow(Student(suspended("10004", 4)), "2026-06-07 10:00:00", "Second time"));
        auto w = openFiltered(kind);
        const XlsxSheet s = view(*w);
        QCOMPARE(s.columnValues(10), details);
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nCANCEL / SURRENDER LIST"));
        if (kind == 1)
            QCOMPARE(s.columnValues(11), QStringList({" Going abroad ", "Second time"}));
    }
};

QTEST_MAIN(TestReportCancelList)
#include "test_report_cancel_list.moc"
