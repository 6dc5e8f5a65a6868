// The live panel: last allotment and next candidate with their photos, the
// surrendered-seat notice once per new allotment, the ranks list redrawn when the
// head of the queue changes, and a failing refresh reported once.
#include "BoardFixture.h"
#include "boards/FrmDisplay1.h"
#include "boards/FrmDisplay4.h"
#include "boards/FrmDisplay5.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/grid/ImageBox.h"
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace BoardFixture;

namespace {

QStringList lines(SeatBoardWindow &b, std::initializer_list<int> which)
{
    QStringList out;
    for (int i : which)
        out << b.c.txtallot[i]->text();
    return out;
}

void writeJpeg(const QString &file)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QVERIFY(img.save(file, "JPG"));
}

void writeJunk(const QString &file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
}

} // namespace

class TestBoardLivePanel : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;
    QTemporaryDir m_dir;
    QStringList m_waits;   // what the board showed during each held second

    void recordWaits(SeatBoardWindow &b)
    {
        m_waits.clear();
        Pause::install([this, &b](int) {
            m_waits << (b.c.notice && b.c.notice->isVisibleTo(&b) ? "notice: " + b.c.lbrelease->text().simplified()
                                                                    : QStringLiteral("ranks"));
        });
    }

private slots:
    void initTestCase()
    {
        QDir(m_dir.path()).mkpath("Exe/photos");
        QDir(m_dir.path()).mkpath("Photos");
        qputenv("ZORVE_PROGRAM_DIR", (m_dir.path() + "/Exe").toUtf8());
        writeJpeg(m_dir.path() + "/Exe/photos/D2.jpg");
        writeJunk(m_dir.path() + "/Exe/photos/D5.jpg");
        writeJpeg(m_dir.path() + "/Photos/D5.jpg");
    }

    void init()
    {
        m_rec = openFreshDatabase();
        Run().PhotoBaseFolder = m_dir.path();
        setControl("m", 1);
        addProgram("BTCSE", "COMPUTER SCIENCE");
        addCollege("E001", "GOVT COLLEGE", "BENGALURU");
        addCollege("E009", "RIVER COLLEGE", "MYSURU");
    }

    // Display-1: the newest allotment on the right (with the seat he gave back shown
    // for four seconds, once), the head of the queue on the left with his status.
    void display1LastAndNext()
    {
        addCandidate(allotted(1, "00001"));
        Candidate two = allotted(2, "00002");
        two.centre = "KALABURAGI";
        addCandidate(two);
        Candidate earlier = two;   // his paid seat of the first round, released
        earlier.counsellingType = "R0";
        earlier.fcollcode = "E009";
        earlier.fseatcat = "SS";
        earlier.fallotno = "00001";
        earlier.fcanceldate = "2025-06-05 11:00:00";
        addRegistration(earlier);
        Candidate five = candidate(5);
        five.centre = "ZORURURUR";
        five.mother = QVariant();
        addCandidate(five);
        Candidate six = candidate(6);
        six.fverifydate = "2025-06-05 10:00:00";
        addCandidate(six);
        Candidate held = candidate(4);
        held.fhold = "T";
        addCandidate(held);
        Candidate suspended = candidate(3);
        suspended.fsuspend = "T";
        addCandidate(suspended);

        FrmDisplay4 board;
        recordWaits(board);
        board.Timer2_Timer();
        QCOMPARE(lines(board, {0, 1, 2}),
                 QStringList({"Rank : 2     DAVRO Id. : D2     Name : ASHA LATHA RAMESH     Cat. : GM / G / 1st Shift",
                              "College : GOVT COLLEGE, BENGALURU", "Seat Allotted at Kalaburagi"}));
        QCOMPARE(lines(board, {4, 5, 6}),
                 QStringList({"Next Selection is at Zorururur", "Rank : 5     DAVRO Id. : D5     App. No. : A5",
                              "Name : ASHA RAMESH     Category : GM     Verification Pending"}));
        QVERIFY(board.c.imgstph->hasPicture());
        QVERIFY(!board.c.imgstphnext->hasPicture());   // not a picture: skipped
        QCOMPARE(m_waits, QStringList({"notice: College : E009 - RIVER COLLEGE, MYSURU Category : SS",
                                       "notice: College : E009 - RIVER COLLEGE, MYSURU Category : SS",
                                       "notice: College : E009 - RIVER COLLEGE, MYSURU Category : SS",
                                       "notice: College : E009 - RIVER COLLEGE, MYSURU Category : SS", "ranks",
                                       "ranks"}));
        QVERIFY(!board.c.notice->isVisibleTo(&board));
        QCOMPARE(board.c.MSF1->rows(), 3);
        QCOMPARE(board.c.MSF1->textMatrix(0, 0), QString("Allotment Ranks"));
        QCOMPARE(board.c.MSF1->textMatrix(1, 0), QString("0005 - Zorururur "));
        QCOMPARE(board.c.MSF1->cellBackColor(1, 0), QColor(255, 255, 192));
        QCOMPARE(board.c.MSF1->textMatrix(2, 0), QString("0006 - Bengaluru "));
        QCOMPARE(board.c.MSF1->cellBackColor(2, 0), QColor(192, 255, 192));

        // Nothing new: no notice, no redraw, no pause.
        m_waits.clear();
        board.Timer2_Timer();
        QVERIFY(m_waits.isEmpty());

        // The head is put on hold: the next one shows and the list is redrawn.
        Db().execute("update student set fhold = 'T' where fexamregno = 'D5'");
        board.Timer2_Timer();
        QCOMPARE(board.c.txtallot[6]->text(), QString("Name : ASHA LATHA RAMESH     Category : GM     Allotment Pending"));
        QCOMPARE(board.c.MSF1->rows(), 2);
        QCOMPARE(board.panel->lastNextId, QString("D6"));
        QCOMPARE(m_waits, QStringList({"ranks", "ranks"}));
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // No allotment yet: the right half stays empty; 20 waiting: the first 16.
    void noAllotmentAndLongQueue()
    {
        for (int n = 20; n >= 1; --n)
            addCandidate(candidate(n));
        FrmDisplay4 board;
        board.Timer2_Timer();
        QCOMPARE(lines(board, {0, 1, 2}), QStringList({"", "", ""}));
        QCOMPARE(board.c.txtallot[5]->text(), QString("Rank : 1     DAVRO Id. : D1     App. No. : A1"));
        QCOMPARE(board.c.MSF1->rows(), 17);
        QCOMPARE(board.c.MSF1->textMatrix(16, 0), QString("0016 - Bengaluru "));
    }

    // Display-2: shorter lines, photos under the photo base folder.
    void display2Lines()
    {
        Candidate five = candidate(5);
        five.photoPath = "Photos\\D5.jpg";
        addCandidate(five);
        FrmDisplay1 board;
        board.Timer2_Timer();
        QCOMPARE(lines(board, {5, 6}), QStringList({"Rank : 5     DAVRO Id. : D5",
                                                    "Name : ASHA LATHA RAMESH     Category : GM"}));
        QVERIFY(board.c.imgstphnext->hasPicture());
        QCOMPARE(board.c.MSF1->cellBackColor(1, 0), QColor(255, 255, 192));
    }

    // A refresh that fails tick after tick shows one error, and again only after a
    // refresh has succeeded in between.
    void failingRefreshShowsOneError()
    {
        addCandidate(candidate(5));
        FrmDisplay4 board;
        Db().execute("rename table seatallot to seatallot_gone");
        for (int i = 0; i < 5; ++i)
            board.Timer2_Timer();
        QCOMPARE(m_rec->boxes.size(), 1);
        QCOMPARE(m_rec->boxes[0].icon, Msg::Icon::Warning);
        Db().execute("rename table seatallot_gone to seatallot");
        board.Timer2_Timer();
        QCOMPARE(board.c.txtallot[5]->text(), QString("Rank : 5     DAVRO Id. : D5     App. No. : A5"));
        Db().execute("rename table seatallot to seatallot_gone");
        board.Timer2_Timer();
        board.Timer2_Timer();
        Db().execute("rename table seatallot_gone to seatallot");
        QCOMPARE(m_rec->boxes.size(), 2);
    }

    // College-wise: the candidate's own name and the program; an error closes the board.
    void collegewisePanel()
    {
        Candidate two = allotted(2, "00002");
        two.photoPath = "Photos/D5.jpg";
        addCandidate(two);
        FrmDisplay5 board;
        board.Timer2_Timer();
        QCOMPARE(lines(board, {0, 1}),
                 QStringList({"Rank : 2     DAVRO Id. : D2     Name : ASHA     Cat. : GM",
                              "College : GOVT COLLEGE, BENGALURU, Course : COMPUTER SCIENCE"}));
        QVERIFY(board.c.imgstph->hasPicture());
        QVERIFY(!board.clock.closed());
        Db().execute("rename table student to student_gone");
        board.Timer2_Timer();
        Db().execute("rename table student_gone to student");
        QCOMPARE(m_rec->boxes.size(), 1);
        QVERIFY(board.clock.closed());
    }
};

QTEST_MAIN(TestBoardLivePanel)
#include "test_board_live_panel.moc"
