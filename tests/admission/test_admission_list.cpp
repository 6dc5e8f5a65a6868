// The admission order list: who is pending and who is issued, the range and the filter
// at each activation, and the row button that prints the letter and, on Yes, the
// verification acknowledgement.
#include "AdmissionFixture.h"
#include "admission/AdmissionText.h"
#include "admission/FrmAdmList.h"
#include "common/RunValues.h"
#include "platform/document/RecordingOffice.h"
#include "platform/grid/SpreadGrid.h"
#include "support/DocumentFixture.h"
#include "support/GridCells.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AdmissionFixture;

namespace {

// Builds a fixture candidate that differs from the default only in application number, exam
// registration number and rank; every other field keeps the Candidate default until a test
// overrides it.
Candidate candidate(const QString &app, const QString &id, int rank)
{
    Candidate c;
    c.appNo = app;
    c.examRegNo = id;
    c.rank = rank;
    return c;
}

} // namespace

// Each test starts from the state that init sets up: reset candidates, no document folder, a fresh
// message recorder and a fresh printing office. Boxes and print jobs seen in one test therefore
// never carry over into the next.
class TestAdmissionList : public QObject {
    Q_OBJECT

    std::unique_ptr<DocumentFixture::Folders> m_folders;
    // Replaced in init. Tests read its recorded boxes and texts, and queue replies with
    // answerNext, which the following message boxes take in order.
    std::shared_ptr<MessageRecorder> m_rec;
    // Records each print job with its copy count. Its whilePrinting hook runs while a job prints,
    // which lets a test press a button in the middle of printing.
    std::shared_ptr<PrintingOffice> m_office;

    // Reads the grid's application-number column from top to bottom, so a comparison checks both
    // which rows are shown and their order.
    static QStringList appNos(const FrmAdmList &list) { return GridCells::column(list.spread, FrmAdmList::ColAppNo); }

    // Rank 3 at another centre and counselling type and rank 7 are pending, rank 5 is
    // issued; the others are not fee-paid candidates of this course with a live row.
    void addRoad()
    {
        // Rank 3 at MYSURU with type R0 is still listed as pending, so the list filters by neither
        // centre nor counselling type.
        Candidate other = candidate("124", "4568", 3);
        other.centre = "MYSURU";
        other.counsellingType = "R0";
        addCandidate(other);
        addCandidate(candidate("123", "4567", 7));
        Candidate issued = candidate("125", "4569", 5);
        // Filling the order date, user and terminal marks the letter as issued, so this candidate
        // shows only under the second filter entry.
        issued.fadmorddate = "2025-06-08 12:00:00";
        issued.fadmorduser = "CLERK9";
        issued.fadmordterm = "009";
        addCandidate(issued);
        Candidate unpaid = candidate("126", "4570", 2);
        // With no receipt number or date the candidate is not fee-paid and is left out, even
        // though rank 2 falls inside the range.
        unpaid.frecno = unpaid.frecdate = QVariant();
        addCandidate(unpaid);
        Candidate closed = candidate("127", "4571", 1);
        // A cancel date closes the row, so rank 1 never appears.
        closed.fcanceldate = "2025-06-08 09:00:00";
        addCandidate(closed);
        Candidate otherCourse = candidate("128", "4572", 4);
        // A candidate of another course is left out, even though rank 4 falls inside every range
        // used here.
        otherCourse.course = "MTECH";
        addCandidate(otherCourse);
    }

private slots:
    void initTestCase()
    {
        m_folders = std::make_unique<DocumentFixture::Folders>();
        openFreshDatabase(m_folders->photoBase());
    }

    void init()
    {
        resetCandidates();
        m_folders->removeDocumentFolder();
        m_rec = MessageRecorder::install();
        m_office = installPrintingOffice();
    }
    void cleanupTestCase() { wp::Office::install(nullptr); }

