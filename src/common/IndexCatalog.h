#pragma once
#include "common/DbConnection.h"
#include <QString>
#include <QStringList>
#include <vector>

// The program's own secondary indexes. An installation's database has the tables and
// columns the program reads, but indexes of its own: a statement names one of these
// only where the database has it with the columns the statement relies on, and reads
// that are fast only through them take a plainer way where they are missing.
// db/add-indexes.sql adds what is missing.
namespace IndexCatalog {

struct ProgramIndex {
    const char *table;
    const char *name;
    const char *columns;   // in index order, comma-separated, no blanks
};
// Every one of them, as db/schema.sql and db/add-indexes.sql define them.
const std::vector<ProgramIndex> &ProgramIndexes();

// Whether this connection's database has the program's index `name` on its table, its
// columns leading in that order. Learnt once per connection.
bool Has(DbConnection &db, const QString &name);
// " force index (name)" where the database has it, else "".
QString Force(DbConnection &db, const QString &name);
// The program's indexes that this connection's database lacks, by name.
QStringList Missing(DbConnection &db);

} // namespace IndexCatalog
