#pragma once
// A counselling day's merit queue at any size: the statements that fill student and
// seatallot with it, and the plain statements that say what its head and the boards'
// queue reads must answer. Shared by the queue tests and the benchmarks.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace QueueMix {

inline const QString Course = QStringLiteral("BTECH");
inline const QString CounsellingType = QStringLiteral("R1");
// Registration centres, by rank modulo 4; the first one is "this centre".
inline const QStringList Centres = {QStringLiteral("BENGALURU"), QStringLiteral("MYSURU"),
                                    QStringLiteral("NORTH CAMPUS"), QStringLiteral("ZORURURUR")};

// Candidates 1..candidates of the course, rank n. The best `registeredPercent` are
// registered (one in seven waiting ones not yet verified) at the four centres in an
// order unrelated to rank; the better half of them are served (at 100%: all but the
// last `waitingAtFull`, the held and the rank-less ones ahead). One in fifty registered
// is held, a few are suspended, a few registered without a rank, one in twenty also
// has a closed earlier registration row.
//
// A casual round (`earlierOnlyPercent` p): the best-ranked p% of the registered took
// part in an earlier counselling type only (R0): registered, one live R0 row, no row
// of this type; one in three of them (every third rank) holds a paid seat of that
// round (his student row names college E002, fees paid; his R0 row is allotted and
// receipted). This round's served candidates come after them, up to served().
//
// Right behind the last one served (rank S = served()): `heldAhead` registered,
// verified, held candidates with live rows of this type (with `earlierAmongHeld`
// each followed by one registered in the earlier counselling type only, one live R0
// row without a seat, so that both kinds of blocker alternate), then `ranklessAhead`
// registered candidates without a rank (none on the student row, none on his row),
// then the special candidates, numbered from B = specialsAfter(): B+1 held, B+2
// suspended, B+3 without a rank, B+4 keeps the seat of an earlier counselling type
// (his student row names its college, his row of this type waits), B+5 his row
// closed, B+6 and B+7 share rank B+6 with B+7 registered first, B+8 with a blank ('')
// college on both rows; with `blankCollegeAhead` B+8 holds rank B+5 and so heads the
// queue. Without held and rank-less ones ahead B is S.
struct Mix {
    int candidates = 1000;
    int registeredPercent = 50;
    int waitingAtFull = 300;
    bool blankCollegeAhead = false;
    int earlierOnlyPercent = 0;
    int heldAhead = 0;
    int ranklessAhead = 0;
    bool earlierAmongHeld = false;

    int registered() const { return int(qint64(candidates) * registeredPercent / 100); }
    // The ranks the held candidates ahead take, with those alternating with them.
    int heldBlock() const { return earlierAmongHeld ? 2 * heldAhead : heldAhead; }
    int served() const
    {
        return registeredPercent >= 100 ? registered() - waitingAtFull - heldBlock() - ranklessAhead : registered() / 2;
    }
    // The casual round's candidates: ranks 1..earlierOnly(), never more than served().
    int earlierOnly() const
    {
        const int n = int(qint64(registered()) * earlierOnlyPercent / 100);
        return n < served() ? n : served();
    }
    // The rank the special candidates follow: they are specialsAfter() + 1 .. + 8.
    int specialsAfter() const { return served() + heldBlock() + ranklessAhead; }
};

// The statements, in order, that replace the contents of student and seatallot with
// the mix (values written in: every one is formed here).
QStringList SetUp(const Mix &mix);

struct Statement {
    QString sql;
    QVariantList params;
};
// The head of the queue as the wait screen sees it, in its plainest form: app_no,
// fexamregno, frank.
Statement ReferenceHead();
// The boards' waiting candidates, plainly: fexamregno, frank, fregplace, app_no,
// at most `limit`.
Statement ReferenceWaiting(int limit);
// The waiting ranks of `centre` by counter, plainly: frank1 .. frank5, every rank.
Statement ReferenceCounterRanks(const QString &centre);

// The first `count` entries of a comma-joined list.
QString FirstEntries(const QString &list, int count);

} // namespace QueueMix
