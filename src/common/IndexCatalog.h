#pragma once
#include "common/DbConnection.h"
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

// The program's own secondary indexes. An installation's database has the tables and
// columns the program reads, but indexes of its own: a statement names one of these
// only where the database has it with the columns the statement relies on, and reads
// that are fast only through them take a plainer way where they are missing.
// db/add-indexes.sql adds what is missing.
//
// IT staff may drop, add, rebuild or set IGNORED (MySQL: invisible) an index while the
// counters work. What a connection knows of its database's indexes is learnt again
// every RelearnPeriod, so a running program comes to use indexes added meanwhile; a
// read that names an index that has gone meanwhile fails with the server's "Key ...
// doesn't exist", and Retrying learns them again at once and runs the read once more.
namespace IndexCatalog {

struct ProgramIndex {
    const char *table;
    const char *name;
    const char *columns;   // in index order, comma-separated, no blanks
};
// Every one of them, as db/schema.sql and db/add-indexes.sql define them.
const std::vector<ProgramIndex> &ProgramIndexes();

// How long what was learnt of a connection's indexes holds.
inline constexpr std::chrono::seconds RelearnPeriod{60};

// Whether this connection's database has the program's index `name` on its table, its
// columns leading in that order, and usable: an ignored or invisible index is missing.
bool Has(DbConnection &db, const QString &name);
// " force index (name)" where the database has it, else "".
QString Force(DbConnection &db, const QString &name);
// The program's indexes that this connection's database lacks, by name.
QStringList Missing(DbConnection &db);

// Forgets what was learnt of this connection's indexes: the next question reads them.
void Forget(DbConnection &db);
// A statement named an index that is not there, or not usable (error 1176).
bool IsMissingIndex(const DbError &e);

// Runs `read`; should it fail on an index that went away since the indexes were learnt,
// learns them again and runs it once more, so that no counter sees that error. `read`
// must be one that can run twice, as a select can.
template <class Read>
auto Retrying(DbConnection &db, Read &&read) -> decltype(read())
{
    try {
        return read();
    } catch (const DbError &e) {
        if (!IsMissingIndex(e))
            throw;
    }
    Forget(db);
    return read();
}

// Test seam: how long what was learnt holds from now on (RelearnPeriod unless set).
void setRelearnPeriodForTests(std::chrono::milliseconds period);

} // namespace IndexCatalog