    // With the default range 00000 to 99999 and "Pending", only 124 (rank 3) and 123 (rank 7) are
    // listed, in ascending rank. 125 is issued, and 126, 127 and 128 fail the paid, live or course
    // test. Focus ends on cmd0.
    void firstOpeningListsThePending()
    {
        addRoad();
        auto list = openList();
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(list->windowTitle(), QString("Admission List . . ."));
        QCOMPARE(list->text[0]->text(), QString("00000"));
        QCOMPARE(list->text[1]->text(), QString("99999"));
        QCOMPARE(list->CMB0->currentText(), QString("Pending"));
        QCOMPARE(appNos(*list), QStringList({"124", "123"}));
        QCOMPARE(GridCells::column(list->spread, FrmAdmList::ColExamRegNo), QStringList({"4568", "4567"}));
        QStringList headers;
        for (int c = 1; c <= 7; ++c)
            headers << list->spread->columnHeader(c);
        QCOMPARE(headers, QStringList({"DAVRO Id.", "App. no.", "Student Name", "Mother Name", "Father Name",
                                       "Rank", "Select"}));
        QCOMPARE(QApplication::focusWidget(), list->cmd0);
    }

    void issuedFilterAndReactivation()
    {
        addRoad();
        // The scheduled range comes from the control row and is shown padded to five digits: 2
        // becomes "00002" and 900 becomes "00900".
        Db().execute("update control set ffromrank = 2, ftorank = 900");
        auto list = openList();
        QCOMPARE(list->text[0]->text(), QString("00002"));
        QCOMPARE(list->text[1]->text(), QString("00900"));
        // Index 1 of CMB0 is the issued filter; the click relists, and only 125 (rank 5) is shown.
        list->CMB0->setCurrentIndex(1);
        list->cmd0->click();
        QCOMPARE(appNos(*list), QStringList({"125"}));

        // Each activation puts back the scheduled range and "Pending".
        list->text[0]->setText("6");
        // Activating twice checks that the combo still holds exactly two entries and that the
        // typed "6" gives way to the scheduled "00002".
        list->activated();
        list->activated();
        QCOMPARE(list->CMB0->count(), 2);
        QCOMPARE(list->CMB0->currentText(), QString("Pending"));
        QCOMPARE(list->text[0]->text(), QString("00002"));
        QCOMPARE(appNos(*list), QStringList({"124", "123"}));
    }

