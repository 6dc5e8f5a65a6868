#pragma once
#include "common/DbConnection.h"
#include <QList>
#include <QString>
#include <QVector>

// The merit queue's waiting candidates in rank order: ranked, registered (verified or
// not), neither held nor suspended, with a live registration row of the course and
// counselling type and no seat yet (student s and seatallot a, joined on the
// candidate's key).
//
// Who blocks the front of the queue is told apart by different tables: a held or
// suspended candidate by his student row, one registered only in an earlier
// counselling type (a casual round) by his registration rows.
//
// The walk of the registration rows (their queue index) passes over other counselling
// types, closed rows and the served inside the index; each held or suspended candidate
// it meets costs a look-up of his student row. The walk of the candidates
// (student_waiting: the registered with neither flag set, in rank order) leaves the
// held and suspended out inside the index; each candidate it meets costs a look-up of
// his registration rows. No one index passes over both kinds of blocker, so the
// waiting ranks are found by the two walks at once, each in rank order from the same
// rank on, each reading a window of index entries and looking up the other table for
// those alone (BestRanks). A walk that finds waiting ranks in its window has found
// every waiting rank below its window's end; when neither finds enough, the next round
// starts where the longer window ended, with larger windows. So a read takes a few
// windows whatever blocks the front, where one walk alone would look up every blocker.
// The wait screen decides "no seat yet" on the candidate's own college, the boards on
// the registration row; the look-ups tell which. Where student_waiting is missing, the
// wait screen's candidates walk student_queue (those without a college) instead.
//
// The counters' lists need a rank once for every waiting row, so they walk the rows
// alone (RowRanks): the lanes of one centre together, and where many stand ahead of a
// lane of every centre, the held ones read as one set from their own index
// (student_held), each with his rank and key, once per statement and no further than
// the lane's last read on this connection reached, so that a row of a held candidate
// in the set is passed without the look-up; BestRanks' walk of the rows does the same
// from its third round on. The join's conditions stay, so the set only saves
// look-ups: a candidate held or let go since shows as he is.
//
// The walks rest on what registration and allotment keep true of a live row: it
// carries the rank its candidate had when he registered, and a row of the round
// holds a college only when its candidate does. Where the database lacks the indexes
// a walk names, that walk is left out, or walks another index: one centre's rows the
// queue of every centre's, every centre's rows each centre's queue; with none, the
// plain statement answers.
namespace WaitingWalk {

// Which waiting candidates a reader wants.
struct Lane {
    QString course;            // the row's fmainsub; the candidate's fsubcode too where his college decides
    QString counsellingType;   // the row's fcountype
    // "No seat yet" as the wait screen decides it, on the candidate's college
    // (s.fcollcode); otherwise as the boards do, on the row's (a.fcollcode).
    bool candidateCollege = false;
    QString centre;            // the row's fregplace; empty: any centre
    int counter = 0;           // 1 to 5: that counter's ranks only (rank mod 5; 0 goes to 5)
    int need = 1;              // how many ranks
};

// " and ..." conditions on s and a that make a joined row one of the lane's, written
// so that an index can serve them; the values are appended to `params`.
QString Conditions(const Lane &lane, DbParams &params);

// The lane's first `need` different ranks, best first (fewer when fewer wait), by both
// walks where they can run, one statement a round.
QList<qint64> BestRanks(DbConnection &db, const Lane &lane);
// Each lane's first `need` waiting rows' ranks, best first (a rank once for every row
// that holds it), by the walk over the registration rows; one statement for all.
// Lanes of one queue that differ only in their counter share one walk (a counter that
// it leaves short walks alone in a second statement).
QVector<QList<qint64>> RowRanks(DbConnection &db, const QVector<Lane> &lanes);

// Whether the lane's candidates can be walked (BestRanks walks them beside the rows):
// the held and suspended ahead are then passed inside an index, where RowRanks looks
// each one up.
bool CandidatesWalkable(DbConnection &db, const Lane &lane);
// Whether this database has the indexes of at least one walk for the lane, so that
// reading the queue does not mean reading every waiting row.
bool Walkable(DbConnection &db, const Lane &lane);

// " from student s ignore index (...) join seatallot a ignore index (...) on <the key>
// where 1 = 1": the plain statements' join, for the conditions to follow, with the
// program's indexes of the two tables that the database has set aside, so that it is
// read as it is without any (full scans, each candidate by primary key).
QString PlainJoin(DbConnection &db);
// " ignore index (...)" naming each of the program's indexes of `table` that the
// database has (naming one it lacks would fail); "" when none: so that a statement
// takes the scan it takes without any index.
QString IgnoredIndexes(DbConnection &db, const char *table);
// " from student s ... seatallot a on <the key> where 1 = 1 and s.frank in (?, ...)"
// for reading the lane's rows of a few ranks (`places` markers, see RankIn): the
// candidates by the rank index (by the course's where the lane names the course),
// then their rows by the key index; without the candidates' index, the rows by
// theirs; the plain join (PlainJoin) where neither serves.
QString RowsOfRanks(DbConnection &db, const Lane &lane, const QList<qint64> &ranks, int places, DbParams &params);
// " and s.frank in (?, ...)" with `places` markers, the ranks bound (the last repeated
// to fill them, so that one statement text serves any number of ranks).
QString RankIn(const QList<qint64> &ranks, int places, DbParams &params);

} // namespace WaitingWalk
