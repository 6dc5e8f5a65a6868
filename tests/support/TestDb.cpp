#include "support/TestDb.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace TestDb {

void connect()
{
    // Frees the connections earlier tests replaced, as the main loop would have.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    EstablishDbConnection();
}

std::unique_ptr<DbConnection> openExtra()
{
    auto db = std::make_unique<DbConnection>();
    db->open(BuiltInConnectionString());
    return db;
}

QVariant value(const QString &sql, const QVariantList &params)
{
    auto db = openExtra();
    const ResultSet rs = db->query(sql, params);
    if (rs.isEmpty() || rs.isNull(0))
        return QVariant();
    return rs.raw(0);
}

int count(const QString &sql, const QVariantList &params) { return value(sql, params).toInt(); }

void runScript(DbConnection &db, const QString &script)
{
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            const QString stmt = current.trimmed().chopped(1).trimmed();
            // The driver sets the character set itself and refuses SET NAMES.
            if (!stmt.isEmpty() && !stmt.startsWith(QLatin1String("set names"), Qt::CaseInsensitive))
                db.execute(stmt);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        db.execute(current.trimmed());
}

void resetSchema()
{
    QFile f(QStringLiteral(ZORVE_SOURCE_DIR "/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/schema.sql not found");
    auto db = openExtra();
    runScript(*db, QString::fromUtf8(f.readAll()));
}

namespace {
struct Cut {
    QString fragment;
    int remaining = 0;
};
Cut g_cut;
} // namespace

void cutLinkBefore(const QString &sqlFragment, int times)
{
    g_cut = {sqlFragment, times};
    DbConnection::setStatementHook([](const QString &sql) {
        if (g_cut.remaining <= 0 || !sql.contains(g_cut.fragment, Qt::CaseInsensitive))
            return;
        --g_cut.remaining;
        // Kill the run's connection from a second session, as a dropped network would.
        DbConnection::setStatementHook({});
        const QString id = Db().query(QStringLiteral("select connection_id()")).text(0);
        auto killer = openExtra();
        killer->execute(QStringLiteral("kill connection ") + QString::number(id.toLongLong()));
        if (g_cut.remaining > 0)
            cutLinkBefore(g_cut.fragment, g_cut.remaining);
    });
}

void cutLinkAfterCommit()
{
    DbConnection::setAfterCommitHook([](DbConnection &db) {
        DbConnection::setAfterCommitHook({});
        const QString id = db.query(QStringLiteral("select connection_id()")).text(0);
        openExtra()->execute(QStringLiteral("kill connection ") + QString::number(id.toLongLong()));
        db.query(QStringLiteral("select 1"));   // raises the lost link
    });
}

void clearCuts()
{
    g_cut = {};
    DbConnection::setStatementHook({});
    DbConnection::setAfterCommitHook({});
}

} // namespace TestDb
