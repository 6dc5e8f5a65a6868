#pragma once
#include "common/DbConnection.h"
#include <QString>
#include <memory>

// The values set once at start-up (and sign-in) and only read afterwards.
struct RunValues {
    QString SubjectCode;        // control.fsubcode, not trimmed
    QString CentreName;
    QString TerminalCode;
    QString UniversityAddress1;
    QString CounsellingType;
    QString CounsellingDesc;
    QString PhotoBaseFolder;
    QString InstitutionName;
    QString LoginUser;
    QString ClientId;
};

RunValues &Run();

// The one database connection of the run (replaced by Reconnect_Db). A connection
// known to be lost (a statement met a lost link, or a reconnect that failed left it
// unopened) is opened again here, quietly, by the next read of any window, a timer's
// tick included: nothing keeps polling a dead link, and no handler meets "Connection
// not open". When that fails too, the connect error is thrown as a lost link.
DbConnection &Db();
bool HasDb();
// Makes a new connection the run's one. The old one is retired, not freed at once: a
// step that paused may still hold it (see RetiredConnections).
void SetDb(std::shared_ptr<DbConnection> connection);

// The built-in connection string, with the server of this installation.
QString BuiltInConnectionString();

// Creates and connects a new DbConnection and makes it the run's one; throws DbError.
void EstablishDbConnection();

// Replaces the connection after a lost link. Its own failure is reported by
// StandardErrorBox and then forgotten: the caller goes on. True when connected.
bool Reconnect_Db();
