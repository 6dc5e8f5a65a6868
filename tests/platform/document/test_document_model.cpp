// The document model: typing, formatting, tables, pictures, header and footer.
#include "SampleForm.h"
#include "platform/document/Document.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

class TestDocumentModel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // A 40 x 20 pixel blue JPEG shared by the picture tests; it sits in m_dir and goes when the
    // test object does.
    QString m_jpg;

private slots:
    void initTestCase()
    {
        m_jpg = m_dir.filePath("logo.jpg");
        QVERIFY(savePlainPicture(m_jpg, {40, 20}, Qt::blue, "JPG"));
    }

    void newDocumentIsA4WithOneEmptyParagraphPerStory()
    {
        Document doc;
        // A4 is 210 x 297 mm, about 595.28 x 841.89 pt, so the rounded sizes are 595 and 842.
        QCOMPARE(qRound(doc.pageWidthPt()), 595);
        QCOMPARE(qRound(doc.pageHeightPt()), 842);
        for (Story s : {Story::Body, Story::Header, Story::Footer})
            QCOMPARE(doc.lines(s), QStringList{""});
        QCOMPARE(doc.font().fontName, QString("Calibri"));
        QCOMPARE(doc.font().sizePt, 11.0);
        QCOMPARE(doc.paragraphFormat().lineSpacing, 1.0);
    }

    void pageSetupSetsMarginsAndTextWidth()
    {
        Document doc;
        doc.pageSetupA4(inchesToPoints(0.8), inchesToPoints(0.8), inchesToPoints(0.5), inchesToPoints(0.5));
        // At 72 pt per inch, 0.8 in is 57.6 pt and 0.5 in is 36 pt.
        QCOMPARE(doc.leftMarginPt(), 57.6);
        QCOMPARE(doc.topMarginPt(), 36.0);
        // Text width is the page width less both side margins: 595.2756 - 2 x 57.6 = 480.0756 pt,
        // compared within 0.01 pt.
        QVERIFY(qAbs(doc.textWidthPt() - (595.2756 - 115.2)) < 0.01);
        // An expected 14.4 for 1.2 lines means one line counts as 12 pt.
        QCOMPARE(linesToPoints(1.2), 14.4);
    }

    void typingBuildsParagraphsThatInheritTheirFormat()
    {
        Document doc;
        doc.setAlignment(Align::Center);
        doc.setLineSpacing(1.2);
        doc.setBold(true);
        doc.setUnderline(true);
        doc.typeText("REGISTRATION FORM");
        doc.typeParagraph();
        doc.typeText("Queue No. 7");
        doc.typeParagraph();
        doc.setBold(false);
        doc.setUnderline(false);
        doc.setAlignment(Align::Justify);
        doc.typeText("Name\t\t\t: ");
        doc.typeText("RAVI");
        // This last typeParagraph leaves a new empty paragraph behind, hence the trailing "" in
        // the lines.
        doc.typeParagraph();

        QCOMPARE(doc.lines(Story::Body), (QStringList{"REGISTRATION FORM", "Queue No. 7", "Name\t\t\t: RAVI", ""}));
        const QList<Block> &b = doc.blocks(Story::Body);
        QCOMPARE(b[1].paragraph.format.align, Align::Center); // taken over from the title
        QCOMPARE(b[1].paragraph.format.lineSpacing, 1.2);
        QVERIFY(b[1].paragraph.runs[0].format.bold);
        QCOMPARE(b[2].paragraph.format.align, Align::Justify);
        QCOMPARE(b[2].paragraph.runs.size(), 1); // same format: one run
        QVERIFY(!b[2].paragraph.runs[0].format.bold);
        // The empty paragraph after RAVI inherits the justified alignment that was set for b[2].
        QCOMPARE(b[3].paragraph.format.align, Align::Justify);
    }

    void mixedFormatsInOneParagraphMakeRuns()
    {
        Document doc;
        doc.typeText("Sri ");
        doc.setBold(true);
        doc.typeText("RAVI S/o KUMAR");
        doc.setBold(false);
        doc.typeText(", DAVRO Application No. ");
        const Paragraph &p = doc.blocks(Story::Body)[0].paragraph;
        // Each change of bold starts a new run, so three typeText calls in two formats give three
        // runs; text() joins the runs in order.
        QCOMPARE(p.runs.size(), 3);
        QVERIFY(!p.runs[0].format.bold && p.runs[1].format.bold && !p.runs[2].format.bold);
        QCOMPARE(p.text(), QString("Sri RAVI S/o KUMAR, DAVRO Application No. "));
    }

    void theParagraphMarkKeepsTheFormatOfItsTime()
    {
        // A thin spacer: an empty paragraph in 3 pt, the next back at 11 pt.
        Document doc;
        doc.setFontSize(3);
        doc.typeParagraph();
        doc.setFontSize(11);
        const QList<Block> &b = doc.blocks(Story::Body);
        // b[0]'s mark was typed while 3 pt was set; setting 11 pt afterwards changes only the mark
        // of the new current paragraph b[1].
        QCOMPARE(b[0].paragraph.markFormat.sizePt, 3.0);
        QCOMPARE(b[1].paragraph.markFormat.sizePt, 11.0);
    }

    void lineBreaksAndCarriageReturnsStayInTheParagraph()
    {
        Document doc;
        doc.typeText("12, Main Road\r\nTellmora\rIndia");
        // The CRLF pair and the lone CR each become one line break inside the same paragraph, so
        // lines() yields a single entry with two newlines.
        QCOMPARE(doc.lines(Story::Body), QStringList{"12, Main Road\nTellmora\nIndia"});
    }

    void headerAndFooterKeepTheirOwnInsertionPointAndFormat()
    {
        Document doc;
        doc.setFontSize(12);
        doc.setBold(true);
        doc.typeText("Body line");
        doc.seekView(Story::Footer);
        // The footer is unused so far, so its format is still the default CharFormat, not the
        // body's 12 pt bold.
        QCOMPARE(doc.font(), CharFormat()); // the new document's footer formatting
        doc.typeText("Footer line");
        doc.seekView(Story::Header);
        doc.typeText("Header line");
        doc.seekView(Story::Body);
        // Going back to the body restores its own insertion point after "Body line" and its bold
        // format.
        QVERIFY(doc.font().bold); // back where the body stopped
        doc.typeText(" goes on");
        QCOMPARE(doc.text(Story::Body), QString("Body line goes on"));
        QCOMPARE(doc.text(Story::Header), QString("Header line"));
        QCOMPARE(doc.text(Story::Footer), QString("Footer line"));
    }

    void aTableIsAddedWithSingleBordersAndSharedWidths()
    {
        Document doc;
        doc.typeText("Payment details:");
        Table &t = doc.addTable(1, 4);
        QCOMPARE(t.rowCount(), 1);
        QCOMPARE(t.columnCount(), 4);
        // A new table shares the text width evenly, here a quarter for each of four columns.
        QCOMPARE(t.columnWidth(0), doc.textWidthPt() / 4);
        for (Side s : {Side::Top, Side::Left, Side::Bottom, Side::Right})
            QCOMPARE(t.cell(0, 2).borders[int(s)], LineStyle::Single);
        // The cursor moves into cell (0, 0), so the typing that follows goes into the table.
        QCOMPARE(doc.currentTable(), &t);
        QCOMPARE(doc.currentRow(), 0);
        QCOMPARE(doc.currentColumn(), 0);
        // paragraph before, the table, an empty paragraph after
        const QList<Block> &b = doc.blocks(Story::Body);
        // A table added after text goes below that paragraph, with a new empty paragraph after it.
        QCOMPARE(b.size(), 3);
        QVERIFY(!b[0].isTable() && b[1].isTable() && !b[2].isTable());
        QCOMPARE(b[0].paragraph.text(), QString("Payment details:"));
    }

    void aTableInAnEmptyParagraphTakesItsPlace()
    {
        Document doc;
        doc.seekView(Story::Header);
        doc.addTable(1, 1);
        const QList<Block> &b = doc.blocks(Story::Header);
        // The header's only paragraph was empty, so the table replaces it and one empty paragraph
        // follows: two blocks, not three.
        QCOMPARE(b.size(), 2);
        QVERIFY(b[0].isTable());
        QVERIFY(!b[1].isTable());
    }

    void movingRightFromTheLastCellAddsARowLikeTheOneAbove()
    {
        Document doc;
        Table &t = doc.addTable(1, 3);
        t.setColumnAlignment(2, Align::Right);
        t.setVerticalAlignment(VAlign::Center);
        for (const char *h : {"Sl. No.", "Bank", "Amount"}) {
            doc.typeText(h);
            // The third nextCell moves past the last cell, which appends row 1 and puts the cursor
            // in its first column.
            doc.nextCell();
        }
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(doc.currentRow(), 1);
        QCOMPARE(doc.currentColumn(), 0);
        // The new row copies the column alignment and vertical alignment of the row above into its
        // cells.
        QCOMPARE(t.cell(1, 2).paragraphs[0].format.align, Align::Right);
        QCOMPARE(t.cell(1, 2).valign, VAlign::Center);
        QVERIFY(t.cellText(1, 0).isEmpty());
        doc.typeText("1");
        doc.moveToCell(1, 2);
        doc.typeText("35000");
        doc.leaveTable();
        doc.typeText("Received the amount");
        QCOMPARE(doc.currentTable(), nullptr);
        QCOMPARE(t.cellText(0, 1), QString("Bank"));
        QCOMPARE(t.cellText(1, 2), QString("35000"));
        // lines() lists the table's cell paragraphs row by row within the body, so the skipped
        // cell (1, 1) shows as "" and the text after leaveTable comes last.
        QCOMPARE(doc.lines(Story::Body),
                 (QStringList{"Sl. No.", "Bank", "Amount", "1", "", "35000", "Received the amount"}));
    }

    void tableBordersActOnTheOuterEdges_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("cellsChanged"); // row*10+column of a 2 x 2 table
        // Each row lists the cells on that outer edge of a 2 x 2 table as row*10+column; for top
        // these are (0, 0) and (0, 1).
        QTest::newRow("top") << int(Side::Top) << QList<int>{0, 1};
        QTest::newRow("bottom") << int(Side::Bottom) << QList<int>{10, 11};
        QTest::newRow("left") << int(Side::Left) << QList<int>{0, 10};
        QTest::newRow("right") << int(Side::Right) << QList<int>{1, 11};
    }
    void tableBordersActOnTheOuterEdges()
    {
        QFETCH(int, side);
        QFETCH(QList<int>, cellsChanged);
        Document doc;
        Table &t = doc.addTable(2, 2);
        t.setBorder(Side(side), LineStyle::None);
        // Only the cells on that edge change; the others keep the Single border every new table
        // starts with.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(t.cell(r, c).borders[side],
                         cellsChanged.contains(r * 10 + c) ? LineStyle::None : LineStyle::Single);
    }

    // The same banner as openSampleForm builds: three sides turned off, and here the bottom one
    // set to Single explicitly.
    void aOneCellBannerWithABottomBorderOnly()
    {
        Document doc;
        doc.seekView(Story::Header);
        Table &t = doc.addTable(1, 1);
        t.setRowAlignment(Align::Center);
        for (Side s : {Side::Top, Side::Left, Side::Right})
            t.setBorder(s, LineStyle::None);
        t.setBorder(Side::Bottom, LineStyle::Single);
        doc.setAlignment(Align::Center);
        doc.typeText("DAVRO ADMISSIONS - 2025");
        QCOMPARE(t.rowAlignment(), Align::Center);
        // Borders are indexed by int(Side); Single in third place for Bottom gives the order Top,
        // Left, Bottom, Right.
        const CellBorders expected{LineStyle::None, LineStyle::None, LineStyle::Single, LineStyle::None};
        QCOMPARE(t.cell(0, 0).borders, expected);
        QCOMPARE(t.cell(0, 0).paragraphs[0].format.align, Align::Center);
        QCOMPARE(doc.tables(Story::Header).size(), 1);
    }

    void picturesAreEmbeddedAndListed()
    {
        Document doc;
        doc.seekView(Story::Header);
        doc.addPicture(m_jpg, inchesToPoints(2.3), inchesToPoints(0.7));
        doc.seekView(Story::Body);
        doc.typeParagraph();
        doc.addFloatingPicture(m_jpg, 75, 90, inchesToPoints(6.5), inchesToPoints(2.0));
        doc.typeText("Name");

        // The body's floating photo is listed before the header's logo, although the logo was
        // added first.
        const QList<PictureInfo> pics = doc.pictures();
        QCOMPARE(pics.size(), 2);
        QCOMPARE(pics[0].story, Story::Body);
        QVERIFY(pics[0].floating);
        // addFloatingPicture takes width and height, then left and top: 6.5 in is 468 pt and 2.0
        // in is 144 pt.
        QCOMPARE(pics[0].widthPt, 75.0);
        QCOMPARE(pics[0].heightPt, 90.0);
        QCOMPARE(pics[0].leftPt, 468.0);
        QCOMPARE(pics[0].topPt, 144.0);
        QCOMPARE(pics[1].story, Story::Header);
        QVERIFY(!pics[1].floating);
        QCOMPARE(pics[1].sourcePath, m_jpg);
        // pictureData holds the embedded bytes of each picture together with their media type.
        QCOMPARE(doc.pictureData()[0].mediaType, QString("image/jpeg"));
        QVERIFY(!doc.pictureData()[0].data.isEmpty());
        // the picture adds no text; the text goes on in the same line
        QCOMPARE(doc.lines(Story::Body), (QStringList{"", "Name"}));
    }

    void pictureWithoutSizeTakesItsOwnAt96Dpi()
    {
        Document doc;
        // A zero width and height ask for the picture's own size: 40 x 20 pixels at 96 dpi is 40 x
        // 72 / 96 = 30 pt by 15 pt.
        doc.addPicture(m_jpg, 0, 0);
        QCOMPARE(doc.pictures()[0].widthPt, 30.0);
        QCOMPARE(doc.pictures()[0].heightPt, 15.0);
    }

    void mistakesAreReportedAsDocumentErrors()
    {
        Document doc;
        // A missing file, nextCell or leaveTable outside a table, a row past the last one and a
        // table inside a table each throw DocumentError.
        QVERIFY_THROWS_EXCEPTION(DocumentError, doc.addPicture(m_dir.filePath("missing.jpg"), 10, 10));
        QVERIFY_THROWS_EXCEPTION(DocumentError, doc.nextCell());
        QVERIFY_THROWS_EXCEPTION(DocumentError, doc.leaveTable());
        doc.addTable(1, 2);
        QVERIFY_THROWS_EXCEPTION(DocumentError, doc.moveToCell(1, 0));
        QVERIFY_THROWS_EXCEPTION(DocumentError, doc.addTable(1, 1));
        QVERIFY(doc.pictures().isEmpty());
    }

    void endOfStoryLeavesTheTable()
    {
        Document doc;
        doc.addTable(2, 2);
        // endOfStory takes the cursor out of the table to the empty paragraph after it, so the
        // text lands there.
        doc.endOfStory();
        doc.typeText("after");
        QCOMPARE(doc.currentTable(), nullptr);
        QCOMPARE(doc.lines(Story::Body).last(), QString("after"));
    }

    // Documents put together: the second follows from a new page with its own pictures,
    // the floating one on the second page; the parts keep tables of their own.
    void aDocumentAppendedOnANewPage()
    {
        // Each part is a one-cell table holding an inline picture and text, followed by a floating
        // picture on the paragraph after; the column width is set last.
        auto part = [this](const QString &text) {
            Document d;
            Table &t = d.addTable(1, 1);
            d.addPicture(m_jpg, 20, 10);
            d.typeText(text);
            d.leaveTable();
            d.addFloatingPicture(m_jpg, 60, 65, 468, 57.6);
            t.setColumnWidth(0, 300);
            return d;
        };
        const Document first = part("first");
        const Document second = part("second");
        // copy() gives a separate document, so appending to it leaves first as it was.
        Document both = first.copy();
        both.appendOnNewPage(second);
        QCOMPARE(both.pageCount(), 2);
        // Each part contributes its cell text and the empty paragraph after its table, joined by
        // newlines.
        QCOMPARE(both.text(Story::Body), QString("first\n\nsecond\n"));
        // The page break goes on the first part's last paragraph, the empty one after its table,
        // and only in the combined copy.
        QVERIFY(both.blocks(Story::Body)[1].paragraph.format.pageBreakAfter);
        QVERIFY(!first.blocks(Story::Body)[1].paragraph.format.pageBreakAfter);
        QStringList placed;
        for (const PictureInfo &p : both.pictures())
            placed << QString("%1 page %2").arg(p.floating ? "floating" : "inline").arg(p.page);
        // Pictures are listed part by part; only the appended part's floating picture moves to
        // page 2, while the inline ones report page 1.
        QCOMPARE(placed, QStringList({"inline page 1", "floating page 1", "inline page 1", "floating page 2"}));
        // Each part keeps its own two pictures, so four are embedded although all come from one
        // file.
        QCOMPARE(both.pictureData().size(), 4);

        // The const_cast lets the combined document's table be changed; first keeping 300 shows
        // the tables were copied, not shared.
        const_cast<Table *>(both.tables(Story::Body)[0])->setColumnWidth(0, 100);
        QCOMPARE(first.tables(Story::Body)[0]->columnWidth(0), 300.0);
    }
};

QTEST_MAIN(TestDocumentModel)
#include "test_document_model.moc"
