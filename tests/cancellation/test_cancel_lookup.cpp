// The cancellation desk's lookup: holder and non-holder seat lines, the candidates it
// refuses or does not find, and what a failed lookup leaves for Update.
#include "CancelFixture.h"
#include "cancellation/CancelText.h"
#include "cancellation/FrmCancel.h"
#include "common/RunValues.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace CancelFixture;

namespace {

// Returns the text of each label in lblfinal, in order, so a test can compare every seat line in
// one comparison. The tests here expect five lines, from program to shift.
QStringList seatLines(const FrmCancel &desk)
{
    QStringList lines;
    for (QLabel *l : desk.lblfinal)
        lines << l->text();
    return lines;
}

// Builds a second candidate, 10002 / 20002, named VIJAY K. Tests look him up first, so the display
// already holds a known name when the candidate under test is looked up. That shows whether a
// failed lookup left the earlier candidate on screen or cleared it.
Candidate other()
{
    Candidate c;
    c.appNo = "10002";
    c.examRegNo = "20002";
    c.rank = 12;
    c.name = "VIJAY K";
    c.category = "GM";
    return c;
}

} // namespace

class TestCancelLookup : public QObject {
    Q_OBJECT

    QTemporaryDir m_photos;
    // init() replaces this recorder before each test function. Recorded boxes and queued answers
    // therefore never carry over from one test to the next.
    std::shared_ptr<MessageRecorder> m_rec;

private slots:
    // The database opens once for the whole class, with the temporary directory as the root for
    // photo paths. init() then resets the data and installs a fresh message recorder before every
    // test.
    void initTestCase() { openFreshDatabase(m_photos.path()); }
    void init()
    {
        resetData();
        m_rec = MessageRecorder::install();
    }

    // A seat holder with a stored photo. The lookup must fill every detail box, the birth date,
    // the picture and all five seat lines without raising any message box.
    void holderShowsHisSeat()
    {
        Candidate c;
        c.allot();
        c.photoPath = "Photos/10001.jpg";
        addCandidate(c);
        // The image is written at the same relative path the candidate row stores, beneath the
        // temporary root: a 30 by 40 red JPEG. The save is checked, so a missing JPEG writer fails
        // here and not later at hasPicture().
        QDir(m_photos.path()).mkpath("Photos");
        QImage img(30, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(m_photos.filePath("Photos/10001.jpg"), "JPG"));

        auto desk = openDesk();
        desk->text5->setPlainText("typed before");
        lookUp(*desk, "10001");
        // If a box did appear, the failure prints the recorded texts joined by '|', showing which
        // message it was.
        QVERIFY2(m_rec->boxes.isEmpty(), qPrintable(m_rec->texts().join('|')));
        QCOMPARE(desk->text[1]->text(), QString("20001"));
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QCOMPARE(desk->text[3]->text(), QString("LATHA"));
        QCOMPARE(desk->text[4]->text(), QString("RAMESH RAO"));
        QCOMPARE(desk->mskdt0->text(), QString("15/03/2006"));
        QCOMPARE(desk->text[7]->text(), QString("2A"));
        QCOMPARE(desk->text[8]->text(), QString("11"));
        QCOMPARE(desk->text[11]->text(), QString("BTECH"));
        QVERIFY(desk->imgstph->hasPicture());
        QCOMPARE(seatLines(*desk), QStringList({"Program : CSE", "College : C001 - RV COLLEGE, BENGALURU",
                                                "Category : GM", "Reservation : General", "Shift : 1st Shift"}));
        // found() is what Update later acts on. For a holder, its seat reports holdsSeat() and
        // keeps the shift code exactly as the fifth seat line shows it.
        QVERIFY(desk->found());
        QVERIFY(desk->found()->seat.holdsSeat());
        QCOMPARE(desk->found()->seat.codes[ShownSeat::Shift], QString("1st Shift"));
        // The lookup keeps a reason typed before it and moves on to it.
        QCOMPARE(desk->text5->toPlainText(), QString("typed before"));
        QCOMPARE(QApplication::focusWidget(), desk->text5);
    }

