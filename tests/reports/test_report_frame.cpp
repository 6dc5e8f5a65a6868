// The filter window the five reports share: controls and their first values, keys,
// the date check, and the course of a View (no rows, errors, the workbook shown).
#include "ReportFixture.h"
#include "common/RunValues.h"
#include "platform/grid/MaskedDateEdit.h"
#include "platform/workbook/RecordingSpreadsheet.h"
#include "reports/RepAllotList.h"
#include "reports/RepCandList.h"
#include "reports/RepPaymentList.h"
#include "reports/RepSeatCancel.h"
#include "reports/RepSeatMatrix.h"
#include "reports/ReportText.h"
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ReportFixture;

namespace {

// Builds the window whose object name is given; any unknown name gets the seat matrix. showReport
// makes it visible before the tests type into it.
std::unique_ptr<ListReport> make(const QString &kind)
{
    std::unique_ptr<ListReport> w;
    if (kind == "repallotlist")
        w = std::make_unique<RepAllotList>();
    else if (kind == "repcandlist")
        w = std::make_unique<RepCandList>();
    else if (kind == "repseatcancel")
        w = std::make_unique<RepSeatCancel>();
    else if (kind == "reppaymentlist")
        w = std::make_unique<RepPaymentList>();
    else
        w = std::make_unique<RepSeatMatrix>();
    showReport(w.get());
    return w;
}

// Controls are looked up by object names such as "text(0)" or "CMB(1)", the names that enterChain
// lists.
QWidget *control(ListReport &w, const QString &name) { return w.findChild<QWidget *>(name); }

// The order of Enter in each window.
QStringList enterChain(const QString &kind)
{
    // The seat matrix has no date boxes and no centre list, so its chain at the end is the
    // shortest.
    if (kind == "repallotlist")
        return {"text(0)", "text(1)", "text(2)", "mskdt(0)", "mskdt(1)", "text(3)", "text(4)", "CMB(0)", "CMB(1)", "cmd(0)"};
    if (kind == "repcandlist")
        return {"text(0)", "text(1)", "text(2)", "mskdt(0)", "mskdt(1)", "CMB(0)", "CMB(1)", "cmd(0)"};
    if (kind == "repseatcancel")
        return {"text(0)", "text(1)", "text(2)", "CMB(0)", "CMB(1)", "cmd(0)"};
    if (kind == "reppaymentlist")
        return {"text(0)", "text(1)", "text(2)", "mskdt(0)", "mskdt(1)", "text(3)", "text(4)", "CMB(0)", "cmd(0)"};
    return {"text(0)", "text(1)", "text(2)", "CMB(0)", "cmd(0)"};
}

const QStringList Kinds{"repallotlist", "repcandlist", "repseatcancel", "reppaymentlist", "repseatmatrix"};

} // namespace

class TestReportFrame : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;

    // Adds one data row per report window, named after its object name.
    void addKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &k : Kinds)
            QTest::newRow(qPrintable(k)) << k;
    }

