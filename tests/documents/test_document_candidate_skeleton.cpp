// The candidate document skeleton without a database: the printed formats, what each
// output variant does in each mode, the file name, the banners and the table pattern.
#include "common/DbError.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "support/DocumentFixture.h"
#include "platform/document/RecordingOffice.h"
#include "documents/CandidateDocument.h"
#include "documents/CandidateDocumentFormat.h"
#include "support/MessageRecorder.h"
#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <optional>

using wp::Story;

namespace {

// A member in small: one field line in the body, a stamp in the footer.
class SampleDocument : public CandidateDocument {
public:
    explicit SampleDocument(CandidateDocumentChoices c) : CandidateDocument(std::move(c)) {}
    ResultSet rows;
    std::optional<DbError> failure;
    std::function<void(wp::Document &)> body;

protected:
    // Ignores the key: throws the set failure so generate's error report can be reached, or else
    // hands back whatever rows the test stored.
    ResultSet documentQuery(const CandidateKey &) override
    {
        if (failure)
            throw *failure;
        return rows;
    }
    void buildBody(wp::Document &doc, const ResultSet &row) override
    {
        if (body)
            return body(doc);
        doc.setBold(false);
        doc.setUnderline(false);
        FieldLine(doc, Field("Name", 2, row.raw("fname")));
    }
    // The stamp's date goes through the date-time format: "2025-06-02 09:00:00" prints as
    // "02/06/2025 09:00:00 AM", and a null fdate prints as nothing after "Date : ".
    void buildFooter(wp::Document &doc, const ResultSet &row) override
    {
        ActionStampLine(doc, {"Payment Details - Date : ", row.raw("fdate"), "CASH1", "ZORURURUR", "T02"});
    }
};

// A single row with the two columns the sample reads; the date is fixed so the stamp line can be
// compared exactly.
ResultSet oneRow(const QString &name = "RAVI")
{
    return ResultSet({"fname", "fdate"}, {{name, QString("2025-06-02 09:00:00")}});
}

// The baseline every test starts from. Prefix PAY with keys 123 and 4567 gives the file
// PAY-123-4567.odt. The two copies reach the print job, and size 11 shows up in the title's
// format. The not-found text is reported with a Warning icon and no title.
CandidateDocumentChoices choices(OutputVariant v)
{
    CandidateDocumentChoices c;
    c.output = v;
    c.notFound = {"No Verified details found", Msg::Icon::Warning, {}};
    c.title = "FEE RECEIPT / ACKNOWLEDGEMENT";
    c.bodyFontSizePt = 11;
    c.prefix = "PAY";
    c.copies = 2;
    c.openPassword = DocumentOpenPassword;
    return c;
}

} // namespace

class TestDocumentCandidateSkeleton : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentFixture::Folders> m_folders;
    // Records every message box raised during a test, so the tests can check text, icon and title.
    std::shared_ptr<MessageRecorder> m_msg;
    // Replaced in each init, so opened documents, print jobs and conversions are counted per test.
    std::shared_ptr<wp::RecordingOffice> m_office;
    // Collects each requested pause in milliseconds instead of waiting, so the timing can be
    // compared.
    QList<int> m_waits;

