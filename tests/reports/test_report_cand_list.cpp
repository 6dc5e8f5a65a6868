// The candidate list: one line per candidate with a registration row of the current
// counselling type, narrowed by report type, and the sheet it fills.
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "platform/workbook/RecordingSpreadsheet.h"
#include "reports/RepCandList.h"
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ReportFixture;

namespace {

// Builds a student from an application number and rank only, with the exam registration number as
// "9" followed by the application number, so "10003" gives "910003", the value the DAVRO Id.
// column shows.
Student candidate(const QString &app, int rank)
{
    Student s;
    s.appNo = app;
    s.examRegNo = "9" + app;
    s.rank = rank;
    return s;
}

// Copies the student's identity into a registration row; the default registration time falls on
// 05/06/2026, the single day that openFiltered puts in both date boxes.
Registration registration(const Student &s, const QVariant &regdate = "2026-06-05 09:00:00")
{
    Registration r;
    r.appNo = s.appNo;
    r.examRegNo = s.examRegNo;
    r.rank = s.rank;
    r.regdate = regdate;
    return r;
}

} // namespace

class TestReportCandList : public QObject {
    Q_OBJECT

    std::unique_ptr<RepCandList> openFiltered(int type)
    {
        // Every test filters on program "BTECH" and the one day 05/06/2026; only the report type
        // index changes between them.
        auto w = open<RepCandList>();
        w->programBox->setText("BTECH");
        setDates(*w, "05/06/2026", "05/06/2026");
        chooseType(*w, type);
        return w;
    }


private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetTables();
        // The header's bracketed part comes from this value; titleAndCentre clears it to get a
        // header without one.
        Run().CounsellingDesc = TypeDesc;
    }

    void allFillsTheSheetOneLinePerCandidate()
    {
        // Rank 3: registration reset, then registered again and verified: one line, the new row's.
        Student a = candidate("10003", 3);
        a.mother = QVariant();
        a.fverify = "T";
        addStudent(a);
        Registration reset = registration(a, "2026-06-02 09:00:00");
        reset.canceldate = "2026-06-02 10:00:00";
        reset.cancelremarks = "Registration Cancel";
        addRegistration(reset);
        Registration again = registration(a, "2026-06-05 08:30:00");
        again.verifydate = "2026-06-05 12:00:00";
        again.verifyterm = "007";
        again.centre = "Zorururur";
        addRegistration(again);
        // Rank 7: seat cancelled; his closed row carries the remark.
        Student b = candidate("10007", 7);
        b.fregister = QVariant();
        b.fsuspend = "T";
        addStudent(b);
        Registration closed = registration(b);
        closed.verifydate = "2026-06-05 09:30:00";
        closed.canceldate = "2026-06-05 15:00:00";
        closed.cancelremarks = "Left for another university";
        addRegistration(closed);
        // Not listed: never registered; a category without a master row; a row of another
        // counselling type only; another course.
        addStudent(candidate("10011", 11));
        Student c = candidate("10012", 12);
        c.category = "XX";
        addStudent(c);
        addRegistration(registration(c));
        Student d = candidate("10013", 13);
        addStudent(d);
        Registration other = registration(d);
        other.type = "R0";
        addRegistration(other);
        Student e = candidate("10014", 14);
        e.course = "MTECH";
        addStudent(e);
        addRegistration(registration(e));

        auto w = openFiltered(0);
        const XlsxSheet s = view(*w);
        QVERIFY(s.ok());
        QCOMPARE(s.rowValues(1), QStringList({"Sl. No.", "Rank No.", "Appl. No.", "DAVRO Id.", "Candidate Name", "Cat.",
                                              "Date of Birth", "Registration Center", "Registration Date/Time",
                                              "Verified Term.", "Verification Date/Time", "Remarks"}));
        // Column 2 holds the rank. Rank 3 shows once even though he has two rows, and ranks 11 to
        // 14 are all dropped.
        QCOMPARE(s.columnValues(2), QStringList({"3", "7"}));
        QStringList row = s.rowValues(2);
        // Column 11, the verification time, is taken out before column 9 so that index 8 still
        // points at the registration time. 46178 is 05/06/2026, and 12:00 adds 0.5 of a day.
        QVERIFY(qAbs(row.takeAt(10).toDouble() - (46178 + 0.5)) < 1e-9);
        // The registration at 08:30 adds 8.5/24 of a day to the same date serial.
        QVERIFY(qAbs(row.takeAt(8).toDouble() - (46178 + 8.5 / 24)) < 1e-9);
        QCOMPARE(row, QStringList({"1", "3", "10003", "910003", "ASHA  RAO", "General Merit", "38791", "Zorururur",
                                   "007"}));
        // The verified terminal "007" has to stay text, because a number cell would show 7.
        QVERIFY(s.cell(2, 10).isText());   // a counter code keeps its zeros
        QCOMPARE(s.text(3, 12), QString("Left for another university"));
        QCOMPARE(s.style(2, 9).numberFormat, QString("dd/mm/yyyy hh:mm:ss am/pm"));
        // The remarks column keeps the default alignment, while the other columns checked in these
        // tests are set to left or center.
        QCOMPARE(s.style(2, 12).horizontal, QString());

        const double widths[] = {5, 6, 6, 10, 25, 5, 11, 12, 12, 8, 12, 20};
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(s.column(c).width, XlsxSheet::storedWidth(widths[c - 1]));
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nALL (First Round) - BTECH"));
        QCOMPARE(s.margins.value("top").toDouble(), 1.2);
        QCOMPARE(s.margins.value("header").toDouble(), 0.3);
        QCOMPARE(s.defaultRowHeight, 28.0);
        QCOMPARE(s.style(2, 1).fontSize, 11.0);
    }

    void reportTypesNarrowTheList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all") << 0 << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        // Registered on 05/06, at 23:59:59 included; 04/06 and at 06/06 00:00:00 not.
        QTest::newRow("registration list") << 1 << QStringList{"1", "2", "4", "5", "7"};
        QTest::newRow("registration pending") << 2 << QStringList{"6"};
        // Only rank 6 has fregister cleared. This type ignores the date range, because his
        // registration on 04/06 is outside it.
        QTest::newRow("verification list") << 3 << QStringList{"4", "5"};
        // Both ends of the day count here too: rank 5 verified at 00:00:00 and rank 4 at 23:59:59.
        // Rank 6's verification at 06/06 00:00:00 falls outside the day.
        QTest::newRow("verification pending") << 4 << QStringList{"1", "2", "3", "7"};
    }
    void reportTypesNarrowTheList()
    {
        QFETCH(int, type);
        QFETCH(QStringList, listed);
        // Each entry gives one candidate's registration and verification times. fverify is set
        // only when the candidate is both registered and verified, so rank 6 keeps fverify null
        // despite having a verification date.
        const struct {
            int rank;
            const char *regdate;
            const char *verifydate;
            bool registered;
        } rows[] = {{1, "2026-06-05 00:00:00", nullptr, true},
                    {2, "2026-06-05 23:59:59", nullptr, true},
                    {3, "2026-06-06 00:00:00", nullptr, true},
                    {4, "2026-06-05 10:00:00", "2026-06-05 23:59:59", true},
                    {5, "2026-06-05 10:00:00", "2026-06-05 00:00:00", true},
                    {6, "2026-06-04 10:00:00", "2026-06-06 00:00:00", false},
                    {7, "2026-06-05 10:00:00", nullptr, true}};
        for (const auto &r : rows) {
            Student s = candidate(QString::number(10000 + r.rank), r.rank);
            s.fregister = r.registered ? QVariant("T") : QVariant();
            s.fverify = r.verifydate && r.registered ? QVariant("T") : QVariant();
            addStudent(s);
            Registration reg = registration(s, r.regdate);
            reg.verifydate = r.verifydate ? QVariant(r.verifydate) : QVariant();
            addRegistration(reg);
        }
        auto w = openFiltered(type);
        QCOMPARE(view(*w).columnValues(2), listed);
    }

    void titleAndCentre()
    {
        Run().CounsellingDesc.clear();
        Student s = candidate("10001", 1);
        addStudent(s);
        addRegistration(registration(s));
        // The window opens as registration pending and is then switched to verification pending.
        // The header follows the type chosen at the moment View runs.
        auto w = openFiltered(2);
        w->programBox->setText("BTECH");
        chooseType(*w, 4);
        // Clears fverify on every student so the one candidate counts as verification pending.
        Db().execute("update student set fverify = null");
        XlsxSheet sheet = view(*w);
        QCOMPARE(sheet.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nVERIFICATION PENDING LIST - BTECH"));
        // With a centre he did not register at, the view finds no rows. The count of one shows
        // that this second view opened no workbook.
        w->centreBox->setCurrentIndex(1);   // Zorururur: he registered at Vuzadez
        QVERIFY(!view(*w).ok());
        QCOMPARE(ReportFixture::spreadsheet().opened.size(), 1);
    }
};

QTEST_MAIN(TestReportCandList)
#include "test_report_cand_list.moc"
