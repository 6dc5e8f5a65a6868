// The workbook layer: layout, cells, merges and the spreadsheet program seam, read
// back from the written file.
#include "support/XlsxSheet.h"
#include "platform/workbook/RecordingSpreadsheet.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookError.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace xl;

namespace {

// Builds the layout every test here starts from: five columns, a bold blue centred heading row,
// and a landscape page at 95% scale that repeats one title row. frozenHeadingRow changes a copy of
// it instead of building a new one.
SheetLayout listLayout()
{
    SheetLayout l;
    l.fontSize = 10;
    l.rowHeight = 30;
    l.centreVertically = true;
    l.wrapText = true;
    l.headingBold = true;
    l.headingColour = QColor(0, 0, 255);
    l.headingCentred = true;
    // Each entry is a width, a horizontal alignment and a number format. An empty format leaves
    // that column's cells unformatted, and column 4's format is the one Cell::dateTime values
    // there carry.
    l.columns = {{5, HAlign::Centre, {}}, {6, HAlign::Centre, "00000"}, {26, HAlign::Left, {}},
                 {11, HAlign::Centre, "dd/mm/yyyy hh:mm:ss am/pm"}, {9, HAlign::Right, "0.00"}};
    // headerText is applied only to the second line. The read-back shows its "&" doubled, while
    // the plain first line and the footer's "&P / &N" codes pass through as written.
    l.page.centreHeader = "DARNIC DEEMED TO BE UNIVERSITY\n" + headerText("FEES & DUES");
    l.page.centreFooter = "&P / &N";
    l.page.left = l.page.right = 0.25;
    l.page.top = 1.4;
    l.page.bottom = 0.6;
    l.page.header = l.page.footer = 0.4;
    l.page.landscape = true;
    l.page.printScale = 95;
    l.page.printGridlines = true;
    l.page.centreHorizontally = true;
    l.page.repeatRows = 1;
    return l;
}

} // namespace

class TestWorkbook : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Options for a workbook named "list" inside this test's temporary folder, so the name and
    // folder checks know where to look. constantMemory selects the row-by-row writer instead of
    // the in-memory one.
    Workbook::Options inDir(bool constantMemory = false)
    {
        Workbook::Options o;
        o.constantMemory = constantMemory;
        o.name = "list";
        o.folder = m_dir.path();
        return o;
    }

