#pragma once
// The indexes of the test database, changed under the program as an installation's
// own database would differ from the reference schema. After a change the run's
// connection is opened again, so that the program learns them anew.
#include "common/DbConnection.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace SchemaIndexes {

// Opens the run's connection again, so that the program learns the indexes anew. The
// one it replaces is freed at once (a test holds no step on it), where it would
// otherwise be kept until an event loop runs and pile up to the server's limit.
void Reconnect();

// Drops the secondary indexes named (every one of the program's tables when none are
// named); primary keys stay.
void Drop(const QStringList &names = {});
// Runs db/add-indexes.sql, as IT staff would on an existing installation; further
// options of the client (an --init-command) as given. Throws when the script fails.
void AddProgramIndexes(const QStringList &clientOptions = {});
// "table.index" -> its columns (comma-joined, in order) for every secondary index of
// the program's tables.
QMap<QString, QString> Present();

// What `reads` gives on the reference schema and again, the data set up afresh, on
// the same tables without any secondary index (as an installation's own database may
// be); the indexes are back afterwards.
struct BothRuns {
    QStringList withIndexes;
    QStringList without;
};
BothRuns OnBothSchemas(const std::function<void()> &setUp, const std::function<QStringList()> &reads);

// The program's secondary indexes of these tables, by name: each a schema to check the
// reads on with it alone dropped.
QStringList ProgramIndexesOf(const QStringList &tables);
// What `reads` gives with the program's index `name` alone dropped, the data set up
// afresh; the index is back afterwards.
QStringList WithoutIndex(const QString &name, const std::function<void()> &setUp,
                         const std::function<QStringList()> &reads);

} // namespace SchemaIndexes
