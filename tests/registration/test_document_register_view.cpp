// The registration desk's View button shows the registration form of the candidate in
// its id boxes.
#include "support/DocumentFixture.h"
#include "fixtures/RegisterDeskFixture.h"
#include "platform/document/RecordingOffice.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace RegisterDeskFixture;

// Desk opens the registration window. find enters an application number, and cmd[2] is the View
// button.
class TestDocumentRegisterView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initRun(); }
    // resetData runs before each test, so candidates added by one test do not reach the next.
    void init() { resetData(); }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    void viewShowsTheFormOfARegisteredCandidate()
    {
        Candidate c;
        c.fregister = "T";
        addCandidate(c);
        addRegistration(c);
        Desk d;
        d.find(c.appNo);
        auto office = DocumentFixture::installOffice();
        d.w->cmd[2]->click();
        QVERIFY2(d.msgs->boxes.isEmpty(), qPrintable(d.msgs->texts().join('|')));
        QCOMPARE(office->opened.size(), 1);
        // The form is saved as REG-<app no>-<exam reg no>.odt and opened once, without printing.
        QVERIFY(office->opened[0].endsWith("/REG-" + c.appNo + "-" + c.examRegNo + ".odt"));
        QVERIFY(office->printJobs.isEmpty());
        QCOMPARE(d.w->text[0]->text(), c.appNo);   // the window is not changed
    }

    void viewOfAnUnregisteredCandidateIsNotFound()
    {
        Candidate c;
        addCandidate(c);
        Desk d;
        d.find(c.appNo);
        auto office = DocumentFixture::installOffice();
        d.w->cmd[2]->click();
        QCOMPARE(d.msgs->texts(), QStringList{"Candidate details not found"});
        QVERIFY(office->opened.isEmpty());
        // Not found puts focus back in the first id box and keeps what was typed there.
        QCOMPARE(d.focused(), static_cast<QWidget *>(d.w->text[0]));
        QCOMPARE(d.w->text[0]->text(), c.appNo);
    }
};

QTEST_MAIN(TestDocumentRegisterView)
#include "test_document_register_view.moc"