private slots:
    // Uninstalls the spreadsheet program, so the recording one installed in
    // theProgramShowsTheFileOrSaysItCannot does not stay in place after the test case.
    void cleanupTestCase() { SpreadsheetProgram::install(nullptr); }

    // Runs the layout check once for each writer, so both must produce the same sheet.
    void layoutIsAppliedToPageColumnsAndHeadingRow_data()
    {
        QTest::addColumn<bool>("constantMemory");
        QTest::newRow("in memory") << false;
        QTest::newRow("row by row") << true;
    }
    void layoutIsAppliedToPageColumnsAndHeadingRow()
    {
        QFETCH(bool, constantMemory);
        Workbook book(listLayout(), inDir(constantMemory));
        book.write(1, 1, Cell::text("Sl. No."));
        book.write(1, 2, Cell::text("Rank No."));
        book.write(2, 1, Cell::number(1));
        // close returns the written file's path. XlsxSheet::read parses that file back, so every
        // check below looks at the file on disk.
        const XlsxSheet s = XlsxSheet::read(book.close());
        QVERIFY(s.ok());

        QCOMPARE(s.pageSetup.value("orientation"), QString("landscape"));
        QCOMPARE(s.pageSetup.value("paperSize"), QString("9"));
        QCOMPARE(s.pageSetup.value("scale"), QString("95"));
        QCOMPARE(s.margins.value("left").toDouble(), 0.25);
        QCOMPARE(s.margins.value("right").toDouble(), 0.25);
        QCOMPARE(s.margins.value("top").toDouble(), 1.4);
        QCOMPARE(s.margins.value("bottom").toDouble(), 0.6);
        QCOMPARE(s.margins.value("header").toDouble(), 0.4);
        QCOMPARE(s.margins.value("footer").toDouble(), 0.4);
        QCOMPARE(s.printOptions.value("gridLines"), QString("1"));
        QCOMPARE(s.printOptions.value("horizontalCentered"), QString("1"));
        // The layout asks only for horizontal centring, so the vertical flag must stay absent.
        // printGridlines must not switch on row and column headings.
        QVERIFY(!s.printOptions.contains("verticalCentered"));
        QVERIFY(!s.printOptions.contains("headings"));
        // A literal "&" is doubled so the header shows it instead of reading a code.
        QCOMPARE(s.header, QString("&CDARNIC DEEMED TO BE UNIVERSITY\nFEES && DUES"));
        QCOMPARE(s.footer, QString("&C&P / &N"));
        // repeatRows = 1 becomes a print-titles range covering row 1 of Sheet1.
        QCOMPARE(s.printTitles, QString("Sheet1!$1:$1"));
        // listLayout leaves freezeHeadingRow unset, so no pane is written.
        QVERIFY(s.paneState.isEmpty());

        // The layout's row height is both the sheet default and written on each row that holds
        // cells, here rows 1 and 2.
        QCOMPARE(s.defaultRowHeight, 30.0);
        QCOMPARE(s.rowHeights.value(1), 30.0);
        QCOMPARE(s.rowHeights.value(2), 30.0);
        const double widths[] = {5, 6, 26, 11, 9};
        const char *aligns[] = {"center", "center", "left", "center", "right"};
        for (int c = 1; c <= 5; ++c) {
            const XlsxSheet::ColumnInfo col = s.column(c);
            QVERIFY(col.found);
            // storedWidth turns a layout width into the value the file holds, so the comparison
            // does not depend on how the writer pads widths.
            QCOMPARE(col.width, XlsxSheet::storedWidth(widths[c - 1]));
            QCOMPARE(col.style.horizontal, QString(aligns[c - 1]));
            QCOMPARE(col.style.vertical, QString("center"));
            QVERIFY(col.style.wrap);
            // The layout sets no font name; Calibri comes from the workbook itself.
            QCOMPARE(col.style.fontName, QString("Calibri"));
            QCOMPARE(col.style.fontSize, 10.0);
            // Column styles stay plain even though headingBold is set; only the heading row's
            // cells are bold.
            QVERIFY(!col.style.bold);
        }
        QCOMPARE(s.column(2).style.numberFormat, QString("00000"));
        QCOMPARE(s.column(5).style.numberFormat, QString("0.00"));
        // Past the layout's columns the whole-sheet font still holds.
        QCOMPARE(s.column(6).style.fontSize, 10.0);
        QCOMPARE(s.column(256).style.fontSize, 10.0);
        // Column 6 lies past the layout's five columns, so it gets the default width of 8.43 but
        // keeps the sheet font size.
        QCOMPARE(s.column(6).width, XlsxSheet::storedWidth(8.43));

        // Row 1 is the heading row: cell (1, 2) carries bold, the colour and centring, while cell
        // (2, 1) in row 2 does not.
        const XlsxStyle heading = s.style(1, 2);
        QVERIFY(heading.bold);
        // QColor(0, 0, 255) is stored as ARGB hex with full alpha.
        QCOMPARE(heading.colour, QString("FF0000FF"));
        QCOMPARE(heading.horizontal, QString("center"));
        QCOMPARE(heading.fontSize, 10.0);
        QVERIFY(!s.style(2, 1).bold);
    }

    // Checks that each Cell constructor keeps its kind in the file and picks up its column's
    // number format, and that empty values write no typed cell.
    void cellsKeepTheirKind()
    {
        Workbook book(listLayout(), inDir());
        book.write(2, 1, Cell::number(7));
        book.write(2, 2, Cell::number(150));
        // Twenty digits with leading zeros: written as text, the zeros and every digit survive,
        // which a number would not keep.
        book.write(2, 3, Cell::text("00012345678901234567"));   // an identifier stays text
        book.write(2, 4, Cell::dateTime(QDateTime(QDate(2026, 12, 12), QTime(13, 5, 9))));
        book.write(2, 5, Cell::number(12500));
        book.write(2, 6, Cell::date(QDate(2004, 3, 15)));
        book.write(2, 7, Cell::dateTime(QDateTime(QDate(2026, 12, 12), QTime(0, 0))));
        book.write(2, 8, Cell::text(""));
        book.write(2, 9, Cell());
        book.write(2, 10, Cell::date(QDate()));
        // Quotes, angle brackets and an ampersand must come back unchanged after XML escaping.
        book.write(3, 3, Cell::text("D'SOUZA <&> \"Q\""));
        const XlsxSheet s = XlsxSheet::read(book.close());
        QVERIFY(s.ok());

        QVERIFY(s.cell(2, 2).isNumber());
        QCOMPARE(s.text(2, 2), QString("150"));
        QCOMPARE(s.style(2, 2).numberFormat, QString("00000"));
        QVERIFY(s.cell(2, 3).isText());
        QCOMPARE(s.text(2, 3), QString("00012345678901234567"));
        QCOMPARE(s.text(3, 3), QString("D'SOUZA <&> \"Q\""));
        // Dates are serial numbers: 2026-12-12 is day 46368 since 1899-12-30.
        QVERIFY(s.cell(2, 4).isNumber());
        // The time of day is a fraction of a day: 13:05:09 is 47109 seconds, so 47109 / 86400 is
        // added to the day's serial.
        QCOMPARE(s.text(2, 4).toDouble(), 46368 + (13 * 3600 + 5 * 60 + 9) / 86400.0);
        QCOMPARE(s.style(2, 4).numberFormat, QString("dd/mm/yyyy hh:mm:ss am/pm"));
        // Column 6 lies outside the layout, so a plain date there gets the writer's own dd/mm/yyyy
        // format.
        QCOMPARE(s.text(2, 6).toDouble(), 38061.0);
        QCOMPARE(s.style(2, 6).numberFormat, QString("dd/mm/yyyy"));
        QCOMPARE(s.text(2, 7).toDouble(), 46368.0);
        // A midnight date-time is a whole serial. Column 7, outside the layout, gets the writer's
        // date-time format without am/pm, unlike column 4.
        QCOMPARE(s.style(2, 7).numberFormat, QString("dd/mm/yyyy hh:mm:ss"));
        QCOMPARE(s.style(2, 7).fontSize, 10.0);
        // Empty text, a default Cell and an invalid date each leave the cell with no type.
        for (int c : {8, 9, 10})
            QVERIFY2(s.cell(2, c).type.isEmpty(), qPrintable(QString::number(c)));
        // Row 3 is last because of the text cell written there.
        QCOMPARE(s.lastRow(), 3);
    }

    // Arguments are column, first row, last row and value. The value lands in the top cell, and
    // rows 2 to 4 of column 1 become A2:A4.
    void mergeDownJoinsOneColumnAndKeepsTheValue()
    {
        Workbook book(listLayout(), inDir());
        book.mergeDown(1, 2, 4, Cell::number(1));
        book.mergeDown(3, 2, 4, Cell::text("SRI COLLEGE, TOWN"));
        book.mergeDown(1, 5, 5, Cell::number(2));   // one row: a plain cell
        book.write(3, 5, Cell::number(9));
        const XlsxSheet s = XlsxSheet::read(book.close());
        // Only the two multi-row calls produce ranges; the one-row call adds no merge.
        QCOMPARE(s.merges, QStringList({"A2:A4", "C2:C4"}));
        QVERIFY(s.cell(2, 1).isNumber());
        QCOMPARE(s.text(2, 1), QString("1"));
        QCOMPARE(s.text(2, 3), QString("SRI COLLEGE, TOWN"));
        // The merged cell in column 3 keeps that column's left alignment.
        QCOMPARE(s.style(2, 3).horizontal, QString("left"));
        QCOMPARE(s.text(5, 1), QString("2"));
        // A plain write to row 3, column 5, below the merged rows, still lands in the file.
        QCOMPARE(s.text(3, 5), QString("9"));
    }

    void frozenHeadingRow()
    {
        SheetLayout l = listLayout();
        l.freezeHeadingRow = true;
        Workbook book(l, inDir());
        book.write(1, 1, Cell::text("Sl. No."));
        const XlsxSheet s = XlsxSheet::read(book.close());
        // Freezing puts the pane's top-left at A2, so row 1 stays fixed while scrolling.
        QCOMPARE(s.paneTopLeft, QString("A2"));
        QCOMPARE(s.paneState, QString("frozen"));
    }

    // Once row 3 has been written, writing into row 2 and merging from row 3 down are both refused
    // with WorkbookError. The file still closes with the rows already written.
    void rowByRowRefusesWhatItCannotDo()
    {
        Workbook book(listLayout(), inDir(true));
        book.write(1, 1, Cell::text("Sl. No."));
        book.write(2, 1, Cell::number(1));
        book.write(3, 1, Cell::number(2));
        QVERIFY_THROWS_EXCEPTION(WorkbookError, book.write(2, 2, Cell::text("late")));
        QVERIFY_THROWS_EXCEPTION(WorkbookError, book.mergeDown(1, 3, 4, Cell::number(2)));
        const XlsxSheet s = XlsxSheet::read(book.close());
        // In this mode a text cell is stored with the inlineStr type.
        QCOMPARE(s.cell(1, 1).type, QString("inlineStr"));
        // Row 3 holds only the value written before the refused calls; those calls left nothing
        // behind.
        QCOMPARE(s.rowValues(3), QStringList{"2"});
    }

    void eachWorkbookIsAFreshFileAndAnAbandonedOneLeavesNone()
    {
        QString first, second, abandoned;
        {
            Workbook a(listLayout(), inDir());
            Workbook b(listLayout(), inDir());
            first = a.close();
            second = b.close();
            Workbook c(listLayout(), inDir());
            // The path is known before close, so it can be checked after c is destroyed unclosed
            // at the end of the scope.
            abandoned = c.path();
            c.write(1, 1, Cell::text("x"));
        }
        QVERIFY(first != second);
        QVERIFY(QFileInfo(first).fileName().startsWith("list-"));
        QVERIFY(first.endsWith(".xlsx"));
        QCOMPARE(QFileInfo(first).dir().path(), m_dir.path());
        QVERIFY(QFileInfo::exists(first) && QFileInfo::exists(second));
        QVERIFY(!QFileInfo::exists(abandoned));
        // Writing after close throws.
        QVERIFY_THROWS_EXCEPTION(WorkbookError, [&] {
            Workbook d(listLayout(), inDir());
            d.close();
            d.write(1, 1, Cell::number(1));
        }());
        // Row 0 is refused, so row numbers start at 1.
        QVERIFY_THROWS_EXCEPTION(WorkbookError, [&] {
            Workbook d(listLayout(), inDir());
            d.write(0, 1, Cell::number(1));
        }());

        // Without a folder of its own the workbook goes under the temporary folder.
        Workbook e(listLayout());
        const QString temp = e.close();
        // The file is removed by hand because it lies outside the QTemporaryDir.
        QVERIFY(temp.startsWith(QDir::tempPath() + "/zorve-workbooks-"));
        QFile::remove(temp);
    }

    // A plain file stands where a parent folder must go, so the folder cannot be created. The
    // constructor throws with the full folder path in its message.
    void aFolderThatCannotBeMadeSaysSo()
    {
        Workbook::Options o = inDir();
        QFile blocker(m_dir.filePath("plain-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        o.folder = m_dir.filePath("plain-file/sub");
        try {
            Workbook book(listLayout(), o);
            QFAIL("no error");
        } catch (const WorkbookError &e) {
            QVERIFY2(e.message().contains("plain-file/sub"), qPrintable(e.message()));
        }
    }

    void theProgramShowsTheFileOrSaysItCannot()
    {
        auto program = std::make_shared<RecordingSpreadsheet>();
        // install replaces the program that showWorkbook uses. The recording one lists each opened
        // path, and throws WorkbookError once failure is set.
        SpreadsheetProgram::install(program);
        Workbook book(listLayout(), inDir());
        const QString file = book.close();
        showWorkbook(file);
        QCOMPARE(program->opened, QStringList{file});

        program->failure = "No spreadsheet program could be started.";
        QVERIFY_THROWS_EXCEPTION(WorkbookError, showWorkbook(file));

        // The system program, on a desktop without any of its launchers.
        SystemSpreadsheet system;
        const QByteArray path = qgetenv("PATH");
        // PATH now points only at the temporary folder, so no launcher can be found. It is
        // restored in both branches before any check runs.
        qputenv("PATH", m_dir.path().toUtf8());
        try {
            system.open(file);
            qputenv("PATH", path);
            QFAIL("no error");
        } catch (const WorkbookError &e) {
            qputenv("PATH", path);
            QVERIFY2(e.message().startsWith("No spreadsheet program could be started"), qPrintable(e.message()));
        }
        // A file that does not exist is also refused with WorkbookError, with PATH already back in
        // place.
        QVERIFY_THROWS_EXCEPTION(WorkbookError, system.open(m_dir.filePath("missing.xlsx")));
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "test_workbook.moc"
