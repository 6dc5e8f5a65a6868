// How stored values become cells: numbers only where nothing of the stored text is lost.
#include "reports/ReportCells.h"
#include <QtTest>

using namespace ReportCells;

namespace {
// Describes a cell in one comparable string. A number is written with no decimals, a stamp as an
// ISO date with "T" and a time when it has one, and anything else as "blank".
QString kind(const xl::Cell &c)
{
    const auto &v = c.value();
    if (std::holds_alternative<double>(v))
        return "number " + QString::number(std::get<double>(v), 'f', 0);
    if (std::holds_alternative<QString>(v))
        return "text " + std::get<QString>(v);
    if (const xl::Stamp *s = std::get_if<xl::Stamp>(&v)) {
        const QString day = QDate(s->year, s->month, s->day).toString(Qt::ISODate);
        return s->hasTime ? "datetime " + day + "T" + QTime(s->hour, s->minute, int(s->second)).toString(Qt::ISODate)
                          : "date " + day;
    }
    return "blank";
}
} // namespace

class TestReportCells : public QObject {
    Q_OBJECT
private slots:
    // PaddedNumber gives a number only when showing it padded with zeros to the width gives back
    // the stored text. "00042" at width 5 shows as "00042" again and becomes a number. "0000150"
    // would show as "00150", and "012" at width 4 would show as "0012", so both stay text.
    void paddedNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("cell");
        QTest::newRow("padded to the width") << "00042" << 5 << "number 42";
        QTest::newRow("shorter, no zeros") << "150" << 5 << "number 150";
        QTest::newRow("longer, no zeros") << "1234567" << 5 << "number 1234567";
        QTest::newRow("zeros the format would drop") << "0000150" << 5 << "text 0000150";
        QTest::newRow("zeros the format would not show") << "012" << 4 << "text 012";
        // Sixteen digits stay text even though they are all digits.
        QTest::newRow("sixteen digits") << "1234567890123456" << 5 << "text 1234567890123456";
        QTest::newRow("letters") << "B-12" << 4 << "text B-12";
        QTest::newRow("blanks inside") << "12 34" << 5 << "text 12 34";
        QTest::newRow("empty") << "" << 5 << "blank";
    }
    void paddedNumber()
    {
        QFETCH(QString, stored);
        QFETCH(int, width);
        QFETCH(QString, cell);
        QCOMPARE(kind(PaddedNumber(stored, width)), cell);
    }

    // A date cell keeps only the day of a full stamp, and a date-time cell reads a bare day as
    // midnight. Days or hours that do not exist stay as text, as does the all-zero date.
    void numbersAndDates_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        QTest::newRow("amount") << "number" << "12500" << "number 12500";
        QTest::newRow("not an amount") << "number" << "n/a" << "text n/a";
        QTest::newRow("date") << "date" << "2006-03-15" << "date 2006-03-15";
        QTest::newRow("date of a stamp") << "date" << "2026-06-05 16:45:00" << "date 2026-06-05";
        QTest::newRow("no date") << "date" << "" << "blank";
        QTest::newRow("zero date") << "date" << "0000-00-00" << "text 0000-00-00";
        QTest::newRow("stamp") << "datetime" << "2026-06-05 16:45:07" << "datetime 2026-06-05T16:45:07";
        QTest::newRow("day only") << "datetime" << "2026-06-05" << "datetime 2026-06-05T00:00:00";
        QTest::newRow("no such day") << "date" << "2026-02-30" << "text 2026-02-30";
        QTest::newRow("no such hour") << "datetime" << "2026-06-05 24:00:00" << "text 2026-06-05 24:00:00";
    }
    void numbersAndDates()
    {
        QFETCH(QString, which);
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        // The "which" column picks the converter: Number, Date, or DateTime for anything else.
        const xl::Cell c = which == "number" ? Number(stored) : which == "date" ? Date(stored) : DateTime(stored);
        QCOMPARE(kind(c), cell);
    }
};

// The conversions need no widgets, so no GUI application is started.
QTEST_GUILESS_MAIN(TestReportCells)
#include "test_report_cells.moc"
