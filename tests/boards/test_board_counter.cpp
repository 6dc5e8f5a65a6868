// The counter board: counters by the last digit of the rank, the next five ranks of
// each at this centre, the green cell, the grid for given rows and columns, the
// redraw only when the head of the queue changes, errors shown once.
#include "BoardFixture.h"
#include "boards/CounterGrid.h"
#include "boards/FrmDisplay2.h"
#include "common/RunValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include <QLabel>
#include <QtTest>

using namespace BoardFixture;

namespace {

// Rows 2 to 6 of a column.
QStringList ranksOf(const FlexGrid *g, int col)
{
    QStringList out;
    for (int r = 2; r < 7; ++r)
        out << g->textMatrix(r, col);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

int greenColumn(const FlexGrid *g)
{
    int found = -1;
    for (int c = 0; c < g->cols(); ++c)
        for (int r = 1; r < g->rows(); ++r)
            if (g->cellBackColor(r, c) == QColor(0, 255, 0)) {
                if (found >= 0 || r != 2)
                    return -2;
                found = c;
            }
    return found;
}

void addWaiting(const QList<int> &ranks, const QString &centre = QStringLiteral("BENGALURU"))
{
    for (int n : ranks) {
        Candidate c = candidate(n);
        c.centre = centre;
        addCandidate(c);
    }
}

} // namespace

class TestBoardCounter : public QObject {
    Q_OBJECT
    std::shared_ptr<MessageRecorder> m_rec;

private slots:
    void init()
    {
        m_rec = openFreshDatabase();
        setControl("m", 5, "SITTING ARRANGEMENT", 5, 5);
    }

    void counterOfRank_data()
    {
        QTest::addColumn<long long>("rank");
        QTest::addColumn<int>("counter");
        QTest::newRow("1234") << 1234LL << 4;
        QTest::newRow("1240") << 1240LL << 5;
        QTest::newRow("7") << 7LL << 2;
        QTest::newRow("6") << 6LL << 1;
    }
    void counterOfRank()
    {
        QFETCH(long long, rank);
        QFETCH(int, counter);
        QCOMPARE(CounterGrid::CounterOf(rank), counter);
    }

    // The grid for the stored rows and columns: never too small for the five
    // counters, columns sharing the width by their own count.
    void gridForRowsAndColumns_data()
    {
        QTest::addColumn<int>("frow");
        QTest::addColumn<int>("fcol");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("width");
        QTest::newRow("installed 5 x 5") << 5 << 5 << 7 << 5 << 3390;
        QTest::newRow("missing settings") << 0 << 0 << 7 << 5 << 3390;
        QTest::newRow("seven rows, six counters") << 7 << 6 << 9 << 6 << 2825;
        QTest::newRow("more rows than counters") << 9 << 5 << 11 << 5 << 3390;
    }
    void gridForRowsAndColumns()
    {
        QFETCH(int, frow);
        QFETCH(int, fcol);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, width);
        FlexGrid grid;
        CounterGrid::Settings s{"H", frow, fcol};
        CounterGrid::Drawing d;
        d.ranks = {{"6", "11"}, {}, {"3"}, {}, {}};
        d.marked = 2;
        CounterGrid::Draw(&grid, s, d);
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.cols(), cols);
        for (int c = 0; c < cols; ++c) {
            QCOMPARE(grid.textMatrix(0, c), QStringLiteral("Counter %1").arg(c + 1));
            QVERIFY(qAbs(grid.colWidthTwips(c) - width) < 15);
        }
        QCOMPARE(grid.textMatrix(1, 0), QString("Rank ends with 1 & 6"));
        QCOMPARE(grid.textMatrix(1, 4), QString("Rank ends with 5 & 0"));
        QCOMPARE(ranksOf(&grid, 0), QStringList({"6", "11"}));
        QCOMPARE(greenColumn(&grid), 2);
    }

    // Ranks 3, 8, 13, 18, 23 and 28 at this centre: counter 3 shows the first five.
    // Whoever is held, suspended, unranked, unregistered, allotted, closed, of another
    // type or of another centre is not shown; an unverified candidate is.
    void whoIsShown()
    {
        addWaiting({3, 8, 13, 18, 23, 28});
        addWaiting({1}, "KALABURAGI");
        Candidate held = candidate(2);      held.fhold = "T";            addCandidate(held);
        Candidate susp = candidate(4);      susp.fsuspend = "T";         addCandidate(susp);
        Candidate unreg = candidate(5);     unreg.fregister = QVariant(); addCandidate(unreg);
        Candidate seat = candidate(6);      seat.fcollcode = "E001";     addCandidate(seat);
        Candidate closed = candidate(7);    closed.fcanceldate = "2025-06-05 12:00:00"; addCandidate(closed);
        Candidate other = candidate(9);     other.counsellingType = "R0"; addCandidate(other);
        Candidate unranked = candidate(10); unranked.rank = QVariant();   addCandidate(unranked);

        FrmDisplay2 board;
        QCOMPARE(board.lblheader->text(), QString("SITTING ARRANGEMENT"));
        board.Timer1_Timer();
        QCOMPARE(board.LastNextId, QString("D1"));   // the head is at the other centre
        QCOMPARE(ranksOf(board.MSF, 2), QStringList({"3", "8", "13", "18", "23"}));
        for (int c : {0, 1, 3, 4})
            QVERIFY(ranksOf(board.MSF, c).isEmpty());
        QCOMPARE(greenColumn(board.MSF), 2);
        QVERIFY(m_rec->boxes.isEmpty());
    }

    // The grid is redrawn only when the head changes.
    void redrawWhenTheHeadChanges()
    {
        addWaiting({12, 15});
        FrmDisplay2 board;
        QCOMPARE(board.MSF->rows(), 0);   // empty until the first check
        board.Timer1_Timer();
        QCOMPARE(greenColumn(board.MSF), 1);

        addWaiting({11});   // a better rank: the head changes
        board.Timer1_Timer();
        QCOMPARE(ranksOf(board.MSF, 0), QStringList({"11"}));
        QCOMPARE(greenColumn(board.MSF), 0);

        addWaiting({16});   // behind the head: waits for the next change
        board.Timer1_Timer();
        QCOMPARE(ranksOf(board.MSF, 0), QStringList({"11"}));

        // Only other centres wait: every counter empty, the first one's cell green.
        Db().execute("update seatallot set fregplace = 'KALABURAGI'");
        Db().execute("update student set fhold = 'T' where frank = 11");
        board.Timer1_Timer();
        for (int c = 0; c < 5; ++c)
            QVERIFY(ranksOf(board.MSF, c).isEmpty());
        QCOMPARE(greenColumn(board.MSF), 0);
    }

    // A failing check shows one error until a check succeeds again.
    void failingCheckShowsOneError()
    {
        addWaiting({12});
        FrmDisplay2 board;
        Db().execute("rename table student to student_gone");
        for (int i = 0; i < 4; ++i)
            board.Timer1_Timer();
        Db().execute("rename table student_gone to student");
        QCOMPARE(m_rec->boxes.size(), 1);
        board.Timer1_Timer();
        QCOMPARE(ranksOf(board.MSF, 1), QStringList({"12"}));
    }
};

QTEST_MAIN(TestBoardCounter)
#include "test_board_counter.moc"
