// The masked date box and the photo box.
#include "common/DateCheck.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestMaskedAndImageBoxes : public QObject {
    Q_OBJECT

private slots:
    // Each row types keys from the start of an empty date box and gives the text shown, with
    // underscores as prompts.
    void dateBoxReadsWithItsPrompts_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << "__/__/____";
        QTest::newRow("day typed") << "05" << "05/__/____";
        QTest::newRow("whole date") << "05062025" << "05/06/2025";
        // Non-digit keys are dropped: 0 and 5 fill the day, the next 0 starts the month, and a and
        // x are ignored.
        QTest::newRow("letters are not taken") << "0a5x0" << "05/0_/____";
        // The ninth digit has no slot left in the mask, so it is lost.
        QTest::newRow("nothing beyond the mask") << "050620251" << "05/06/2025";
    }
    void dateBoxReadsWithItsPrompts()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        MaskedDateEdit box;
        // A box built with no arguments gets the date mask.
        QCOMPARE(box.mask(), QString("##/##/####"));
        // Typing starts at position 0 so the keys fill the mask from its first slot.
        box.setCursorPosition(0);
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.text(), text);
    }

    void dateBoxTakesAStoredDate()
    {
        MaskedDateEdit box;
        // 29/02/2024 falls in a leap year, so Is_Valid_Date accepts it.
        box.setText("29/02/2024");
        QCOMPARE(box.text(), QString("29/02/2024"));
        QVERIFY(Is_Valid_Date(box.text()));
        // Empty text shows the prompts, and that prompt text is not a valid date.
        box.setText("");
        QCOMPARE(box.text(), QString("__/__/____"));
        QVERIFY(!Is_Valid_Date(box.text()));
    }

    void clearToMaskFollowsTheMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("date") << "##/##/####" << "05062025" << "05/06/2025" << "__/__/____";
        QTest::newRow("time") << "##:##" << "1030" << "10:30" << "__:__";
        QTest::newRow("time of day") << "##:## ??" << "1030AM" << "10:30 AM" << "__:__ __";
        QTest::newRow("month") << "##/####" << "062025" << "06/2025" << "__/____";
        // With an empty mask the box acts as a plain line edit and clears to empty.
        QTest::newRow("no mask") << "" << "anything" << "anything" << "";
        // Unlike the four date and time masks above, this mask keeps its typed text after
        // clearToMask.
        QTest::newRow("other mask kept") << "(###) ###" << "080123" << "(080) 123" << "(080) 123";
    }
    void clearToMaskFollowsTheMask()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, typedText);
        QFETCH(QString, cleared);
        MaskedDateEdit box(nullptr, mask);
        QCOMPARE(box.mask(), mask);
        box.setCursorPosition(0);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), typedText);
        box.clearToMask();
        QCOMPARE(box.text(), cleared);
    }

    void imageBoxShowsReadablePicturesOnly()
    {
        // QTemporaryDir removes the directory and its files when the test ends.
        QTemporaryDir dir;
        const QString photo = dir.filePath("123.jpg");
        QImage img(60, 80, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        QVERIFY(img.save(photo, "JPG"));
        // This file has a .jpg name but holds text, so a refused load shows the box goes by
        // content and not by extension.
        const QString notPicture = dir.filePath("notes.jpg");
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();

        ImageBox box;
        QVERIFY(!box.hasPicture());
        // A new box stretches its picture by default.
        QVERIFY(box.stretch());
        QVERIFY(box.loadPicture(photo));
        QVERIFY(box.hasPicture());
        box.clearPicture();
        QVERIFY(!box.hasPicture());

        QVERIFY(box.loadPicture(photo));
        // A failed load also drops the picture that was loaded before it.
        QVERIFY(!box.loadPicture(notPicture));
        QVERIFY(!box.hasPicture());
        // A file that does not exist is refused as well.
        QVERIFY(!box.loadPicture(dir.filePath("missing.jpg")));
    }
};

QTEST_MAIN(TestMaskedAndImageBoxes)
#include "test_masked_and_image_boxes.moc"
