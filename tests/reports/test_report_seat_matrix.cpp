// The seat matrix report: counts pivoted by category code, one line per program,
// college, shift and reservation, blocks merged per college of a program.
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "reports/RepSeatMatrix.h"
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ReportFixture;

class TestReportSeatMatrix : public QObject {
    Q_OBJECT

    std::unique_ptr<RepSeatMatrix> openFiltered(int type)
    {
        auto w = open<RepSeatMatrix>();
        w->programBox->setText("BTECH");
        chooseType(*w, type);
        return w;
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetTables();
        Run().CounsellingDesc = TypeDesc;
        // A category without a display order sorts after the others.
        Db().execute("insert into mascategory (fcategory, fdescpn, forder, faltcat) values ('NX', 'New', null, 'NX')");
        // Program 12 at E001 lists ST, GM, SC in another order and SC without a count.
        addSeats("12", "E001", "ST", "G", "1st Shift", 1, 0, 1);
        addSeats("12", "E001", "GM", "G", "1st Shift", 9, 0, 9);
        addSeats("12", "E001", "SC", "G", "1st Shift", 3, 1, {});
        addSeats("CSE", "E001", "GM", "G", "1st Shift", 10, 4, 6);
        addSeats("CSE", "E001", "SC", "G", "1st Shift", 5, 1, 4);
        addSeats("CSE", "E001", "ST", "G", "1st Shift", 3, 0, 3);
        addSeats("CSE", "E001", "ST", "H", "1st Shift", 1, 1, 0);
        addSeats("CSE", "E001", "GM", "H", "1st Shift", 2, 0, 2);
        addSeats("CSE", "E001", "SC", "H", "1st Shift", 1, 0, 1);
        // The 2nd shift has no SC seats: its ST count stays under ST.
        addSeats("CSE", "E001", "GM", "G", "2nd Shift", 8, 1, 7);
        addSeats("CSE", "E001", "ST", "G", "2nd Shift", 2, 0, 2);
        // Two quotas of GM add up.
        addSeats("CSE", "E002", "GM", "G", "1st Shift", 5, 0, 5);
        addSeats("CSE", "E002", "GM", "G", "1st Shift", 3, 0, 3, "SNQ");
        addSeats("CSE", "E002", "SC", "G", "1st Shift", 2, 0, 2);
        addSeats("CSE", "E002", "ST", "G", "1st Shift", 1, 0, 1);
        addSeats("CSE", "E002", "NX", "G", "1st Shift", 4, 0, 4);
        // Not shown: another course, a college without a master row, a category that no
        // category names as its alternate code.
        addSeats("CSE", "E001", "GM", "G", "1st Shift", 50, 0, 50, "GEN", "MTECH");
        addSeats("CSE", "E003", "GM", "G", "1st Shift", 50, 0, 50);
        addSeats("CSE", "E002", "ZZ", "G", "1st Shift", 50, 0, 50);
    }