private slots:
    void initTestCase() { openFreshDatabase(); }
    void init()
    {
        resetTables();
        Run().CounsellingDesc = TypeDesc;
        // A new recorder for each test, so message boxes from earlier tests are never counted.
        m_rec = MessageRecorder::install();
    }

    // texts and lengths cover only the text boxes a window has; any index beyond them must be
    // absent. lists gives the combo boxes in order, so the seat matrix's one list is its report
    // type and it has no centre list.
    void controlsAndFirstValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");       // text(0), text(1), ... at load
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::newRow("repallotlist")
            << "repallotlist" << "Seat Allotted List..."
            << QStringList{"Program", "Rank Range", "Date Range", "College Range", "Center", "Report Type"}
            << QStringList{"", "00000", "99999", "0000", "ZZZZ"} << QList<int>{5, 5, 5, 5, 5}
            << QList<QStringList>{ReportText::Centres,
                                  {"Allotment List", "Allotment List (Paid)", "Allotment List (Payment Pending)",
                                   "Allotment Pending List"}};
        QTest::newRow("repcandlist")
            << "repcandlist" << "Candidate List...."
            << QStringList{"Program", "Rank Range", "Date Range", "Center", "Report Type"}
            << QStringList{"", "00000", "99999"} << QList<int>{6, 5, 5}
            << QList<QStringList>{ReportText::Centres,
                                  {"All", "Registration List", "Registration Pending List", "Verification List",
                                   "Verification Pending List"}};
        QTest::newRow("repseatcancel")
            << "repseatcancel" << "Seat Cancelled / Surrendered list...."
            << QStringList{"Program", "Rank Range", "Center", "Report?"} << QStringList{"", "00000", "99999"}
            << QList<int>{6, 6, 6}
            << QList<QStringList>{ReportText::Centres, {"All", "Suspended List", "Cancelled List"}};
        QTest::newRow("reppaymentlist")
            << "reppaymentlist" << "Payment Details...."
            << QStringList{"Program", "Rank Range", "Date Range", "College Range", "Center"}
            << QStringList{"", "00000", "99999", "0000", "ZZZZ"} << QList<int>{5, 5, 5, 5, 5}
            << QList<QStringList>{ReportText::Centres};
        QTest::newRow("repseatmatrix")
            << "repseatmatrix" << "Seat Matrix...."
            << QStringList{"Program", "College Range", "Report Type"} << QStringList{"", "0000", "ZZZZ"}
            << QList<int>{6, 4, 4} << QList<QStringList>{{"Available Seats", "Alloted Seats", "Total Seats"}};
    }
    void controlsAndFirstValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, lengths);
        QFETCH(QList<QStringList>, lists);
        auto w = make(kind);
        QCOMPARE(w->objectName(), kind);
        QCOMPARE(w->windowTitle(), caption);
        QStringList shown;
        for (QLabel *l : w->lbreg)
            shown << l->text();
        QCOMPARE(shown, labels);
        // The window has five text box slots, and text[i] must exist exactly when i is within the
        // expected texts.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(bool(w->text[i]), i < texts.size());
            if (!w->text[i])
                continue;
            QCOMPARE(w->text[i]->text(), texts[i]);
            QCOMPARE(w->text[i]->maxLength(), lengths[i]);
        }
        // Both date boxes exist only in windows that show a "Date Range" label, and they start at
        // today's date.
        const bool dates = labels.contains("Date Range");
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        for (MaskedDateEdit *d : w->mskdt) {
            QCOMPARE(bool(d), dates);
            if (d) {
                QCOMPARE(d->text(), today);
                QCOMPARE(d->toolTip(), QString("Date in dd/mm/yyyy format"));
            }
        }
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(bool(w->CMB[i]), i < lists.size());
            if (!w->CMB[i])
                continue;
            QStringList entries;
            for (int e = 0; e < w->CMB[i]->count(); ++e)
                entries << w->CMB[i]->itemText(e);
            QCOMPARE(entries, lists[i]);
            QCOMPARE(w->CMB[i]->currentIndex(), 0);
            QVERIFY(!w->CMB[i]->isEditable());
        }
        // View shows "&View", which marks V as its shortcut key, and it carries the tag "print".
        // Focus starts in the program box.
        QCOMPARE(w->cmd0->text(), QString("&View"));
        QCOMPARE(w->cmd0->property("tag").toString(), QString("print"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->programBox));
    }

    void enterMovesOnUpMovesBack_data() { addKinds(); }
    void enterMovesOnUpMovesBack()
    {
        QFETCH(QString, kind);
        auto w = make(kind);
        const QStringList chain = enterChain(kind);
        // Enter moves from each control to the next one in the chain, and Up goes back to where
        // Enter came from. Up on View leaves focus on View.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QWidget *from = control(*w, chain[i]);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), chain[i + 1]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            const QString back = chain[i + 1] == "cmd(0)" ? chain[i + 1] : chain[i];
            QCOMPARE(QApplication::focusWidget()->objectName(), back);
        }
        w->programBox->setFocus();
        // Up in the first control has nowhere to go, so focus stays put. None of this moving
        // around shows a message box.
        QTest::keyClick(w->programBox, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->programBox));
        QVERIFY(m_rec->boxes.isEmpty());

        // Enter on View runs the report: nothing matches an empty Program box.
        w->cmd0->setFocus();
        // The program box is empty at load, so View finds no rows.
        QTest::keyClick(w->cmd0, Qt::Key_Return);
        QCOMPARE(m_rec->texts(), QStringList{"Details not found"});
    }

    void seatMatrixTabsFromViewToItsList()
    {
        auto w = make("repseatmatrix");
        // Tab from the second college box goes to View and then to the report type list, so that
        // list comes after View in the tab order.
        w->collegeBox[1]->setFocus();
        QTest::keyClick(w->collegeBox[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmd0));
        QTest::keyClick(w->cmd0, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->reportTypeBox));
    }

    void escClosesFromEveryControl_data() { addKinds(); }
    void escClosesFromEveryControl()
    {
        QFETCH(QString, kind);
        // A new window for each control, because Escape closes the window.
        for (const QString &name : enterChain(kind)) {
            auto w = make(kind);
            QWidget *c = control(*w, name);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), qPrintable(name));
        }
    }

    void typedTextTurnsIntoCapitals()
    {
        auto w = make("repallotlist");
        w->programBox->setFocus();
        // Typed letters come out as capitals in the program and college boxes alike.
        QTest::keyClicks(w->programBox, "btech");
        QCOMPARE(w->programBox->text(), QString("BTECH"));
        w->collegeBox[0]->clear();
        w->collegeBox[0]->setFocus();
        QTest::keyClicks(w->collegeBox[0], "e001x");
        QCOMPARE(w->collegeBox[0]->text(), QString("E001X"));
    }

    // Leaving the box forward checks its date: 31 February, the year 1900 and a part-typed date
    // are rejected. Up leaves without the check. 29 February 2028 is accepted because 2028 is a
    // leap year.
    void dateBoxLeftForwardMustHoldARealDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("complains");
        QTest::newRow("31 February, forward") << "31022026" << true << true;
        QTest::newRow("year 1900, forward") << "01011900" << true << true;
        QTest::newRow("half typed, forward") << "0506" << true << true;
        QTest::newRow("31 February, backward") << "31022026" << false << false;
        QTest::newRow("29 February 2028, forward") << "29022028" << true << false;
    }
    void dateBoxLeftForwardMustHoldARealDate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, forward);
        QFETCH(bool, complains);
        // In the payment list, the second date box is followed by the first college box and
        // preceded by the first date box.
        auto w = make("reppaymentlist");
        w->mskdt[1]->setFocus();
        w->mskdt[1]->setText("");
        w->mskdt[1]->setCursorPosition(0);
        QTest::keyClicks(w->mskdt[1], typed);
        if (forward)
            QTest::keyClick(w->mskdt[1], Qt::Key_Return);
        else
            QTest::keyClick(w->mskdt[1], Qt::Key_Up);
        if (complains) {
            // The complaint uses an Information icon with an empty title, and focus stays in the
            // date box.
            QCOMPARE(m_rec->texts(), QStringList{"Please enter valid date"});
            QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
            QCOMPARE(m_rec->boxes[0].title, QString());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->mskdt[1]));
        } else {
            QVERIFY(m_rec->boxes.isEmpty());
            QCOMPARE(QApplication::focusWidget(), forward ? static_cast<QWidget *>(w->collegeBox[0])
                                                          : static_cast<QWidget *>(w->mskdt[0]));
        }
    }

    // View checks the date boxes only when the report reads them: the allotment and payment lists,
    // and the candidate list's registration and verification types. Candidate "all" and
    // registration pending skip the check and go on to the query.
    void viewChecksTheDatesItReads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("checked");
        QTest::newRow("allotment list") << "repallotlist" << 0 << true;
        QTest::newRow("payment list") << "reppaymentlist" << 0 << true;
        QTest::newRow("registration list") << "repcandlist" << 1 << true;
        QTest::newRow("verification list") << "repcandlist" << 3 << true;
        QTest::newRow("candidate list, all") << "repcandlist" << 0 << false;
        QTest::newRow("registration pending") << "repcandlist" << 2 << false;
    }
    void viewChecksTheDatesItReads()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(bool, checked);
        auto w = make(kind);
        w->programBox->setText("BTECH");
        if (w->reportTypeBox)
            chooseType(*w, type);
        // setText writes the part-typed date without focus leaving the box, so only View can catch
        // it.
        w->mskdt[1]->setText("3102");   // left backwards: no check yet
        w->Gen_Report_Data();
        if (checked) {
            QCOMPARE(m_rec->texts(), QStringList{"Please enter valid date"});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->mskdt[1]));
        } else {
            QCOMPARE(m_rec->texts(), QStringList{"Details not found"});
        }
        // No workbook is opened in either case.
        QVERIFY(spreadsheet().opened.isEmpty());
    }

    void noRowsSaysDetailsNotFound_data() { addKinds(); }
    // Every window starts with an empty program box, so clicking View finds nothing.
    void noRowsSaysDetailsNotFound()
    {
        QFETCH(QString, kind);
        auto w = make(kind);
        w->cmd0->setFocus();
        QTest::mouseClick(w->cmd0, Qt::LeftButton);
        QCOMPARE(m_rec->texts(), QStringList{"Details not found"});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        // Unlike the date complaint, this box has the title "Caution". Focus returns to the
        // program box, and no busy cursor is left behind.
        QCOMPARE(m_rec->boxes[0].title, QString("Caution"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->programBox));
        QVERIFY(spreadsheet().opened.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void eachViewShowsANewWorkbook()
    {
        // One seat row is enough for the seat matrix to produce a sheet.
        addSeats("CSE", "E001", "GM", "G", "1st Shift", 10, 0, 10);
        auto w = make("repseatmatrix");
        w->programBox->setText("BTECH");
        w->Gen_Report_Data();
        // Each View writes its own file with the "repseatmatrix-" prefix, and both files stay on
        // disk. lastWorkbook returns the newer one.
        w->Gen_Report_Data();
        const QStringList &opened = spreadsheet().opened;
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0] != opened[1]);
        QVERIFY(QFileInfo::exists(opened[0]) && QFileInfo::exists(opened[1]));
        QVERIFY(QFileInfo(opened[1]).fileName().startsWith("repseatmatrix-"));
        QCOMPARE(w->lastWorkbook(), opened[1]);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void aWorkbookThatCannotBeOpenedSaysSo()
    {
        addSeats("CSE", "E001", "GM", "G", "1st Shift", 10, 0, 10);
        // Makes the recording spreadsheet refuse to open files. The workbook is still written, and
        // the warning built by ReportText::CannotOpen names both the failure and the file.
        spreadsheet().failure = "No spreadsheet program could be started to show the file.";
        auto w = make("repseatmatrix");
        w->programBox->setText("BTECH");
        w->Gen_Report_Data();
        QCOMPARE(m_rec->boxes.size(), 1);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        const QString file = w->lastWorkbook();
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(m_rec->lastText(), ReportText::CannotOpen(spreadsheet().failure, file));
        // The failure text is reset so the following tests can open workbooks again.
        spreadsheet().failure.clear();
    }

    void aDatabaseErrorGoesToTheReportBox()
    {
        // Hiding the college table makes the query fail. The table is renamed back before the
        // checks, because a failing QCOMPARE returns early and would otherwise leave it renamed.
        Db().execute("rename table college to college_away");
        auto w = make("repseatmatrix");
        w->programBox->setText("BTECH");
        w->Gen_Report_Data();
        Db().execute("rename table college_away to college");
        QCOMPARE(m_rec->boxes.size(), 1);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::None);
        // The message starts with the database error number and a comma. It uses no icon, and no
        // workbook is opened.
        QVERIFY2(m_rec->lastText().startsWith("1146, "), qPrintable(m_rec->lastText()));
        QVERIFY(spreadsheet().opened.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void typedFiltersAreValuesNotSql()
    {
        addSeats("CSE", "E001", "GM", "G", "1st Shift", 10, 0, 10);
        auto w = make("repseatmatrix");
        // Quote-laden input is compared as a program value like any other, so it matches no row.
        w->programBox->setText("' or '1'='1");
        w->Gen_Report_Data();
        QCOMPARE(m_rec->texts(), QStringList{"Details not found"});
    }

    void candidateListRankBoxesShowFiveDigits()
    {
        auto w = make("repcandlist");
        w->rankBox[0]->setFocus();
        w->rankBox[0]->clear();
        // The candidate list pads a rank to five digits when Tab leaves the box.
        QTest::keyClicks(w->rankBox[0], "150");
        QTest::keyClick(w->rankBox[0], Qt::Key_Tab);
        QCOMPARE(w->rankBox[0]->text(), QString("00150"));
        // Straight to View: the rank goes in as typed.
        w->rankBox[1]->setFocus();
        w->rankBox[1]->clear();
        QTest::keyClicks(w->rankBox[1], "900");
        w->cmd0->setFocus();
        // Moving focus to View with setFocus leaves the second rank box as typed, without padding.
        QCOMPARE(w->rankBox[1]->text(), QString("900"));
        // The other members leave the box as typed.
        auto other = make("repallotlist");
        other->rankBox[0]->setFocus();
        other->rankBox[0]->clear();
        QTest::keyClicks(other->rankBox[0], "150");
        QTest::keyClick(other->rankBox[0], Qt::Key_Tab);
        // The allotment list does not pad, so "150" stays as typed.
        QCOMPARE(other->rankBox[0]->text(), QString("150"));
    }
};

QTEST_MAIN(TestReportFrame)
#include "test_report_frame.moc"
