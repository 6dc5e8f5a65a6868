#pragma once
#include "common/DbError.h"
#include "common/ResultSet.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

// Values bound to the "?" markers of a statement, in order. A null QVariant
// (QVariant()) is bound as SQL NULL; integers and doubles keep their type;
// everything else is bound as text.
using DbParams = QVariantList;

// One ODBC connection (unixODBC, the driver named in the connection string).
// Every failure throws DbError with the driver's native number and text.
class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    // Connects with the connection string as given, plus read and write timeouts
    // (30 s) unless it names its own; no prompt.
    void open(const QString &connectionString);
    // Test seam: the read and write timeout of connections opened from now on.
    static void setIoTimeoutSeconds(int seconds);
    // Test seam: bound fetch buffers no wider than this many bytes (0: as the columns
    // are described), so that values longer than their buffer can be provoked.
    static void setFetchWidthLimit(int bytes);
    // Connected, and no statement has met a lost link since.
    bool isOpen() const { return m_dbc != nullptr && m_connected && !m_lost; }
    // A statement met a lost link: the link is gone for good. Every later statement on
    // this connection fails at once with that same error, never reaching the driver
    // (which would only answer "Connection not open"); Db() opens a new one instead.
    bool isLost() const { return m_lost.has_value(); }
    // A number of its own for every connection made in this run, never reused: what is
    // learnt about one connection's database is kept under it.
    quint64 serial() const { return m_serial; }

    // Runs a query and fetches the whole result set, every value whole: should one
    // be longer than its column was described, the query runs once more and is read
    // row by row (so it must be one that can run twice, as a select can).
    ResultSet query(const QString &sql, const DbParams &params = {});
    // Runs one statement; returns the number of rows it changed.
    qint64 execute(const QString &sql, const DbParams &params = {});
    // The auto-increment value of this connection's last insert.
    qint64 lastInsertId();

    // Transactions: see also the Transaction guard.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    // Test seam: called with the SQL text before every statement is sent.
    using StatementHook = std::function<void(const QString &sql)>;
    static void setStatementHook(StatementHook hook);
    // Bench seam: called with each statement and its values before it is sent
    // ("begin" and "commit" without values).
    using StatementTrace = std::function<void(const QString &sql, const DbParams &params)>;
    static void setStatementTrace(StatementTrace trace);
    // Test seam: called after the server confirmed a COMMIT. A lost link it throws is
    // reported as raised by the commit (see DbError::isLostLinkAtCommit).
    using AfterCommitHook = std::function<void(DbConnection &)>;
    static void setAfterCommitHook(AfterCommitHook hook);

private:
    // A statement handle lent to one call: a cached prepared statement, or a fresh one.
    class Lease;
    struct Cached {
        QString sql;
        void *stmt = nullptr;
        bool busy = false;
    };
    Lease lease(const QString &sql, bool prepare);
    void release(void *stmt, bool cached, bool failed);
    void *allocStatement();
    void freeStatement(void *stmt);
    void bindAndRun(void *stmt, bool prepared, const QString &sql, const DbParams &params);
    void setAutoCommit(bool on);
    void noteLost(const DbError &e);
    void refuseWhenLost() const;

    // Statements with values or results, prepared once on the server and run again by
    // their text: one round trip each instead of prepare, execute and close.
    std::vector<Cached> m_statements;
    void *m_env = nullptr;
    void *m_dbc = nullptr;
    bool m_connected = false;
    bool m_inTransaction = false;
    std::optional<DbError> m_lost;
    bool m_hookFailed = false;
    quint64 m_serial = 0;
};

// Runs the statements of one step as one transaction at READ COMMITTED: rolls back
// unless commit() was called (a failure, a lost link or an early return leaves
// nothing half-written). Callers never set the isolation level themselves.
class Transaction {
public:
    explicit Transaction(DbConnection &db);
    ~Transaction();
    void commit();

private:
    DbConnection &m_db;
    bool m_done = false;
};