    void sheetPivotsByCategoryAndMergesBlocks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<QStringList>>("counts");   // G to K of rows 2 to 6
        QTest::newRow("available") << 0 << "Available Seats"
                                   << QList<QStringList>{{"9", "", "1", "", "10"},
                                                         {"6", "4", "3", "", "13"},
                                                         {"2", "1", "0", "", "3"},
                                                         {"7", "", "2", "", "9"},
                                                         {"8", "2", "1", "4", "15"}};
        QTest::newRow("allotted") << 1 << "Alloted Seats"
                                  << QList<QStringList>{{"0", "1", "0", "", "1"},
                                                        {"4", "1", "0", "", "5"},
                                                        {"0", "0", "1", "", "1"},
                                                        {"1", "", "0", "", "1"},
                                                        {"0", "0", "0", "0", "0"}};
        QTest::newRow("total") << 2 << "Total Seats"
                               << QList<QStringList>{{"9", "3", "1", "", "13"},
                                                     {"10", "5", "3", "", "18"},
                                                     {"2", "1", "1", "", "4"},
                                                     {"8", "", "2", "", "10"},
                                                     {"8", "2", "1", "4", "15"}};
    }
    void sheetPivotsByCategoryAndMergesBlocks()
    {
        QFETCH(int, type);
        QFETCH(QString, entry);
        QFETCH(QList<QStringList>, counts);
        auto w = openFiltered(type);
        const XlsxSheet s = view(*w);
        QVERIFY(s.ok());
        QCOMPARE(s.rowValues(1), QStringList({"Sl. No.", "Program", "Coll Code", "College Name", "Shift", "RK / HK", "GM",
                                              "SC", "ST", "NX", "Total"}));
        QCOMPARE(s.lastRow(), 6);
        const QStringList blocks[] = {{"1", "12", "E001", "SRI ENGG COLLEGE, MYSURU", "1st Shift", "RK"},
                                      {"2", "CSE", "E001", "SRI ENGG COLLEGE, MYSURU", "1st Shift", "RK"},
                                      {"", "", "", "", "1st Shift", "HK"},
                                      {"", "", "", "", "2nd Shift", "RK"},
                                      {"3", "CSE", "E002", "CITY INSTITUTE, HUBBALLI", "1st Shift", "RK"}};
        for (int r = 0; r < 5; ++r) {
            QStringList expected = blocks[r] + counts[r];
            while (!expected.isEmpty() && expected.last().isEmpty())
                expected.removeLast();
            QCOMPARE(s.rowValues(r + 2), expected);
        }
        // A new program starts a block even at the same college; a block of one row is
        // not merged.
        QCOMPARE(s.merges, QStringList({"A3:A5", "B3:B5", "C3:C5", "D3:D5"}));
        QVERIFY(s.cell(2, 1).isNumber());
        QVERIFY(s.cell(2, 2).isNumber());   // a program of digits shows as 0012
        QCOMPARE(s.style(2, 2).numberFormat, QString("0000"));
        QVERIFY(s.cell(3, 2).isText());
        QVERIFY(s.cell(2, 3).isText());
        QVERIFY(s.cell(2, 11).isNumber());
        QCOMPARE(s.paneTopLeft, QString("A2"));
        QCOMPARE(s.paneState, QString("frozen"));

        const double widths[] = {5, 7, 6, 34, 6, 6, 6, 6, 6, 6, 6};
        for (int c = 1; c <= 11; ++c) {
            QCOMPARE(s.column(c).width, XlsxSheet::storedWidth(widths[c - 1]));
            QCOMPARE(s.column(c).style.horizontal, QString(c == 4 ? "left" : "center"));
        }
        QCOMPARE(s.header, "&CDARNIC DEEMED TO BE UNIVERSITY\nSEAT MATRIX - BTECH [" + entry + "] (First Round)");
        QCOMPARE(s.margins.value("top").toDouble(), 1.3);
        QCOMPARE(s.defaultRowHeight, 30.0);
    }

    void collegeRangeAndTitleWithoutDescription()
    {
        Run().CounsellingDesc.clear();
        auto w = openFiltered(0);
        w->collegeBox[0]->setText("E002");
        const XlsxSheet s = view(*w);
        QCOMPARE(s.lastRow(), 2);
        QCOMPARE(s.text(2, 1), QString("1"));
        QCOMPARE(s.text(2, 3), QString("E002"));
        QVERIFY(s.merges.isEmpty());
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nSEAT MATRIX - BTECH [Available Seats]"));
    }

    void columnsPastQKeepTheDefaults()
    {
        // GM, SC, ST from the CSE seats of E002, then C0 to CB, NX and the total: G to W.
        for (int i = 0; i < 12; ++i) {
            const QString code = QStringLiteral("C%1").arg(i, 1, 36).toUpper();
            Db().execute("insert into mascategory (fcategory, forder, faltcat) values (?, ?, ?)", {code, 10 + i, code});
            addSeats("EEE", "E002", code, "G", "1st Shift", 1, 0, 1);
        }
        auto w = openFiltered(0);
        w->collegeBox[0]->setText("E002");
        const XlsxSheet s = view(*w);
        QCOMPARE(s.text(1, 17), QString("C7"));
        QCOMPARE(s.text(1, 23), QString("Total"));
        QCOMPARE(s.column(17).width, XlsxSheet::storedWidth(6));
        QCOMPARE(s.column(18).width, XlsxSheet::storedWidth(8.43));
        QCOMPARE(s.style(1, 18).horizontal, QString("center"));   // the heading row is centred
        QCOMPARE(s.column(18).style.horizontal, QString());
    }
};

QTEST_MAIN(TestReportSeatMatrix)
#include "test_report_seat_matrix.moc"
