#pragma once
#include "cancellation/ShownSeat.h"
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include <QString>

// The cancellation desk's Update: what the last successful lookup showed.
struct CloseRequest {
    CandidateKey key;        // as stored, from the lookup
    QString studentCollege;  // student.fcollcode as the lookup read it
    ShownSeat seat;          // the seat shown; "XXXX": a surrender
    QString reason;          // trimmed; empty is written as an empty text
};

struct CloseOutcome {
    enum class Kind {
        Cancelled,        // row closed, seat returned, candidate suspended
        Surrendered,      // row closed, candidate suspended
        NothingToClose,   // no live, verified row of this type, course and centre
        Changed,          // the candidate's seat or state differs from the lookup
    };
    Kind kind = Kind::NothingToClose;
};

// In one transaction: his live, verified registration row of the run's counselling
// type and course at this centre is locked and must be the only one (and, for a
// cancellation, hold the seat shown); the row gets the closing stamp; a cancellation
// returns that seat to the seat matrix; the student's seat and step flags are cleared
// and he is suspended, only while he is unsuspended and holds the college the lookup
// read. Anything else rolls the whole step back. `closingRow` is set to the row's
// fregcode before the commit, for CloseLanded.
CloseOutcome CloseRegistration(DbConnection &db, const CloseRequest &request, qint64 &closingRow);

// After a lost link at COMMIT: whether that row is closed.
bool CloseLanded(DbConnection &db, qint64 closingRow);

// The suspension reset: clears student.fsuspend of a suspended candidate and nothing
// else. Returns the rows changed.
qint64 LiftSuspension(DbConnection &db, const CandidateKey &key);