    void nonHolderShowsNoSeat()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        // Only the second key is given. After the lookup, the candidate's application number
        // appears in the first box.
        lookUp(*desk, "", "20001");   // only the DAVRO Id.: the application number is filled in
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text[0]->text(), QString("10001"));
        QVERIFY(!desk->imgstph->hasPicture());
        // A non-holder's program line still shows his course, BTECH. The other four lines read
        // "Seat not allotted", yet found() is set, so Update has a candidate to act on.
        QCOMPARE(seatLines(*desk),
                 QStringList({"Program : BTECH", "College : Seat not allotted", "Category : Seat not allotted",
                              "Reservation : Seat not allotted", "Shift : Seat not allotted"}));
        QVERIFY(!desk->found()->seat.holdsSeat());
    }

    // Each of the codes G, R, K and H maps to a reservation name. Any other code, including
    // lower-case "h", leaves nothing after "Reservation : ", so the match is case-sensitive.
    void reservationNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("G") << "G" << "Reservation : General";
        QTest::newRow("R") << "R" << "Reservation : Rural";
        QTest::newRow("K") << "K" << "Reservation : Kannada";
        QTest::newRow("H") << "H" << "Reservation : HydKar";
        QTest::newRow("other") << "X" << "Reservation : ";
        QTest::newRow("lower case") << "h" << "Reservation : ";
    }
    void reservationNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, line);
        Candidate c;
        // allot() returns the candidate itself, so the reservation code it set can be overwritten
        // before the row is stored.
        c.allot().freserve = code;
        addCandidate(c);
        auto desk = openDesk();
        lookUp(*desk, "10001");
        QCOMPARE(desk->lblfinal[ShownSeat::Reservation]->text(), line);
    }

    // Candidates the lookup must refuse. In the first seven rows the message is NotFound and the
    // previously shown candidate stays on screen. In the last three the candidate is identified
    // but refused with a message of its own, and the display is emptied.
    void refusedAndUnknownCandidates_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cleared");
        const QString invalid = CancelText::NotFound;
        QTest::newRow("other centre") << "centre" << invalid << false;
        QTest::newRow("other counselling type") << "type" << invalid << false;
        QTest::newRow("other course") << "course" << invalid << false;
        QTest::newRow("registration closed") << "closed" << invalid << false;
        QTest::newRow("category unknown") << "category" << invalid << false;
        QTest::newRow("no rank") << "rank" << invalid << false;
        // This row types a quoted always-true condition as the application number. The lookup must
        // treat it as plain text, match nobody and answer NotFound.
        QTest::newRow("typed text is no key") << "injection" << invalid << false;
        QTest::newRow("suspended") << "suspended" << CancelText::Suspended << true;
        QTest::newRow("not registered") << "no regdate" << CancelText::NotRegistered << true;
        QTest::newRow("not verified") << "no verifydate" << CancelText::NotVerified << true;
    }
    void refusedAndUnknownCandidates()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, cleared);
        // Candidate 10002 is stored first and looked up first, so VIJAY K is on screen before the
        // refused lookup runs.
        addCandidate(other());
        Candidate c;
        c.allot();
        if (change == "centre") c.centre = "KALABURAGI";
        if (change == "type") c.counsellingType = "R0";
        if (change == "course") c.course = "MTECH";
        // Setting a cancel date on his row closes the registration, so this candidate must no
        // longer be found.
        if (change == "closed") c.fcanceldate = "2025-06-07 11:00:00";
        if (change == "category") c.category = "XX";
        if (change == "rank") c.rank = QVariant();
        if (change == "suspended") c.fsuspend = "T";
        if (change == "no regdate") c.fregdate = QVariant();
        if (change == "no verifydate") c.fverifydate = QVariant();
        addCandidate(c);

        auto desk = openDesk();
        lookUp(*desk, "10002");   // another candidate shown first
        QVERIFY(desk->found());
        // The recorder is emptied here, so texts() holds only what the refused lookup raised.
        m_rec->clear();
        lookUp(*desk, change == "injection" ? "' or '1'='1" : "10001");
        // Exactly one message with the row's text, raised as a warning. The focus then returns to
        // the application-number box.
        QCOMPARE(m_rec->texts(), QStringList{message});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        // Nothing is left for Update either way.
        QVERIFY(!desk->found());
        // Suspended, unregistered and unverified candidates empty the boxes and seat lines. The
        // other refusals leave the earlier candidate's name in place.
        if (cleared) {
            QCOMPARE(desk->text[0]->text(), QString());
            QCOMPARE(desk->text[2]->text(), QString());
            QCOMPARE(desk->lblfinal[ShownSeat::College]->text(), QString());
        } else {
            QCOMPARE(desk->text[2]->text(), QString("VIJAY K"));
        }
    }

    // His college C404 has no college row. The lookup succeeds silently but shows no seat lines,
    // and found() still carries his own college code.
    void collegeWithoutRowShowsNoEarlierSeat()
    {
        Candidate holder = other();
        holder.allot();
        addCandidate(holder);
        Candidate c;
        c.allot().fallotcoll = "C404";
        c.fcollcode = "C404";
        addCandidate(c);
        auto desk = openDesk();
        // Looking up holder 10002 first fills all five lines. Five empty lines afterwards
        // therefore prove they were cleared rather than left untouched.
        lookUp(*desk, "10002");
        lookUp(*desk, "10001");
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        // Not the previous candidate's seat: his own codes are kept, nothing is shown.
        QCOMPARE(seatLines(*desk), QStringList(5, QString()));
        QCOMPARE(desk->found()->seat.codes[ShownSeat::College], QString("C404"));
    }

    // With both boxes empty, leaving the first box does nothing. Leaving the DAVRO Id. box gives
    // an information box and puts the focus back on the first box.
    void emptyKeys()
    {
        auto desk = openDesk();
        leaveBox(*desk, 0);   // leaving the application-number box: nothing
        QVERIFY(m_rec->boxes.isEmpty());
        leaveBox(*desk, 1);
        QCOMPARE(m_rec->texts(), QStringList{CancelText::EnterKeysToLookUp});
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Information);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
    }

    // Any edit to a key after a successful lookup drops found(). Update then cannot act on a
    // candidate whose keys no longer match the boxes.
    void editingAKeyForgetsTheCandidate()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        lookUp(*desk, "10001");
        QVERIFY(desk->found());
        desk->text[1]->setFocus();
        QTest::keyClick(desk->text[1], Qt::Key_Backspace);
        // A single backspace in the DAVRO Id. box is enough to forget him.
        QVERIFY(!desk->found());
    }

    // Keyboard paths through the desk: Return to look up and move on, Enter to press Update, Up
    // arrow, typing in the first box, Tab order and Escape.
    void keys()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        QTest::keyClicks(desk->text[0], "10001");
        // Return in the first box moves to the DAVRO Id. box and runs the lookup. The focus ends
        // on the reason box, as with lookUp().
        QTest::keyClick(desk->text[0], Qt::Key_Return);   // on to the DAVRO Id. box: the lookup runs
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text[1]->text(), QString("20001"));
        QCOMPARE(QApplication::focusWidget(), desk->text5);
        // Return in the reason box moves the focus to Update without pressing it and adds no line
        // break to the reason.
        QTest::keyClick(desk->text5, Qt::Key_Return);      // to Update, without pressing it
        QCOMPARE(QApplication::focusWidget(), desk->cmd[0]);
        QVERIFY(m_rec->boxes.isEmpty());
        QCOMPARE(desk->text5->toPlainText(), QString());
        // Enter on the focused Update presses it, as a click does; No writes nothing.
        m_rec->answerNext(Msg::Answer::No);
        QTest::keyClick(desk->cmd[0], Qt::Key_Return);
        // The default candidate holds no seat, so Update asks ConfirmSurrender. Answering No
        // clears the boxes and closes no seatallot row.
        QCOMPARE(m_rec->texts(), QStringList{CancelText::ConfirmSurrender});
        QCOMPARE(desk->text[0]->text(), QString());
        QCOMPARE(count("select count(*) from seatallot where fcanceldate is not null"), 0);
        m_rec->clear();
        lookUp(*desk, "10001");
        desk->text5->setFocus();
        // Up arrow steps the focus back one box at a time: from the reason to the DAVRO Id. box,
        // then to the application number.
        QTest::keyClick(desk->text5, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->text[1]);
        QTest::keyClick(desk->text[1], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        // Typing in the application-number box empties the DAVRO Id. box; case is kept.
        QTest::keyClicks(desk->text[0], "a");
        // Typing "a" after 10001 empties the DAVRO Id. box and keeps the letter lower case.
        QCOMPARE(desk->text[1]->text(), QString());
        QVERIFY(desk->text[0]->text().endsWith('a'));
        // The boxes first, then the buttons, then the reason.
        desk->cmd[1]->click();   // Cancel: emptied, the focus back on the first box
        // Cancel empties the boxes and refocuses the first box. The Tab checks then run Update,
        // Cancel, and then the reason box.
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QCOMPARE(desk->text[0]->text(), QString());
        desk->cmd[0]->setFocus();
        QTest::keyClick(desk->cmd[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), desk->cmd[1]);
        QTest::keyClick(desk->cmd[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), desk->text5);
        // Escape in the reason box hides the desk.
        QTest::keyClick(desk->text5, Qt::Key_Escape);
        QVERIFY(!desk->isVisible());
    }

    // activated() only refocuses the first box. The shown details and found() are kept, so Update
    // can still act.
    void activationOnlyMovesTheFocus()
    {
        addCandidate(Candidate());
        auto desk = openDesk();
        lookUp(*desk, "10001");
        desk->activated();
        QCOMPARE(QApplication::focusWidget(), desk->text[0]);
        QCOMPARE(desk->text[2]->text(), QString("ASHA RAO"));
        QVERIFY(desk->found());
    }
};

QTEST_MAIN(TestCancelLookup)
#include "test_cancel_lookup.moc"