private slots:
    void initTestCase()
    {
        // Installed once for the whole run; init only clears what it recorded.
        m_msg = MessageRecorder::install();
        m_folders = std::make_unique<DocumentFixture::Folders>();
    }

    // Each test starts with no recorded boxes, a fresh office, no pauses, the logo present and no
    // document folder. universityBanner may remove the logo, and the saved-file checks need an
    // empty folder.
    void init()
    {
        m_msg->clear();
        m_office = DocumentFixture::installOffice();
        m_waits.clear();
        Pause::install([this](int ms) { m_waits << ms; });
        Run().CounsellingDesc = "First Round";
        m_folders->writeLogo();
        m_folders->removeDocumentFolder();
    }

    // Uninstalls the recording office so nothing outlives the test run.
    void cleanupTestCase() { wp::Office::install(nullptr); }

    // For padding, the kind column doubles as the width: "0000" means four digits. "7" becomes
    // "0007"; "12.6" rounds to 13 and becomes "0013"; "-5" keeps its sign ahead of four digits.
    // Values already longer than the width and non-numbers are kept as given.
    void formats_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("rank 7") << "0000" << "7" << "0007";
        QTest::newRow("five-digit rank") << "0000" << "12345" << "12345";
        QTest::newRow("stored zeros") << "00000" << "0000123" << "00123";
        QTest::newRow("zero") << "0000" << "0" << "0000";
        QTest::newRow("negative") << "0000" << "-5" << "-0005";
        QTest::newRow("fraction rounded") << "0000" << "12.6" << "0013";
        QTest::newRow("long key keeps its digits") << "00000000" << "12345678901234567890" << "12345678901234567890";
        QTest::newRow("not a number") << "00000" << "AB12" << "AB12";
        QTest::newRow("null") << "00000" << "" << "";
        QTest::newRow("date") << "date" << "2006-03-09" << "09/03/2006";
        QTest::newRow("date of a date-time") << "date" << "2025-06-01 14:05:09" << "01/06/2025";
        QTest::newRow("not a date") << "date" << "soon" << "soon";
        // The 24-hour time 14:05:09 prints as 02:05:09 PM; hour 0 prints as 12 AM and hour 12 as
        // 12 PM.
        QTest::newRow("afternoon") << "datetime" << "2025-06-01 14:05:09" << "01/06/2025 02:05:09 PM";
        QTest::newRow("midnight") << "datetime" << "2025-06-01 00:00:00" << "01/06/2025 12:00:00 AM";
        QTest::newRow("noon") << "datetime" << "2025-12-31 12:30:00" << "31/12/2025 12:30:00 PM";
        QTest::newRow("no stamp") << "datetime" << "" << "";
        QTest::newRow("capitals") << "proper" << "ZORURURUR" << "Zorururur";
        // Each word gets a capital first letter and the rest in small letters; the double space is
        // kept.
        QTest::newRow("words") << "proper" << "new DELHI  east" << "New Delhi  East";
    }
    void formats()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        // Kinds other than date, datetime and proper are padding masks, so their length is the
        // width passed.
        QString got;
        if (kind == "date")
            got = DocumentDate(value);
        else if (kind == "datetime")
            got = DocumentDateTime(value);
        else if (kind == "proper")
            got = ProperCase(value);
        else
            got = ZeroPadded(value, kind.size());
        QCOMPARE(got, printed);
    }

    // Only the exact text "print" prints; "Print" and "Preview" fall to the non-print case.
    // SaveOnPrint saves only when it prints and otherwise shows the document. SaveAlways saves in
    // every mode, but with text other than "preview" or "print" it neither shows nor prints.
    void outputByVariantAndMode_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("saved");
        const int onPrint = int(OutputVariant::SaveOnPrint), always = int(OutputVariant::SaveAlways);
        QTest::newRow("on print, preview") << onPrint << "preview" << true << false << false;
        QTest::newRow("on print, print") << onPrint << "print" << false << true << true;
        QTest::newRow("on print, other text") << onPrint << "Print" << true << false << false;
        QTest::newRow("always, preview") << always << "preview" << true << false << true;
        QTest::newRow("always, print") << always << "print" << false << true << true;
        QTest::newRow("always, other text") << always << "Preview" << false << false << true;
    }
    void outputByVariantAndMode()
    {
        QFETCH(int, variant);
        QFETCH(QString, mode);
        QFETCH(bool, shown);
        QFETCH(bool, printed);
        QFETCH(bool, saved);
        SampleDocument doc(choices(OutputVariant(variant)));
        doc.rows = oneRow();
        // The two keys are the application number and the exam registration number, in that order.
        auto built = doc.generate(mode, {"123", "4567"});
        QCOMPARE(built.size(), size_t(1));
        QVERIFY(m_msg->boxes.isEmpty());
        QCOMPARE(m_office->opened.size(), shown ? 1 : 0);
        QCOMPARE(built[0].printed, printed);
        QCOMPARE(m_office->printJobs.size(), printed ? 1 : 0);
        if (printed)
            QCOMPARE(m_office->printJobs[0].copies, 2);
        // With the default key order the application number comes first in the name.
        const QString file = m_folders->programDir() + "/Document/PAY-123-4567.odt";
        QCOMPARE(QFileInfo::exists(file), saved);
        QCOMPARE(built[0].savedFile, saved ? file : QString());
        // a second's pause after printing and after the save step
        QCOMPARE(m_waits, printed ? QList<int>({1000, 1000}) : QList<int>({1000}));
    }

    // An empty open password still saves a modify password; only the open password encrypts the
    // file.
    void savedNameFollowsKeyOrderAndPasswords_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("openPassword");
        QTest::addColumn<QString>("file");
        QTest::newRow("DAVRO Id. first, both passwords")
            << int(KeyOrder::ExamRegNoFirst) << DocumentOpenPassword << "VER-4567-123.odt";
        QTest::newRow("app. no. first, modify only") << int(KeyOrder::AppNoFirst) << "" << "VER-123-4567.odt";
    }
    // The saved .odt is a zip, so its manifest and settings entries are read directly. Encryption
    // data appears only when an open password was set.
    void savedNameFollowsKeyOrderAndPasswords()
    {
        QFETCH(int, order);
        QFETCH(QString, openPassword);
        QFETCH(QString, file);
        CandidateDocumentChoices c = choices(OutputVariant::SaveOnPrint);
        c.prefix = "VER";
        c.keyOrder = KeyOrder(order);
        c.openPassword = openPassword;
        SampleDocument doc(c);
        doc.rows = oneRow();
        auto built = doc.generate("print", {"123", "4567"});
        QCOMPARE(built.size(), size_t(1));
        QCOMPARE(QFileInfo(built[0].savedFile).fileName(), file);
        const QByteArray manifest = DocumentFixture::savedEntry(built[0].savedFile, "META-INF/manifest.xml");
        QVERIFY(!manifest.isEmpty());
        QCOMPARE(manifest.contains("manifest:encryption-data"), !openPassword.isEmpty());
        if (openPassword.isEmpty())
            QVERIFY(DocumentFixture::savedEntry(built[0].savedFile, "settings.xml").contains("ModifyPasswordInfo"));
    }

    // Each result row gives its own document, and each is opened in preview. The final focus
    // callback runs once after all of them, not once per document.
    void oneDocumentPerRowAndTheStampLine()
    {
        SampleDocument doc(choices(OutputVariant::SaveOnPrint));
        // The second row has a null date, to show the stamp printing an empty date.
        doc.rows = ResultSet({"fname", "fdate"}, {{QString("RAVI"), QString("2025-06-02 09:00:00")},
                                                  {QString("RANI"), std::nullopt}});
        int finalFocus = 0;
        doc.setFinalFocus([&] { ++finalFocus; });
        auto built = doc.generate("preview", {"1", "2"});
        QCOMPARE(built.size(), size_t(2));
        QCOMPARE(built[0].document.lines(Story::Body)[1], QString("Name\t\t: RAVI"));
        QCOMPARE(built[1].document.lines(Story::Body)[1], QString("Name\t\t: RANI"));
        QCOMPARE(built[0].document.lines(Story::Footer).last(),
                 QString("Payment Details - Date : 02/06/2025 09:00:00 AM, User : CASH1, Place : ZORURURUR, Comp. : T02"));
        QCOMPARE(built[1].document.lines(Story::Footer).last(),
                 QString("Payment Details - Date : , User : CASH1, Place : ZORURURUR, Comp. : T02"));
        QCOMPARE(m_office->opened.size(), 2);
        QCOMPARE(finalFocus, 1);
        // the title in the member's size
        QCOMPARE(built[0].document.blocks(Story::Body)[0].paragraph.runs[0].format,
                 (wp::CharFormat{"Calibri", 11, true, true}));
    }

    // No rows were stored, so the query finds nothing. The not-found box comes from the choices,
    // and the not-found focus runs once. The final focus does not run, nothing is converted, and
    // no document folder is made.
    void notFoundReportAndFocus()
    {
        SampleDocument doc(choices(OutputVariant::SaveAlways));
        int focused = 0, finalFocus = 0;
        doc.setNotFoundFocus([&] { ++focused; });
        doc.setFinalFocus([&] { ++finalFocus; });
        QVERIFY(doc.generate("print", {"1", "2"}).empty());
        QCOMPARE(m_msg->boxes.size(), 1);
        QCOMPARE(m_msg->boxes[0].text, QString("No Verified details found"));
        QCOMPARE(m_msg->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(m_msg->boxes[0].title, QString());
        QCOMPARE(focused, 1);
        QCOMPARE(finalFocus, 0);
        QVERIFY(m_office->conversions.isEmpty());
        QVERIFY(!QDir(CandidateDocument::documentFolder()).exists());
    }

    // A lost connection gets no special treatment; both cases give the same kind of box.
    void errorsShowNumberAndDescription_data()
    {
        QTest::addColumn<bool>("lostLink");
        QTest::newRow("database error") << false;
        QTest::newRow("lost link reported like any other") << true;
    }
    void errorsShowNumberAndDescription()
    {
        QFETCH(bool, lostLink);
        SampleDocument doc(choices(OutputVariant::SaveAlways));
        // The box shows the error number and its text; the state code is left out. 1054 with
        // "Unknown column 'fx'" reads "1054, Unknown column 'fx'".
        doc.failure = lostLink ? DbError(2013, "08S01", "Lost connection to server during query")
                               : DbError(1054, "42S22", "Unknown column 'fx'");
        QVERIFY(doc.generate("preview", {"1", "2"}).empty());
        QCOMPARE(m_msg->boxes.size(), 1);
        QCOMPARE(m_msg->boxes[0].icon, Msg::Icon::None);
        QCOMPARE(m_msg->boxes[0].text, lostLink ? QString("2013, Lost connection to server during query")
                                                : QString("1054, Unknown column 'fx'"));
    }

    // A document error raised while building is reported with -1 as its number. The call returns
    // nothing, opens nothing and creates no document folder.
    void documentErrorStopsTheCall()
    {
        SampleDocument doc(choices(OutputVariant::SaveAlways));
        doc.rows = oneRow();
        doc.body = [](wp::Document &) { throw wp::DocumentError("The picture photos/7.jpg cannot be read."); };
        QVERIFY(doc.generate("preview", {"1", "2"}).empty());
        QCOMPARE(m_msg->boxes.size(), 1);
        QCOMPARE(m_msg->boxes[0].icon, Msg::Icon::None);
        QCOMPARE(m_msg->boxes[0].text, QString("-1, The picture photos/7.jpg cannot be read."));
        QVERIFY(m_office->opened.isEmpty());
        QVERIFY(!QDir(CandidateDocument::documentFolder()).exists());
    }

    // Top and Centred differ only in vertical alignment, with two line breaks before the banner
    // text. The empty-line variant adds a third.
    void admissionsBannerCellVariants_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("valign");
        QTest::addColumn<QString>("text");
        QTest::newRow("top") << int(BannerCell::Top) << int(wp::VAlign::Top) << "\n\nDAVRO ADMISSIONS - 2025";
        QTest::newRow("centred") << int(BannerCell::Centred) << int(wp::VAlign::Center) << "\n\nDAVRO ADMISSIONS - 2025";
        QTest::newRow("centred after an empty line")
            << int(BannerCell::CentredAfterEmptyLine) << int(wp::VAlign::Center) << "\n\n\nDAVRO ADMISSIONS - 2025";
    }
    void admissionsBannerCellVariants()
    {
        QFETCH(int, cell);
        QFETCH(int, valign);
        QFETCH(QString, text);
        wp::Document doc;
        // The banner is built in the header story, so the header's tables are the ones searched.
        doc.seekView(Story::Header);
        AdmissionsBanner(doc, BannerCell(cell));
        const wp::Table &t = *doc.tables(Story::Header).first();
        QCOMPARE(int(t.cell(0, 0).valign), valign);
        QCOMPARE(t.cellText(0, 0), text);
        QCOMPARE(doc.pictures().size(), 1);
        // The picture is 2.3 inches wide, so 2.3 × 72 = 165.6 points.
        QCOMPARE(doc.pictures()[0].widthPt, 2.3 * 72);
    }

    void universityBanner_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::newRow("with logo") << true;
        QTest::newRow("without logo") << false;
    }
    // Without the logo file the banner is still built, just with no picture. The second line of
    // the cell comes from the run values.
    void universityBanner()
    {
        QFETCH(bool, logo);
        if (!logo)
            m_folders->removeLogo();
        Run().UniversityAddress1 = "University Road, Zorururur";
        wp::Document doc;
        doc.seekView(Story::Header);
        UniversityBanner(doc);
        // Typed after the banner to show that the insertion point ended up outside the table.
        doc.typeText("after");
        const wp::Table &t = *doc.tables(Story::Header).first();
        QCOMPARE(t.cell(0, 0).valign, wp::VAlign::Center);
        QCOMPARE(t.rowAlignment(), wp::Align::Center);
        QCOMPARE(t.cell(0, 0).borders,
                 (wp::CellBorders{wp::LineStyle::None, wp::LineStyle::None, wp::LineStyle::Single, wp::LineStyle::None}));
        QCOMPARE(t.cellText(0, 0), QString("DARNIC DEEMED TO BE UNIVERSITY\nUniversity Road, Zorururur"));
        const auto &cellParas = t.cell(0, 0).paragraphs;
        QVERIFY(cellParas[0].runs.last().format.bold);
        QVERIFY(!cellParas[1].runs.last().format.bold);
        // the insertion point left the table
        QCOMPARE(doc.lines(Story::Header).last(), QString("after"));
        const auto pictures = doc.pictures();
        QCOMPARE(pictures.size(), logo ? 1 : 0);
        if (logo) {
            QVERIFY(pictures[0].floating);
            // A floating 45-point square placed 7.2 points, a tenth of an inch, from the left and
            // top.
            QCOMPARE(pictures[0].widthPt, 45.0);
            QCOMPARE(pictures[0].heightPt, 45.0);
            QCOMPARE(pictures[0].leftPt, 7.2);
            QCOMPARE(pictures[0].topPt, 7.2);
        }
    }

    // Column widths are given in inches and turned into points: 1.0 gives 72 and 1.5 gives 108. A
    // width of 0 leaves the column at its created width, a third of the text width across three
    // columns. The borders list overrides only the top side, so the bottom keeps its single line.
    void bodyTablePattern()
    {
        wp::Document doc;
        doc.typeText("Payment details:");
        BodyTable layout;
        layout.columns = {{1.0, wp::Align::Left}, {1.5, wp::Align::Center}, {0, wp::Align::Right}};
        layout.cellAlign = wp::VAlign::Center;
        layout.borders = {{wp::Side::Top, wp::LineStyle::None}};
        wp::Table &t = AddBodyTable(doc, layout);
        QCOMPARE(t.rowAlignment(), wp::Align::Center);
        QCOMPARE(t.columnWidth(0), 72.0);
        QCOMPARE(t.columnWidth(1), 108.0);
        QCOMPARE(t.columnWidth(2), doc.textWidthPt() / 3); // kept as created
        QCOMPARE(t.cell(0, 1).paragraphs[0].format.align, wp::Align::Center);
        QCOMPARE(t.cell(0, 2).valign, wp::VAlign::Center);
        QCOMPARE(t.cell(0, 0).borders[int(wp::Side::Top)], wp::LineStyle::None);
        QCOMPARE(t.cell(0, 0).borders[int(wp::Side::Bottom)], wp::LineStyle::Single);
        // Six cells and six nextCell calls fill two rows. The last nextCell leaves the final cell,
        // which adds a third, empty row.
        for (const char *cell : {"Sl. No.", "Bank", "Amount", "1", "SBI", "500"}) {
            doc.typeText(cell);
            doc.nextCell();
        }
        QCOMPARE(t.rowCount(), 3); // moving on from the last cell adds a row
        QCOMPARE(t.cellText(1, 2), QString("500"));
        // Without leaving the table, "after" would be typed into the new row instead of below the
        // table.
        doc.leaveTable();
        doc.typeText("after");
        QCOMPARE(doc.lines(Story::Body).first(), QString("Payment details:"));
        QCOMPARE(doc.lines(Story::Body).last(), QString("after"));
    }
};

QTEST_MAIN(TestDocumentCandidateSkeleton)
#include "test_document_candidate_skeleton.moc"
