#include "common/RunValues.h"
#include "common/ErrorBoxes.h"
#include "common/RetiredConnections.h"
#include <QByteArray>
#include <utility>

#ifndef ZORVE_DB_SERVER_DEFAULT
#define ZORVE_DB_SERVER_DEFAULT "localhost"
#endif

namespace {
std::shared_ptr<DbConnection> g_db;
}

RunValues &Run()
{
    static RunValues values;
    return values;
}

DbConnection &Db()
{
    if (!g_db)
        throw DbError(0, QStringLiteral("08003"), QStringLiteral("Connection not open"));
    if (!g_db->isOpen()) {
        try {
            EstablishDbConnection();
        } catch (const DbError &e) {
            if (e.isLostLink())
                throw;
            throw DbError(e.number(), QStringLiteral("08001"), e.description());
        }
    }
    return *g_db;
}

bool HasDb() { return g_db != nullptr; }

void SetDb(std::shared_ptr<DbConnection> connection)
{
    auto old = std::exchange(g_db, std::move(connection));
    // One that never connected was never handed out, so nothing holds it: freed now, or
    // a board retrying through an outage would pile up one a tick until it closed.
    if (old && (old->isOpen() || old->isLost()))
        RetiredConnections::retire(std::move(old));
}

QString BuiltInConnectionString()
{
    // The server is an installation value: built in, overridden by ZORVE_DB_SERVER ("host" or "host:port").
    QString server = qEnvironmentVariable("ZORVE_DB_SERVER", QStringLiteral(ZORVE_DB_SERVER_DEFAULT));
    QString port;
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        port = server.mid(colon + 1);
        server = server.left(colon);
    }
    QString first = QStringLiteral("uid=admin;pwd=Quorval$2041;server=") + server + QLatin1Char(';');
    if (!port.isEmpty())
        first += QStringLiteral("port=") + port + QLatin1Char(';');
    return first + QStringLiteral("driver={MySQL ODBC 3.51 Driver};database=zorve_coun;dsn=;");
}

void EstablishDbConnection()
{
    auto connection = std::make_shared<DbConnection>();
    SetDb(connection);
    connection->open(BuiltInConnectionString());
}

bool Reconnect_Db()
{
    try {
        EstablishDbConnection();
        return true;
    } catch (const DbError &e) {
        StandardErrorBox(e);
        return false;
    }
}
