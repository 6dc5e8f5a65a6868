#pragma once
#include "common/DbConnection.h"
#include <QString>
#include <QVariant>
#include <memory>

// The test database: the private server that scripts/test starts (ZORVE_DB_SERVER).
namespace TestDb {

// Opens the run's connection (Db()) with the built-in connection string.
void connect();
// A second, independent connection (another counter PC, or a killer of links).
std::unique_ptr<DbConnection> openExtra();
// One value (first column, first row) read on a connection of its own; NULL or no
// row: an invalid QVariant.
QVariant value(const QString &sql, const QVariantList &params = {});
// That value as a whole number (a count).
int count(const QString &sql, const QVariantList &params = {});
// Drops and recreates every table from db/schema.sql.
void resetSchema();
// Runs statements separated by ";" at line ends (a fixture script).
void runScript(DbConnection &db, const QString &script);
// Cuts this run's connection from another session before the next statement that
// contains `sqlFragment` (the `times` first such statements). Returns at once.
// Every planned cut is recorded: clearCuts() fails the running test when one of them
// never fired (its statement was not sent) or its session outlived the kill, so a case
// that stages a lost link cannot pass without one.
void cutLinkBefore(const QString &sqlFragment, int times = 1);
// As cutLinkBefore, for the statements whose whole text is `sql` ("commit").
void cutLinkBeforeExactly(const QString &sql, int times = 1);
// Cuts this run's connection right after the server confirmed the next COMMIT, so
// the step hears a lost link although its work is stored.
void cutLinkAfterCommit();
// Cuts this run's connection now, from another session, and waits until the server
// has dropped it; false when it did not. The next statement on it meets the lost link.
bool cutLinkNow();
// The cuts that fired since the last clearCuts(): sessions the server has dropped,
// planned or cut now.
int cutsFired();
// Drops the cuts still planned; fails the running test when one of them never fired.
void clearCuts();

} // namespace TestDb
