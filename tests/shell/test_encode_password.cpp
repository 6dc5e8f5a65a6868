// The stored form of passwords.
#include "shell/EncodePassword.h"
#include <QtTest>

class TestEncodePassword : public QObject {
    Q_OBJECT
private slots:
    // In these rows each character is capitalised and then raised by the typed length, blanks at
    // the ends counted; those blanks are dropped from the result.
    void encodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("small letters") << "abc" << "DEF";
        QTest::newRow("capitals") << "ABC" << "DEF";
        QTest::newRow("ten characters shift by ten") << "ABCDEFGHIJ" << "KLMNOPQRST";
        QTest::newRow("digits") << "123" << "456";
        // Four typed characters shift by four: A becomes E.
        QTest::newRow("leading blank counts in the shift") << " abc" << "EFG";
        QTest::newRow("trailing blank counts in the shift") << "abc " << "EFG";
        // All blanks are trimmed, so nothing is left to store.
        QTest::newRow("only blanks") << "   " << "";
        QTest::newRow("empty") << "" << "";
        // The inner blank stays and is shifted like the rest: 32 plus 3 is 35.
        QTest::newRow("inner blank is encoded") << "a b" << "D#E";
        QTest::newRow("into a backslash") << "YAB" << "\\DE";
        QTest::newRow("into an apostrophe") << "$AB" << "'DE";
        QTest::newRow("into a double quote") << "\x1f\x1f\x1f" << "\"\"\"";
        // 126 plus 5 is 131, a byte of the upper half, which is read back through the code page.
        QTest::newRow("into the code page's upper half") << "~~~~~" << QString(5, QChar(0x0192));
        QTest::newRow("y with diaeresis has its capital in the upper half") << QString::fromUtf8("ÿ")
                                                                           << QString(QChar(0xA0));
        QTest::newRow("accented capital") << QString::fromUtf8("é") << QString::fromUtf8("Ê");
        QTest::newRow("character without a capital in the code page") << QString::fromUtf8("µ")
                                                                       << QString::fromUtf8("¶");
    }
    void encodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const EncodedPassword e = Encode_Password(typed);
        QVERIFY(e.ok);
        QCOMPARE(e.text, stored);
    }

    void refusesCodesBeyondTheCodePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        // Nine characters of code 247 shift to 256, past the single-byte range.
        QTest::newRow("division sign shifted past 255") << QString::fromUtf8("÷÷÷÷÷÷÷÷÷")
                                                        << QString::fromUtf8("÷");
        // The password is 47 characters long, so ñ at 241 is shifted to 288.
        QTest::newRow("long password") << QString::fromUtf8("ñ") + QString(46, 'A') << QString::fromUtf8("ñ");
        QTest::newRow("not in the code page") << QString::fromUtf8("aΩ") << QString::fromUtf8("Ω");
    }
    // A refusal carries the offending character and no text, and the user's message names that
    // character.
    void refusesCodesBeyondTheCodePage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        const EncodedPassword e = Encode_Password(typed);
        QVERIFY(!e.ok);
        QCOMPARE(QString(e.refused), refused);
        QVERIFY(e.text.isEmpty());
        QVERIFY(PasswordRefusedText(e).contains(refused));
    }

    void trimsOnlyBlanks()
    {
        // Only spaces are trimmed; tabs at the ends stay.
        QCOMPARE(TrimBlanks("  a b  "), QString("a b"));
        QCOMPARE(TrimBlanks("\ta\t"), QString("\ta\t"));
        // Only characters whose capital is in the code page are changed; ß and µ have none and
        // stay as they are.
        QCOMPARE(Capitals(QString::fromUtf8("aßµé")), QString::fromUtf8("AßµÉ"));
    }
};

QTEST_APPLESS_MAIN(TestEncodePassword)
#include "test_encode_password.moc"
