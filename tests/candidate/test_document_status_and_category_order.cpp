// The checklist's document status and the display order of categories.
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include "candidate/CategoryOrder.h"
#include "candidate/DocumentStatus.h"
#include <QtTest>

class TestDocumentStatusAndCategoryOrder : public QObject {
    Q_OBJECT

private slots:
    void statusCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("code");       // "" when refused
        QTest::addColumn<QString>("received");   // the acknowledgement's "Received?"
        QTest::newRow("received") << "D" << "D" << "Yes";
        QTest::newRow("not applicable") << "N" << "N" << "No";
        // ParseDocumentStatus trims the cell, so " D " reads as D. DocumentReceivedText answers
        // "Yes" only for the bare "D".
        QTest::newRow("blanks around") << " D " << "D" << "No";
        // Parsing is case-sensitive: "d" is refused.
        QTest::newRow("lower case") << "d" << "" << "No";
        QTest::newRow("blank") << "" << "" << "No";
        QTest::newRow("other letter") << "Y" << "" << "No";
    }
    void statusCell()
    {
        QFETCH(QString, cell);
        QFETCH(QString, code);
        QFETCH(QString, received);
        const auto status = ParseDocumentStatus(cell);
        // A refused cell compares as an empty QString.
        QCOMPARE(status ? DocumentStatusCode(*status) : QString(), code);
        QCOMPARE(DocumentReceivedText(cell), received);
    }

    // The class has no initTestCase, so this test installs the recorder and builds the schema
    // itself.
    void categoriesWithoutAnOrderComeAfterThoseUpTo98()
    {
        MessageRecorder::install();
        TestDb::resetSchema();
        TestDb::connect();
        Db().execute("insert into mascategory (fcategory, fdescpn, forder) values"
                     " ('GM', 'General Merit', 1), ('SC', 'Scheduled Caste', 10),"
                     " ('ST', 'Scheduled Tribe', 2), ('XX', 'No order', null), ('ZZ', 'Last', 98)");
        // QQ has no mascategory row, so the left join gives it a null order, the same as XX.
        Db().execute("insert into seatmatrix (fmainsub, fsubcode, fcollcode, fquota, fcatcode, freserve,"
                     " fshift, fpendseats) values"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'SC', 'G', '1st Shift', 1),"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'QQ', 'G', '1st Shift', 1),"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'XX', 'G', '1st Shift', 1),"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'ZZ', 'G', '1st Shift', 1),"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'ST', 'G', '1st Shift', 1),"
                     " ('BTECH', 'CSE', 'C01', 'GEN', 'GM', 'G', '1st Shift', 1)");
        const ResultSet rs = Db().query(
            "select group_concat(s.fcatcode order by " + CategoryOrderSql() + ", s.fcatcode separator '*')"
            " from seatmatrix s left outer join mascategory c on s.fcatcode = c.fcategory");
        // Traced: GM (order 1), ST (2), SC (10), ZZ (98). Then come the two null-order codes, QQ
        // before XX by the fcatcode tiebreak.
        QCOMPARE(rs.text(0), QString("GM*ST*SC*ZZ*QQ*XX"));
    }
};

QTEST_MAIN(TestDocumentStatusAndCategoryOrder)
#include "test_document_status_and_category_order.moc"
