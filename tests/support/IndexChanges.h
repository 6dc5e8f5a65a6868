#pragma once
// What the installation's IT staff may do to one of the program's indexes while the
// counters work: each change made on a connection of its own, the program's connection
// left open with what it learnt before.
#include <QList>
#include <QString>
#include <functional>

namespace IndexChanges {

enum class Change {
    Dropped,        // alter table ... drop index
    Ignored,        // alter table ... alter index ... ignored
    OtherColumns,   // made again under its name on other columns
    Added,          // added while the program runs without it
};

struct Case {
    QString label;    // "seatallot_queue dropped"
    QString table;
    QString index;
    Change change;
};

// Every change to every program index of the queue's tables (student, seatallot).
QList<Case> QueueTableCases();

// Brings the database to the state before the change (the index as the reference
// schema has it; for Added, the index missing) on a connection of its own.
void Prepare(const Case &c);
// Makes the change on a connection of its own.
void Make(const Case &c);
// The index as the reference schema has it again, usable.
void Restore(const Case &c);

// One change under the run's connection, start to end: the index as it was before, a
// new connection that learns it and runs `reads` twice (what a read keeps for the next
// is kept too), the change made on another connection, `reads` again on the run's
// connection, which still holds what it learnt; for an index added, once more after
// the indexes are learnt again. `reads` checks its rows itself. Returns what went
// wrong with the catalog (empty: nothing): the connection did not learn the index as
// it was; a read that walked a dropped or ignored index did not learn the indexes
// again; an added index was walked before it was learnt, or not learnt after.
QString Follow(const Case &c, const std::function<void()> &reads);
// Whether a statement the run's connection sent since Follow's last `reads` began
// names `index`.
bool Named(const QString &index);

} // namespace IndexChanges
