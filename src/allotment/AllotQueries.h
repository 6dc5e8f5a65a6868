#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QString>
#include <optional>

// The reads of the allotment desk, the wait screen and the seat search.

// The desk's lookup: a candidate of this centre, counselling type and course with a
// live registration row, found by what was typed (a blank half does not filter).
ResultSet ReadAllotCandidate(DbConnection &db, const CandidateKey &typed);

// A paid seat the candidate holds from another counselling type of the course, at any
// centre (the desk shows it; only one registered here is released at allotment).
ResultSet ReadEarlierSeat(DbConnection &db, const CandidateKey &key);

// The programs of a course, by name.
ResultSet ReadPrograms(DbConnection &db, const QString &course);

// The best-ranked candidate, at any centre, still waiting for a seat in the course and
// counselling type: registered (verified or not) on a live row, no college, not held,
// not suspended. Equal ranks go in registration order.
struct QueueHead {
    CandidateKey key;
    QString rank;
    QString fverify;
    QString centre;     // where he registered
};
std::optional<QueueHead> ReadQueueHead(DbConnection &db, const QString &course, const QString &counsellingType);
// The head in one plain statement, as read where the database lacks the queue's
// indexes: its text and values.
struct QueueHeadQuery {
    QString sql;
    DbParams params;
};
QueueHeadQuery QueueHeadStatement(DbConnection &db, const QString &course, const QString &counsellingType);
// How the statement that reads the head's row begins, whichever way it is read.
const QString &QueueHeadColumns();

// What a seat grid shows: one row per program, college and quota of the course and
// shift, for the categories given, optionally for colleges matching a LIKE pattern on
// name-and-town or code.
struct SeatGridFilter {
    QString course;
    QString program;
    QString shift;
    QString collegePattern;     // as typed; blank: every college
    QStringList categories;
};
ResultSet ReadSeatGrid(DbConnection &db, const SeatGridFilter &filter);

// The seat on offer for one cell: college, program name and fee, only while a seat of
// that row is pending.
struct SeatCell {
    QString course;
    QString program;
    QString college;
    QString category;
    QString reserve;
    QString shift;
};
ResultSet ReadSeatOffer(DbConnection &db, const SeatCell &cell);

// The categories the seat search offers (fvuskfee not 0), in display order.
ResultSet ReadSearchCategories(DbConnection &db);
