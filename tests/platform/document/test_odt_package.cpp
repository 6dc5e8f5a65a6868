// The OpenDocument package: its parts, its XML, and its encryption with known answers.
#include "OdfQuery.h"
#include "SampleForm.h"
#include "ZipEntries.h"
#include "platform/document/Document.h"
#include "platform/document/OdfCrypto.h"
#include "platform/document/OdtWriter.h"
#include "platform/document/RandomSource.h"
#include "platform/document/TableFit.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {

// Gives 1, 2, 3, ... so every salt and vector is known beforehand.
class CountingRandom : public RandomSource {
public:
    // Continues the sequence across calls: each byte is one more than the last handed out,
    // starting at 1.
    QByteArray bytes(int count) override
    {
        QByteArray b;
        for (int i = 0; i < count; ++i)
            b.append(char(++m_next));
        return b;
    }
    // The count of bytes drawn so far, which is also the last value given.
    int drawn() const { return m_next; }

private:
    int m_next = 0;
};

// count bytes from first upward, matching a stretch of CountingRandom's output: counting(17, 16)
// is its 17th to 32nd bytes.
QByteArray counting(int first, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b.append(char(first + i));
    return b;
}

// A fixed timestamp, so written packages do not depend on the clock.
const QDateTime kStamp(QDate(2025, 6, 1), QTime(10, 30, 0));

} // namespace

class TestOdtPackage : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_logo, m_photo;

    // The header holds the JPEG logo banner and the body a floating PNG photo, so the package
    // carries two pictures of two media types.
    Document sample() const
    {
        Document doc;
        openSampleForm(doc, m_logo, "REGISTRATION FORM");
        doc.typeText("App. No.\t\t: 00123");
        doc.typeParagraph();
        doc.addFloatingPicture(m_photo, 75, 90, inchesToPoints(6.5), inchesToPoints(2.0));
        doc.typeText("Name\t\t\t: RAVI KUMAR");
        doc.seekView(Story::Footer);
        doc.typeText("Registration Details - Date : 01/06/2025 10:30:00 AM");
        return doc;
    }

    // Inflates deflated entries (method 8) and returns others as stored; empty when the entry is
    // missing.
    static QByteArray entryText(const QList<ZipEntry> &zip, const QString &name)
    {
        const ZipEntry *e = findEntry(zip, name);
        if (!e)
            return {};
        return e->method == 8 ? odf::rawInflate(e->stored) : e->stored;
    }

