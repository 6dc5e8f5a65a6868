#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QString>

// Who allots, and where: the run's values, or another counter's in tests and benchmarks.
struct AllotStation {
    QString course;            // SubjectCode
    QString counsellingType;   // CounsellingType
    QString centre;            // CentreName
    QString user;              // LoginUser
    QString terminal;          // TerminalCode
    static AllotStation ofRun();
};

struct AllotRequest {
    CandidateKey key;          // the candidate the merit queue let through, as stored
    QString program;           // the grid's program
    QString college;
    QString category;
    QString reserve;
    QString shift;
    AllotStation station;
};

struct AllotOutcome {
    enum class Kind {
        Allotted,
        NumberTaken,       // a registration row already holds the next number
        NoSeat,            // no pending seat left in the chosen row
        NotEligible,       // no longer registered, verified, free of hold, suspension or a seat
        ReleaseFailed,     // his earlier seat has no row to go back to
    };
    Kind kind = Kind::NotEligible;
    QString message;       // the box's text
    QString number;        // the allotment number drawn
};

// In one transaction: the candidate re-read and locked on his live row of this centre
// (registered, verified, not held or suspended, no seat yet); the chosen seat row read
// and locked with a pending seat (its counts are the snapshot); each paid seat he holds
// from another counselling type at this centre closed and returned to the matrix; only
// then the next allotment number drawn with the control row locked and checked against
// every registration row; the counter written back; the allotment recorded on his live
// row; one seat taken; his college set. Any of these that finds nothing to change
// rolls the whole step back and says why. `drawn` receives the number as soon as it is
// drawn (for the check after a lost link at COMMIT).
AllotOutcome AllotSeat(DbConnection &db, const AllotRequest &request, QString *drawn = nullptr);

// After a lost link at COMMIT: whether the candidate's live row of the counselling type
// holds the allotment number drawn.
bool AllotmentLanded(DbConnection &db, const AllotRequest &request, const QString &number);
