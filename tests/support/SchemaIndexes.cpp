/*
 * Changes the test database's secondary indexes on the tables that IndexCatalog lists for the
 * program, and reports which ones are there. Present reads information_schema table by table. Drop
 * and WithoutIndex work from what Present finds, so they only touch indexes that exist. Each
 * change ends with Reconnect. OnBothSchemas and WithoutIndex run the caller's setUp and then reads
 * on the changed schema before restoring it. OnBothSchemas restores through the add-indexes
 * script, and WithoutIndex re-adds its one index, also when setUp or reads throw.
 */
#include "support/SchemaIndexes.h"
#include "support/TestDb.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace SchemaIndexes {

namespace {

// Each table appears once, in the catalog order of its first index, even when several indexes
// share it.
QStringList programTables()
{
    QStringList tables;
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes())
        if (!tables.contains(QLatin1String(i.table)))
            tables << QLatin1String(i.table);
    return tables;
}

} // namespace

void Reconnect()
{
    EstablishDbConnection();
    QCoreApplication::processEvents();
}

QMap<QString, QString> Present()
{
    auto db = TestDb::openExtra();
    QMap<QString, QString> out;
    for (const QString &table : programTables()) {
        // Grouping by index with group_concat ordered by seq_in_index gives the columns in index
        // order, so an index on (a, b) reads "a,b". PRIMARY is left out.
        const ResultSet rs = db->query(QStringLiteral("select index_name, group_concat(column_name order by seq_in_index)"
                                                      " from information_schema.statistics where table_schema = database()"
                                                      " and table_name = ? and index_name <> 'PRIMARY' group by index_name"),
                                       {table});
        // Columns are lowercased so they compare without regard to how the server cased them.
        for (int r = 0; r < rs.rowCount(); ++r)
            out[table + QLatin1Char('.') + rs.textAt(r, 0)] = rs.textAt(r, 1).toLower();
    }
    return out;
}

void Drop(const QStringList &names)
{
    auto db = TestDb::openExtra();
    const QMap<QString, QString> present = Present();
    for (auto it = present.begin(); it != present.end(); ++it) {
        // The key is split at its first dot: the table comes before it, and the index name is
        // everything after it.
        const QString table = it.key().section(QLatin1Char('.'), 0, 0), index = it.key().section(QLatin1Char('.'), 1);
        // An empty list means every secondary index present is dropped.
        if (names.isEmpty() || names.contains(index))
            db->execute(QStringLiteral("alter table %1 drop index %2").arg(table, index));
    }
    Reconnect();
}

void AddProgramIndexes(const QStringList &clientOptions)
{
    // With the command-line client, as IT staff run it: the script prepares its
    // statements on the server, which a prepared statement cannot do.
    const QString server = qEnvironmentVariable("ZORVE_DB_SERVER", QStringLiteral("localhost"));
    // The server may be given as "host:port". For example, "db:3307" gives --host=db and
    // --port=3307; without a colon no port is passed, so the client uses its default.
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--protocol=tcp"),
                     QStringLiteral("--host=") + server.section(QLatin1Char(':'), 0, 0)};
    if (server.contains(QLatin1Char(':')))
        args << QStringLiteral("--port=") + server.section(QLatin1Char(':'), 1);
    args << QStringLiteral("--user=admin") << QStringLiteral("--password=Quorval$2041") << clientOptions
         << QStringLiteral("zorve_coun");
    QProcess client;
    client.setStandardInputFile(QStringLiteral(ZORVE_SOURCE_DIR "/db/add-indexes.sql"));
    client.start(QStringLiteral("mariadb"), args);
    // The client gets 120000 ms (two minutes). A timeout, a crash or a nonzero exit code all
    // throw, with the client's error output attached.
    if (!client.waitForFinished(120000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        throw std::runtime_error("db/add-indexes.sql failed: " + client.readAllStandardError().toStdString());
    Reconnect();
}

BothRuns OnBothSchemas(const std::function<void()> &setUp, const std::function<QStringList()> &reads)
{
    BothRuns runs;
    // setUp runs again before each read so that both reads start from fresh data. Drop sits
    // between the two runs, and AddProgramIndexes puts the indexes back at the end.
    setUp();
    runs.withIndexes = reads();
    Drop();
    setUp();
    runs.without = reads();
    AddProgramIndexes();
    return runs;
}

QStringList ProgramIndexesOf(const QStringList &tables)
{
    QStringList out;
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes())
        if (tables.contains(QLatin1String(i.table)))
            out << QLatin1String(i.name);
    return out;
}

QStringList WithoutIndex(const QString &name, const std::function<void()> &setUp,
                         const std::function<QStringList()> &reads)
{
    // The catalog entry supplies the table and the columns that putBack needs to re-create the
    // index.
    const auto index = std::find_if(IndexCatalog::ProgramIndexes().begin(), IndexCatalog::ProgramIndexes().end(),
                                    [&](const IndexCatalog::ProgramIndex &i) { return name == QLatin1String(i.name); });
    if (index == IndexCatalog::ProgramIndexes().end())
        throw std::runtime_error("not one of the program's indexes: " + name.toStdString());
    const QString table = QLatin1String(index->table);
    // Refusing an index that is absent keeps putBack from adding one that was not there before.
    if (!Present().contains(table + QLatin1Char('.') + name))
        throw std::runtime_error("the index to drop is not there: " + name.toStdString());
    // putBack re-creates the index from the catalog's column list and reconnects. It runs on the
    // normal path and on the exception path alike.
    const auto putBack = [&] {
        TestDb::openExtra()->execute(
            QStringLiteral("alter table %1 add index %2 (%3)").arg(table, name, QLatin1String(index->columns)));
        Reconnect();
    };
    Drop({name});
    QStringList got;
    try {
        // Confirms that the drop took effect before any reads run.
        if (Present().contains(table + QLatin1Char('.') + name))
            throw std::runtime_error("the index did not go: " + name.toStdString());
        setUp();
        got = reads();
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    return got;
}

} // namespace SchemaIndexes
