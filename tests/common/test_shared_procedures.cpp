// Date check, amount in words, clearing a window, the one-second wait, the client id.
#include "common/AmountInWords.h"
#include "common/ClearForm.h"
#include "common/ClientId.h"
#include "common/DateCheck.h"
#include "common/ErrorBoxes.h"
#include "common/PauseService.h"
#include "common/WindowLook.h"
#include "support/MessageRecorder.h"
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Registering the metatype lets a QList of NetworkAdapter be used as a QtTest data column.
Q_DECLARE_METATYPE(NetworkAdapter)

class TestSharedProcedures : public QObject {
    Q_OBJECT
private slots:
    void validDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Dates are dd/mm/yyyy and follow the Gregorian leap rule: 2000 has 29 February, 1900 does
        // not. A year must be after 1900 (15/06/1901 passes, 01/01/1900 fails).
        QTest::newRow("end of year") << "31/12/2025" << true;
        QTest::newRow("leap day") << "29/02/2024" << true;
        QTest::newRow("no leap day") << "29/02/2023" << false;
        QTest::newRow("century leap") << "29/02/2000" << true;
        QTest::newRow("century not leap") << "29/02/1900" << false;
        QTest::newRow("april 31") << "31/04/2025" << false;
        QTest::newRow("day zero") << "00/12/2025" << false;
        QTest::newRow("month 13") << "15/13/2025" << false;
        QTest::newRow("month zero") << "15/00/2025" << false;
        QTest::newRow("1901") << "15/06/1901" << true;
        QTest::newRow("1900") << "01/01/1900" << false;
        // Fields must keep their width, so "5/1/2025" fails. "1 /06/2025" passes, though, because
        // a blank after the day digit is accepted, as an input mask leaves it. An untouched mask
        // fails, and so does empty text.
        QTest::newRow("not padded") << "5/1/2025" << false;
        QTest::newRow("empty mask") << "__/__/____" << false;
        QTest::newRow("day with blank") << "1 /06/2025" << true;
        QTest::newRow("short") << "12/05" << false;
        QTest::newRow("empty") << "" << false;
    }
    void validDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Is_Valid_Date(text), valid);
    }

    // Words use Indian grouping: thousand, lakh (100000) and crore (10000000). The expected
    // strings keep the spelling "Fourty" and every leading and trailing blank, which the
    // comparison checks exactly.
    void amountInWords_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        // Below a thousand the result starts with a blank, so zero gives a single blank. Round
        // tens end with a blank (" Fourty "), while 48 does not.
        QTest::newRow("0") << "0" << " ";
        QTest::newRow("7") << "7" << " Seven";
        QTest::newRow("10") << "10" << " Ten";
        QTest::newRow("40") << "40" << " Fourty ";
        QTest::newRow("48") << "48" << " Fourty Eight";
        QTest::newRow("80") << "80" << " Eighty ";
        // "And" joins the hundreds to what follows, and an exact hundred has neither "And" nor a
        // trailing blank. Blanks around the input are ignored (" 500 ").
        QTest::newRow("101") << "101" << " One Hundred And One";
        QTest::newRow("105") << "105" << " One Hundred And Five";
        QTest::newRow("110") << "110" << " One Hundred And Ten";
        QTest::newRow("111") << "111" << " One Hundred And Eleven";
        QTest::newRow("500") << "500" << " Five Hundred";
        QTest::newRow(" 500 ") << " 500 " << " Five Hundred";
        // From a thousand up there is no leading blank. Trailing blanks vary by case and are fixed
        // here: 1000 and 1250 end with one, 1200 and 40000 do not.
        QTest::newRow("1000") << "1000" << "One Thousand ";
        QTest::newRow("1005") << "1005" << "One Thousand Five";
        QTest::newRow("1200") << "1200" << "One Thousand Two Hundred";
        QTest::newRow("1250") << "1250" << "One Thousand Two Hundred And Fifty ";
        QTest::newRow("12345") << "12345" << "Twelve Thousand Three Hundred And Fourty Five";
        QTest::newRow("40000") << "40000" << "Fourty Thousand";
        QTest::newRow("100000") << "100000" << "One Lakh ";
        QTest::newRow("100005") << "100005" << "One Lakh Five";
        QTest::newRow("2500000") << "2500000" << "Twenty Five Lakh ";
        QTest::newRow("10000000") << "10000000" << "One Crore ";
        QTest::newRow("123456789") << "123456789"
            << "Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred And Eighty Nine";
        QTest::newRow("500000000") << "500000000" << "Fifty Crore";
        // Above 99 crore the crore count is spelled as hundreds and the unit becomes "Crores":
        // 1200000000 is 120 crore, "One Hundred And Twenty Crores", while 50 crore stays "Fifty
        // Crore".
        QTest::newRow("1200000000") << "1200000000" << "One Hundred And Twenty Crores";
        QTest::newRow("1234567890") << "1234567890"
            << "One Hundred And Twenty Three Crores Fourty Five Lakh Sixty Seven Thousand Eight Hundred And Ninety";
    }
    void amountInWords()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        QCOMPARE(Amount_In_Words(amount), words);
    }

    void receiptLineKeepsItsBlanks()
    {
        // The trailing blank of the 1250 result survives concatenation, leaving two spaces before
        // "only.".
        QCOMPARE("Received the amount of Rs " + Amount_In_Words("1250") + " only.",
                 QString("Received the amount of Rs One Thousand Two Hundred And Fifty  only."));
    }

    void amountInWordsRejectsNonDigits_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("box");   // what the ordinary error box says
        // Both inputs throw a std::exception. StandardErrorBox turns each into its description
        // followed by its number, and that text is the only one the recorder keeps.
        QTest::newRow("not a digit") << "12a4" << "Type mismatch 13";
        QTest::newRow("too long") << "123456789012345678901" << "Subscript out of range 9";
    }
    void amountInWordsRejectsNonDigits()
    {
        QFETCH(QString, amount);
        QFETCH(QString, box);
        // A fresh recorder per data row means texts() holds only this row's box.
        auto msgs = MessageRecorder::install();
        try {
            Amount_In_Words(amount);
            QFAIL("no error");
        } catch (const std::exception &e) {
            StandardErrorBox(e);
        }
        QCOMPARE(msgs->texts(), QStringList{box});
    }

    void clearFormResetsInputsAndKeepsTheRest()
    {
        QWidget window;
        window.setProperty("tag", "A1,B2");
        auto *text = new QLineEdit("typed", &window);
        // The background is set to white first, so the yellow checked later can only have been
        // painted by Clear_Form.
        Look::setInputBackground(text, Qt::white);
        auto *combo = new QComboBox(&window);
        combo->addItems({"GM", "SC"});
        combo->setCurrentIndex(1);
        auto *check = new QCheckBox(&window);
        check->setChecked(true);
        auto *list = new QListWidget(&window);
        list->addItem("x");
        auto *tree = new QTreeWidget(&window);
        new QTreeWidgetItem(tree, QStringList{"node"});
        auto *label = new QLabel("Status", &window);
        auto *button = new QPushButton("&Register", &window);
        button->setEnabled(false);

        // Clear_Form empties the inputs but leaves the label text, the button's disabled state and
        // the window's tag property as they were. A combo loses its selection (-1) but keeps both
        // items.
        Clear_Form(&window);

        QCOMPARE(text->text(), QString());
        QCOMPARE(text->palette().color(QPalette::Base), Look::InputYellow);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->palette().color(QPalette::Base), Look::InputYellow);
        QVERIFY(!check->isChecked());
        QCOMPARE(list->count(), 0);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(label->text(), QString("Status"));
        QVERIFY(!button->isEnabled());
        QCOMPARE(window.property("tag").toString(), QString("A1,B2"));
    }

    void oneSecondWaitKeepsEventsRunning()
    {
        Pause::install({});          // the real wait
        int ticks = 0;
        QTimer timer;
        // The 100 ms timer only fires while events are processed, so at least five ticks during
        // the wait shows that the wait runs the event loop.
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(100);
        QElapsedTimer clock;
        clock.start();
        Wait_One_Second();
        const qint64 took = clock.elapsed();
        // The 1000 to 1500 ms window fails a wait that ends early and allows for scheduling delay.
        QVERIFY2(took >= 1000 && took < 1500, qPrintable(QString::number(took)));
        QVERIFY(ticks >= 5);
    }

    void clientIdIsUpperCaseHexPairs()
    {
        // This reads the machine's own adapters; the test is skipped when none gives an address.
        // Otherwise the result must be colon-separated upper-case hex pairs.
        const QString id = Get_Client_Id();
        if (id.isEmpty())
            QSKIP("no network adapter with a hardware address here");
        QVERIFY(QRegularExpression("^([0-9A-F]{2}:)+[0-9A-F]{2}$").match(id).hasMatch());
    }

    // A network card is preferred to a virtual interface with a lower index (ifb0's
    // address is random at each boot); without a card the lowest index counts.
    void clientIdPrefersANetworkCard_data()
    {
        QTest::addColumn<QList<NetworkAdapter>>("adapters");
        QTest::addColumn<QString>("id");
        // The first flag is set only on lo and the second only on the two network cards, which is
        // how the row names use them.
        const NetworkAdapter lo{"lo", 1, "00:00:00:00:00:00", true, false};
        const NetworkAdapter ifb{"ifb0", 2, "9a:11:22:33:44:55", false, false};
        const NetworkAdapter eth{"enp3s0", 5, "3c:52:82:aa:bb:cc", false, true};
        const NetworkAdapter wifi{"wlp2s0", 4, "a4:c3:f0:01:02:03", false, true};
        const NetworkAdapter bridge{"br0", 3, "02:42:ac:11:00:02", false, false};
        // enp3s0 wins over ifb0 although its index is 5, not 2. With two cards, wlp2s0 at index 4
        // beats enp3s0 at 5. Without a card, ifb0 at 2 beats br0 at 3, and lo never counts even at
        // index 1.
        QTest::newRow("card after a virtual one") << QList<NetworkAdapter>{lo, ifb, eth} << "3C:52:82:AA:BB:CC";
        QTest::newRow("two cards: lower index") << QList<NetworkAdapter>{eth, ifb, wifi} << "A4:C3:F0:01:02:03";
        QTest::newRow("virtual only: lower index") << QList<NetworkAdapter>{lo, bridge, ifb} << "9A:11:22:33:44:55";
        QTest::newRow("loopback only") << QList<NetworkAdapter>{lo} << "";
        // A card with an empty address is passed over for the virtual ifb0, and loopback alone
        // gives an empty id.
        QTest::newRow("card without an address") << QList<NetworkAdapter>{{"eth0", 2, "", false, true}, ifb}
                                                 << "9A:11:22:33:44:55";
    }
    void clientIdPrefersANetworkCard()
    {
        QFETCH(QList<NetworkAdapter>, adapters);
        QFETCH(QString, id);
        // The chosen address is returned upper-cased, so "3c:52:82:aa:bb:cc" is expected as
        // "3C:52:82:AA:BB:CC".
        QCOMPARE(ChooseClientId(adapters), id);
    }
};

QTEST_MAIN(TestSharedProcedures)
#include "test_shared_procedures.moc"
