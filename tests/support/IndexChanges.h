#pragma once
// What the installation's IT staff may do to one of the program's indexes while the
// counters work: each change made on a connection of its own, the program's connection
// left open with what it learnt before.
#include <QList>
#include <QString>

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

} // namespace IndexChanges