    void typedRange()
    {
        addRoad();
        auto list = openList();
        // A range of 4 to 7 is padded to 00004 and 00007. It keeps rank 7 (123) and drops rank 3
        // (124); rank 5 (125) is issued and so not pending.
        list->text[0]->setText("4");
        list->text[1]->setText("7");
        list->cmd0->click();
        QCOMPARE(list->text[0]->text(), QString("00004"));
        QCOMPARE(list->text[1]->text(), QString("00007"));
        QCOMPARE(appNos(*list), QStringList({"123"}));

        // Leaving the to-rank box forward lists again; backwards it does not.
        list->text[1]->setText("3");
        list->text[1]->setFocus();
        QTest::keyClick(list->text[1], Qt::Key_Backtab);
        QCOMPARE(appNos(*list), QStringList({"123"}));
        list->text[1]->setFocus();
        QTest::keyClick(list->text[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list->CMB0);
        QVERIFY(m_rec->saw("No candidates found for the given range"));
    }

    void emptyRangeResetsTheWindow()
    {
        addRoad();
        auto list = openList();
        // Ranks 300 to 400 match nobody under the issued filter. After the caution the window
        // returns to its default range and "Pending", and the grid keeps one empty row.
        list->text[0]->setText("300");
        list->text[1]->setText("400");
        list->CMB0->setCurrentIndex(1);
        list->cmd0->click();
        QCOMPARE(m_rec->texts(), QStringList{"No candidates found for the given range"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(list->text[0]->text(), QString("00000"));
        QCOMPARE(list->text[1]->text(), QString("99999"));
        QCOMPARE(list->CMB0->currentText(), QString("Pending"));
        QCOMPARE(list->spread->maxRows(), 1);
        QCOMPARE(appNos(*list), QStringList({""}));

        // The empty row's button: no letter; the question is asked all the same.
        m_rec->clear();
        // Replies are consumed in order: Ok for the "Fee details not found" caution, then No for
        // the verification question.
        m_rec->answerNext(Msg::Answer::Ok);
        m_rec->answerNext(Msg::Answer::No);
        GridCells::click(list->spread, FrmAdmList::SelectCol, 1);
        // On the empty row both ids are empty, so the key is just the comma joining the exam
        // registration number and the application number.
        QCOMPARE(list->AdmissionRowKey(), QString(","));
        QCOMPARE(m_rec->texts(), QStringList({"Fee details not found", "Do you want to print Verification Sheet?"}));
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(QApplication::focusWidget(), list->text[0]);
        QVERIFY(m_office->printJobs.isEmpty());
    }

    void rowButtonPrintsLetterThenAcknowledgementOnYes_data()
    {
        // The yes column is the reply given to the verification question.
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void rowButtonPrintsLetterThenAcknowledgementOnYes()
    {
        QFETCH(bool, yes);
        addRoad();
        auto list = openList();
        m_rec->clear();
        m_rec->answerNext(yes ? Msg::Answer::Yes : Msg::Answer::No);
        // Row 2 holds 123 (rank 7, exam registration number 4567); the key puts the exam
        // registration number first.
        GridCells::click(list->spread, FrmAdmList::SelectCol, 2);
        QCOMPARE(list->AdmissionRowKey(), QString("4567,123"));
        QCOMPARE(m_rec->texts(), QStringList{"Do you want to print Verification Sheet?"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Question);
        QCOMPARE(m_rec->boxes[0].buttons, Msg::Buttons::YesNo);
        // A valid date shows that the letter's issue was stamped on the candidate's row.
        QVERIFY(stampOf("123").date.isValid());
        const QString documents = m_folders->programDir() + "/Document/";
        // The letter is saved as ORD-app-examreg and the acknowledgement as VER-examreg-app. The
        // letter prints one copy and the acknowledgement two.
        QVERIFY(QFileInfo::exists(documents + "ORD-123-4567.odt"));
        QCOMPARE(QFileInfo::exists(documents + "VER-4567-123.odt"), yes);
        QCOMPARE(m_office->printJobs.size(), yes ? 2 : 1);
        QCOMPARE(m_office->printJobs[0].copies, 1);
        if (yes)
            QCOMPARE(m_office->printJobs[1].copies, 2);
        // The list is not rebuilt: the issued candidate is still shown.
        QCOMPARE(appNos(*list), QStringList({"124", "123"}));
    }

    // A press while a row's letter is still printing starts nothing.
    void secondPressWhileProducing()
    {
        addRoad();
        auto list = openList();
        m_rec->clear();
        m_rec->answerNext(Msg::Answer::No);
        int presses = 0;
        // The counter lets the nested click on row 1 (124) happen only on the first print
        // callback, while row 2's letter is still printing.
        m_office->whilePrinting = [&] {
            if (presses++ == 0)
                GridCells::click(list->spread, FrmAdmList::SelectCol, 1);
        };
        GridCells::click(list->spread, FrmAdmList::SelectCol, 2);
        // Only row 2's job and question are seen, its key remains, and 124 (type R0) gets no
        // stamp. The nested press did nothing.
        QCOMPARE(m_office->printJobs.size(), 1);
        QCOMPARE(m_rec->texts(), QStringList{"Do you want to print Verification Sheet?"});
        QCOMPARE(list->AdmissionRowKey(), QString("4567,123"));
        QVERIFY(!stampOf("124", "R0").date.isValid());
    }
};

QTEST_MAIN(TestAdmissionList)
#include "test_admission_list.moc"