private slots:
    void initTestCase()
    {
        m_logo = m_dir.filePath("ms.jpg");
        QVERIFY(savePlainPicture(m_logo, {60, 30}, Qt::darkBlue, "JPG"));
        m_photo = m_dir.filePath("photo.png");
        QVERIFY(savePlainPicture(m_photo, {60, 30}, Qt::darkGreen, "PNG"));
    }

    void packageHasItsPartsInOrderWithMimetypeFirstAndStored()
    {
        // Options are {passwords, random source, timestamp}; no passwords and no source give a
        // plain package.
        const QList<ZipEntry> zip = readZip(writeOdt(sample(), {{}, nullptr, kStamp}));
        QStringList names;
        for (const ZipEntry &e : zip)
            names << e.name;
        // Seven entries: mimetype, three XML parts, two pictures and the manifest.
        QCOMPARE(names.size(), 7);
        QCOMPARE(names.mid(0, 4), (QStringList{"mimetype", "content.xml", "styles.xml", "settings.xml"}));
        QVERIFY(names[4].startsWith("Pictures/") && names[5].startsWith("Pictures/"));
        QCOMPARE(names.last(), QString("META-INF/manifest.xml"));
        // OpenDocument wants mimetype first, uncompressed and without an extra field, so its bytes
        // can be read at a fixed offset.
        QCOMPARE(zip[0].method, quint16(0));
        QVERIFY(zip[0].extra.isEmpty());
        QCOMPARE(zip[0].stored, QByteArray("application/vnd.oasis.opendocument.text"));
        for (int i = 1; i < zip.size(); ++i) {
            QCOMPARE(zip[i].method, quint16(8));
            const QByteArray plain = odf::rawInflate(zip[i].stored);
            // Every other entry is deflated, and its recorded size is the inflated length.
            QCOMPARE(quint32(plain.size()), zip[i].size);
            if (zip[i].name.endsWith(".xml"))
                QVERIFY2(wellFormed(plain), qPrintable(zip[i].name));
        }
        const QByteArray manifest = entryText(zip, "META-INF/manifest.xml");
        const QList<XmlElement> files = elements(manifest, "manifest:file-entry");
        QCOMPARE(files.size(), 6); // "/" and every part but the manifest
        QCOMPARE(files[0].value("manifest:media-type"), QString("application/vnd.oasis.opendocument.text"));
        // A set, because the test does not fix which picture comes first.
        QCOMPARE((QSet<QString>{files[4].value("manifest:media-type"), files[5].value("manifest:media-type")}),
                 (QSet<QString>{"image/jpeg", "image/png"}));
        // No passwords were given, so the manifest carries no encryption data.
        QVERIFY(elements(manifest, "manifest:encryption-data").isEmpty());
    }

    void theXmlSaysWhatTheModelHolds()
    {
        // Default options write a plain package.
        const QList<ZipEntry> zip = readZip(writeOdt(sample()));
        const QByteArray content = entryText(zip, "content.xml");
        const QByteArray styles = entryText(zip, "styles.xml");

        // page, default tab stops, header and footer
        const QList<XmlElement> page = elements(styles, "style:page-layout-properties");
        QCOMPARE(page.size(), 1);
        // A4 is written as 21 x 29.7 cm, and openSampleForm's margins in inches to four places.
        QCOMPARE(page[0].value("fo:page-width"), QString("21cm"));
        QCOMPARE(page[0].value("fo:page-height"), QString("29.7cm"));
        QCOMPARE(page[0].value("fo:margin-left"), QString("0.8000in"));
        QCOMPARE(page[0].value("fo:margin-top"), QString("0.5000in"));
        // The first paragraph properties in styles.xml carry the default tab stop distance of 0.5
        // in.
        QCOMPARE(elements(styles, "style:default-style")[0].value("style:family"), QString("paragraph"));
        QCOMPARE(elements(styles, "style:paragraph-properties")[0].value("style:tab-stop-distance"),
                 QString("0.5000in"));
        // The sample uses both header and footer, so each appears once.
        QCOMPARE(elements(styles, "style:header").size(), 1);
        QCOMPARE(elements(styles, "style:footer").size(), 1);
        QCOMPARE(elements(styles, "style:font-face")[0].value("style:name"), QString("Calibri"));

        // the header's one-cell table: centred, bottom border only
        const QList<XmlElement> tables = elements(styles, "table:table");
        // The one table in styles.xml is the header banner.
        QCOMPARE(tables.size(), 1);
        // styleProperties finds the properties through the style the element names, here
        // table:align of the table's style.
        QCOMPARE(styleProperties(styles, tables[0].value("table:style-name"), "style:table-properties")
                     .value("table:align"),
                 QString("center"));
        const XmlElement cell = styleProperties(
            styles, elements(styles, "table:table-cell")[0].value("table:style-name"), "style:table-cell-properties");
        // The bottom rule is written as 0.5pt solid black, and the turned-off sides as none.
        QCOMPARE(cell.value("fo:border-bottom"), QString("0.5pt solid #000000"));
        for (const char *side : {"fo:border-top", "fo:border-left", "fo:border-right"})
            QCOMPARE(cell.value(side), QString("none"));

        // the logo in line, the photo in front of the text on page 1
        const QList<XmlElement> headerFrames = elements(styles, "draw:frame");
        QCOMPARE(headerFrames.size(), 1);
        // as-char anchors the logo inline in the header's text, at the 2.3 in width asked for.
        QCOMPARE(headerFrames[0].value("text:anchor-type"), QString("as-char"));
        QCOMPARE(headerFrames[0].value("svg:width"), QString("2.3000in"));
        const QList<XmlElement> frames = elements(content, "draw:frame");
        QCOMPARE(frames.size(), 1);
        // The photo is anchored to page 1 at 6.5 in, 2.0 in, counted from the page edges as
        // horizontal-rel and vertical-rel show below.
        QCOMPARE(frames[0].value("text:anchor-type"), QString("page"));
        QCOMPARE(frames[0].value("text:anchor-page-number"), QString("1"));
        QCOMPARE(frames[0].value("svg:x"), QString("6.5000in"));
        QCOMPARE(frames[0].value("svg:y"), QString("2.0000in"));
        const XmlElement graphic = styleProperties(content, frames[0].value("draw:style-name"), "style:graphic-properties");
        // Run-through in the foreground puts the photo in front of the text without pushing the
        // text aside.
        QCOMPARE(graphic.value("style:wrap"), QString("run-through"));
        QCOMPARE(graphic.value("style:run-through"), QString("foreground"));
        QCOMPARE(graphic.value("style:horizontal-rel"), QString("page"));
        QCOMPARE(graphic.value("style:vertical-rel"), QString("page"));
        QVERIFY(elements(content, "draw:image")[0].value("xlink:href").startsWith("Pictures/"));

        // the title: centred, 1.2 lines, bold and underlined
        const QList<XmlElement> paras = elements(content, "text:p");
        // Header text is kept in styles.xml, so the first text:p in content.xml is the title.
        const QString titleStyle = paras[0].value("text:style-name");
        const XmlElement para = styleProperties(content, titleStyle, "style:paragraph-properties");
        QCOMPARE(para.value("fo:text-align"), QString("center"));
        // Line spacing 1.2 is written as line-height 120%.
        QCOMPARE(para.value("fo:line-height"), QString("120%"));
        const QString spanStyle = elements(content, "text:span")[0].value("text:style-name");
        const XmlElement text = styleProperties(content, spanStyle, "style:text-properties");
        QCOMPARE(text.value("fo:font-weight"), QString("bold"));
        // 12 pt is openSampleForm's default title size.
        QCOMPARE(text.value("fo:font-size"), QString("12pt"));
        QCOMPARE(text.value("style:text-underline-style"), QString("solid"));
        // Two tabs after "App. No." and three after "Name" make five text:tab elements.
        QCOMPARE(elements(content, "text:tab").size(), 5);
    }

    void blanksAndSpecialCharactersSurvive()
    {
        Document doc;
        doc.typeText(" Five Hundred  only & <more> \"quoted\"\x01");
        doc.typeText("\nnext");
        const QByteArray content = entryText(readZip(writeOdt(doc)), "content.xml");
        // \x01 is not allowed in XML 1.0, so keeping it would make the content fail wellFormed.
        QVERIFY(wellFormed(content));
        // a leading blank and the second of two are written out; the control character goes
        QVERIFY(content.contains("<text:s/>Five Hundred <text:s/>only &amp; &lt;more&gt; &quot;quoted&quot;"
                                 "<text:line-break/>next</text:span>"));
    }

    void columnsTooWideForThePageAreNarrowedInProportion_data()
    {
        QTest::addColumn<QList<double>>("inches");
        QTest::addColumn<QList<double>>("written");
        // text width between 0.8 in margins: 8.2677 - 1.6 = 6.6677 in
        QTest::newRow("fits") << QList<double>{1.0, 2.0} << QList<double>{1.0, 2.0};
        // 4 + 8 = 12 in against 6.6677 in, so each width is scaled by 6.6677 / 12 ≈ 0.5556: 4
        // gives 2.2226 and 8 gives 4.4451.
        QTest::newRow("too wide") << QList<double>{4.0, 8.0} << QList<double>{2.2226, 4.4451};
    }
    void columnsTooWideForThePageAreNarrowedInProportion()
    {
        QFETCH(QList<double>, inches);
        QFETCH(QList<double>, written);
        Document doc;
        // Top and bottom margins are 36 pt; only the side margins affect the width.
        doc.pageSetupA4(inchesToPoints(0.8), inchesToPoints(0.8), 36, 36);
        Table &t = doc.addTable(1, 2);
        for (int c = 0; c < 2; ++c)
            t.setColumnWidth(c, inchesToPoints(inches[c]));
        QCOMPARE(t.columnWidth(1), inchesToPoints(inches[1])); // the model keeps what was set
        const QByteArray content = entryText(readZip(writeOdt(doc)), "content.xml");
        const QList<XmlElement> cols = elements(content, "table:table-column");
        QCOMPARE(cols.size(), 2);
        for (int c = 0; c < 2; ++c) {
            const QString w = styleProperties(content, cols[c].value("table:style-name"),
                                              "style:table-column-properties").value("style:column-width");
            // chopped(2) drops the "in" unit; QCOMPARE on doubles allows a small relative
            // difference.
            QCOMPARE(w.chopped(2).toDouble(), written[c]);
        }
    }

    // A column too narrow for its longest word (a figure, a heading) is widened to it
    // within the table's width, the other columns giving way in proportion; when the
    // words need more than the page the columns share it by what they need.
    void noWordBreaksInsideItself_data()
    {
        QTest::addColumn<QList<double>>("inches");
        QTest::addColumn<QStringList>("words");     // one cell a column, bold
        // In the first row the widths total 11.1113 in, more than the text width, so that table is
        // written 6.6677 in wide.
        QTest::addColumn<double>("tableInches");
        // text width between 0.8 in margins: 6.6677 in
        QTest::newRow("a figure wider than its share")
            << QList<double>{1.0, 1.5, 1.5, 2.0, 4.0, 1.1113}
            << QStringList{"Sl. No.", "Instr. Type", "445566", "2025-06-01", "STATE BANK OF INDIA", "40000.00"}
            << 6.6677;
        // 2.0 + 0.3 = 2.3 in fits the page, so the table keeps 2.3 in and the heading's column
        // grows at the other's cost.
        QTest::newRow("a heading wider than its column on a narrow table")
            << QList<double>{2.0, 0.3} << QStringList{"Documents", "Received?"} << 2.3;
        // Three bold 34-letter words need more than 6.6677 in together, so the widths follow their
        // need alone.
        QTest::newRow("words wider than the page")
            << QList<double>{3.0, 3.0, 3.0}
            << QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH",
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH"}
            << 6.6677;
    }
    void noWordBreaksInsideItself()
    {
        QFETCH(QList<double>, inches);
        QFETCH(QStringList, words);
        QFETCH(double, tableInches);
        Document doc;
        doc.pageSetupA4(inchesToPoints(0.8), inchesToPoints(0.8), 36, 36);
        const int n = int(inches.size());
        Table &t = doc.addTable(1, n);
        // Bold is set before typing, so every word is bold.
        doc.setBold(true);
        for (int c = 0; c < n; ++c) {
            t.setColumnWidth(c, inchesToPoints(inches[c]));
            doc.typeText(words[c]);
            // No nextCell after the last column, since that would add a row.
            if (c + 1 < n)
                doc.nextCell();
        }
        const QByteArray content = entryText(readZip(writeOdt(doc)), "content.xml");
        const QList<XmlElement> cols = elements(content, "table:table-column");
        QCOMPARE(cols.size(), n);
        QList<double> written;
        double total = 0, needed = 0;
        for (int c = 0; c < n; ++c) {
            written << styleProperties(content, cols[c].value("table:style-name"), "style:table-column-properties")
                           .value("style:column-width").chopped(2).toDouble();
            total += written[c];
            // columnNeedPt gives a column's need in points; dividing by 72 turns it into inches,
            // like the written widths.
            needed += columnNeedPt(t, c) / 72;
        }
        // The written columns add up to the expected table width within 0.001 in.
        QVERIFY2(qAbs(total - tableInches) < 0.001, qPrintable(QString::number(total)));
        const bool roomForAll = needed <= tableInches;
        // Only the page-wide words leave too little room; this checks the premise of each data row
        // before the widths.
        QCOMPARE(roomForAll, QTest::currentDataTag() != QLatin1String("words wider than the page"));
        for (int c = 0; c < n; ++c) {
            const double need = columnNeedPt(t, c) / 72;
            // With room, no column is narrower than its longest word; without it, each column's
            // share of the total equals its share of the need.
            if (roomForAll)
                QVERIFY2(written[c] >= need - 0.0001, qPrintable(QString("%1: %2 < %3").arg(words[c]).arg(written[c]).arg(need)));
            else
                QVERIFY(qAbs(written[c] / total - need / needed) < 0.001);
        }
        // The columns whose words fit their share keep their proportions.
        if (QTest::currentDataTag() == QLatin1String("a figure wider than its share"))
            QVERIFY(qAbs(written[0] / written[4] - inches[0] / inches[4]) < 0.001);
    }

    void anUnusedHeaderOrFooterIsLeftOut()
    {
        Document doc;
        doc.typeText("Body only");
        // Only the body was typed in, so no header or footer style is written, though the master
        // page still is.
        const QByteArray styles = entryText(readZip(writeOdt(doc)), "styles.xml");
        QVERIFY(elements(styles, "style:header").isEmpty());
        QVERIFY(elements(styles, "style:footer").isEmpty());
        QCOMPARE(elements(styles, "style:master-page").size(), 1);
    }

    void passwordToOpenEncryptsEveryPartWithKnownAnswers()
    {
        // The modify salt takes bytes 1..16 and the package salt 17..32, before any vector is
        // drawn.
        CountingRandom random;
        const Passwords pw{"trevank@862", "melvorant@517"};
        const QList<ZipEntry> zip = readZip(writeOdt(sample(), {pw, &random, kStamp}));
        // A plain package with the same stamp, to compare the decrypted parts against.
        const QList<ZipEntry> plainZip = readZip(writeOdt(sample(), {{}, nullptr, kStamp}));
        // The key of salt 17..32, derived independently (PBKDF2-HMAC-SHA1 of SHA-256
        // of the password, 100000 iterations).
        const QByteArray key =
            QByteArray::fromHex("f9490ccf262e3bbfc338d8caa218055b0267257ed4cb0bd33b4e13e5f7ca2ef5");
        // The package key comes from the open password and the package salt.
        QCOMPARE(odf::packageKey(pw.open, counting(17, 16)), key);

        // mimetype stays first and unencrypted even when the rest is encrypted.
        QCOMPARE(zip[0].name, QString("mimetype"));
        QCOMPARE(zip[0].stored, QByteArray("application/vnd.oasis.opendocument.text"));
        const QByteArray manifest = entryText(zip, "META-INF/manifest.xml");
        QVERIFY(wellFormed(manifest));
        const QList<XmlElement> files = elements(manifest, "manifest:file-entry");
        const QList<XmlElement> data = elements(manifest, "manifest:encryption-data");
        const QList<XmlElement> algos = elements(manifest, "manifest:algorithm");
        const QList<XmlElement> starts = elements(manifest, "manifest:start-key-generation");
        const QList<XmlElement> derivs = elements(manifest, "manifest:key-derivation");
        QCOMPARE(files.size(), 6);
        // Five encrypted parts: content, styles, settings and the two pictures.
        QCOMPARE(data.size(), 5); // every part but "/" (mimetype and the manifest are not listed)

        for (int i = 0; i < 5; ++i) {
            // files[0] is the "/" entry, so file entry i + 1 matches encryption data i.
            const QString name = files[i + 1].value("manifest:full-path");
            const ZipEntry *e = findEntry(zip, name);
            QVERIFY2(e, qPrintable(name));
            // Parts are deflated before they are encrypted, so the zip entry itself is stored.
            QCOMPARE(e->method, quint16(0)); // stored
            QCOMPARE(data[i].value("manifest:checksum-type"),
                     QString("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0#sha256-1k"));
            QCOMPARE(algos[i].value("manifest:algorithm-name"), QString("http://www.w3.org/2001/04/xmlenc#aes256-cbc"));
            QCOMPARE(starts[i].value("manifest:start-key-generation-name"),
                     QString("http://www.w3.org/2000/09/xmldsig#sha256"));
            QCOMPARE(starts[i].value("manifest:key-size"), QString("32"));
            QCOMPARE(derivs[i].value("manifest:key-derivation-name"), QString("PBKDF2"));
            QCOMPARE(derivs[i].value("manifest:key-size"), QString("32"));
            QCOMPARE(derivs[i].value("manifest:iteration-count"), QString("100000"));
            // one salt for the package (drawn after the modify salt), one vector per part
            QCOMPARE(derivs[i].value("manifest:salt"), QString("ERITFBUWFxgZGhscHR4fIA=="));
            const QByteArray iv = QByteArray::fromBase64(algos[i].value("manifest:initialisation-vector").toLatin1());
            // Part i gets bytes 33 + 16i to 48 + 16i: content 33..48, styles 49..64, settings
            // 65..80.
            QCOMPARE(iv, counting(33 + 16 * i, 16));

            const QByteArray deflated = odf::aes256CbcDecrypt(key, iv, e->stored);
            // The sha256-1k checksum covers the first 1024 bytes of the decrypted, still deflated
            // data.
            QCOMPARE(QByteArray::fromBase64(data[i].value("manifest:checksum").toLatin1()),
                     odf::sha256(deflated.left(1024)));
            const QByteArray plain = odf::rawInflate(deflated);
            // manifest:size is the inflated size.
            QCOMPARE(files[i + 1].value("manifest:size"), QString::number(plain.size()));
            if (name != "settings.xml") // the plain package's settings carry no password
                QCOMPARE(plain, entryText(plainZip, name));
        }
        // 16 for the modify salt, 16 for the package salt and 5 vectors of 16 make 112 bytes.
        QCOMPARE(random.drawn(), 32 + 5 * 16);

        // settings.xml: the password to modify, with its known hash
        const int s = 3; // content, styles, settings
        // Settings is the third part, so its vector is bytes 65..80.
        const QByteArray iv = counting(33 + 16 * (s - 1), 16);
        const QByteArray settings = odf::rawInflate(odf::aes256CbcDecrypt(key, iv, findEntry(zip, "settings.xml")->stored));
        // The decrypted settings carry the modify password info under its ooo namespace.
        QVERIFY(settings.contains("xmlns:ooo=\"http://openoffice.org/2004/office\""));
        QVERIFY(settings.contains("<config:config-item-set config:name=\"ModifyPasswordInfo\">"));
        QVERIFY(settings.contains(">AQIDBAUGBwgJCgsMDQ4PEA==<")); // salt 1..16
        QVERIFY(settings.contains(">5CTjLAQqOKWM9klNbj6Jow==<")); // PBKDF2-HMAC-SHA1, 16 bytes
        QVERIFY(settings.contains("config:type=\"int\">100000<"));
    }

    void passwordToModifyAloneLeavesThePackageReadable()
    {
        CountingRandom random;
        const QList<ZipEntry> zip = readZip(writeOdt(sample(), {{"", "melvorant@517"}, &random, kStamp}));
        // Only the 16-byte modify salt is drawn, since no part is encrypted.
        QCOMPARE(random.drawn(), 16);
        const QByteArray manifest = entryText(zip, "META-INF/manifest.xml");
        QVERIFY(elements(manifest, "manifest:encryption-data").isEmpty());
        const QByteArray settings = entryText(zip, "settings.xml");
        QVERIFY(wellFormed(settings));
        const QList<XmlElement> items = elements(settings, "config:config-item");
        QStringList names;
        for (const XmlElement &i : items)
            names << i.value("config:name");
        // The modify info is written as these four items, in this order.
        QCOMPARE(names, (QStringList{"algorithm-name", "salt", "iteration-count", "hash"}));
        QVERIFY(settings.contains(">PBKDF2<"));
        QVERIFY(settings.contains(">5CTjLAQqOKWM9klNbj6Jow==<"));
        // Hashing directly with salt 1..16 gives the same hash as settings.xml holds.
        QCOMPARE(odf::modifyPasswordHash("melvorant@517", counting(1, 16)).toBase64(),
                 QByteArray("5CTjLAQqOKWM9klNbj6Jow=="));
    }

    void sameInputsGiveTheSameFile()
    {
        CountingRandom a, b;
        const Passwords pw{"trevank@862", "melvorant@517"};
        // Given the same byte sequence and stamp, two writes give identical packages.
        QCOMPARE(writeOdt(sample(), {pw, &a, kStamp}), writeOdt(sample(), {pw, &b, kStamp}));
    }

    void aSourceGivingTooFewBytesIsAnError()
    {
        class Short : public RandomSource {
        public:
            // Hands back one byte, whatever count is asked for.
            QByteArray bytes(int) override { return "x"; }
        } shortSource;
        // An open password needs salts and vectors, so the short source makes writeOdt throw.
        QVERIFY_THROWS_EXCEPTION(DocumentError, writeOdt(sample(), {{"a", ""}, &shortSource, kStamp}));
    }
};

QTEST_MAIN(TestOdtPackage)
#include "test_odt_package.moc"
