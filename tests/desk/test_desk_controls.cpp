#include "desk/DeskControls.h"
#include <QLineEdit>
#include <QtTest>

class TestDeskControls : public QObject {
    Q_OBJECT
private slots:
    // A key box limits what the operator types, never what a lookup or hand-off puts
    // there: a stored key longer than the typing limit must reach the query whole.
    void textBoxLimitsTypingOnly()
    {
        QWidget w;
        QLineEdit *box = DeskTextBox(&w, 0, 6);
        QCOMPARE(box->objectName(), QString("text(0)"));
        box->setText("12345678");
        QCOMPARE(box->text(), QString("12345678"));
        box->clear();
        w.show();
        box->setFocus();
        QTest::keyClicks(box, "12345678");
        QCOMPARE(box->text(), QString("123456"));

        QLineEdit *free = DeskTextBox(&w, 2, 0);
        QTest::keyClicks(free, QString(120, QLatin1Char('A')));
        QCOMPARE(free->text().size(), 120);
    }
};

QTEST_MAIN(TestDeskControls)
#include "test_desk_controls.moc"
