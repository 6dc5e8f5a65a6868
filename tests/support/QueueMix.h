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
// last `waitingAtFull`). One in fifty registered is held, a few are suspended, a few
// registered without a rank, one in twenty also has a closed earlier registration
// row. Right behind the last served one (rank S): S+1 held, S+2 suspended, S+3
// without a rank, S+4 keeps the seat of an earlier counselling type (his student row
// names its college, his row of this type waits), S+5 his row closed, S+6 and S+7
// share rank S+6 with S+7 registered first, S+8 with a blank ('') college on both
// rows; with `blankCollegeAhead` S+8 holds rank S+5 and so heads the queue.
struct Mix {
    int candidates = 1000;
    int registeredPercent = 50;
    int waitingAtFull = 300;
    bool blankCollegeAhead = false;

    int registered() const { return int(qint64(candidates) * registeredPercent / 100); }
    int served() const { return registeredPercent >= 100 ? registered() - waitingAtFull : registered() / 2; }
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
