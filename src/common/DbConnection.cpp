#include "common/DbConnection.h"
#include <atomic>
#include <QRegularExpression>
#include <sql.h>
#include <sqlext.h>
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <memory>
#include <optional>
#include <vector>

namespace {

DbConnection::StatementHook g_hook;
DbConnection::StatementTrace g_trace;
int g_ioTimeoutSeconds = 30;
SQLULEN g_fetchWidthLimit = 0;
DbConnection::AfterCommitHook g_afterCommit;

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC uses UTF-16 SQLWCHAR");

std::vector<SQLWCHAR> wide(const QString &s)
{
    std::vector<SQLWCHAR> out(size_t(s.size()) + 1, 0);
    std::copy(s.utf16(), s.utf16() + s.size(), out.begin());
    return out;
}

QString fromWide(const SQLWCHAR *s, SQLLEN chars)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(s), qsizetype(chars));
}

// Builds a DbError from the first diagnostic record of a handle.
DbError diagnostics(SQLSMALLINT type, SQLHANDLE handle, const QString &fallback)
{
    SQLWCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLWCHAR text[1024] = {0};
    SQLSMALLINT len = 0;
    if (handle && SQL_SUCCEEDED(SQLGetDiagRecW(type, handle, 1, state, &native, text, 1024, &len))) {
        return DbError(long(native), fromWide(state, 5), fromWide(text, std::min<SQLSMALLINT>(len, 1023)));
    }
    return DbError(-1, QStringLiteral("HY000"), fallback);
}

void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle, const char *what)
{
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA)
        return;
    throw diagnostics(type, handle, QString::fromLatin1(what));
}

// One column of the current row, whole, as UTF-8: a value longer than the buffer comes
// in pieces.
std::optional<QByteArray> readWhole(SQLHSTMT stmt, SQLUSMALLINT column)
{
    QString value;
    SQLWCHAR buf[2048];
    const SQLLEN room = SQLLEN(std::size(buf)) - 1;
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buf, sizeof(buf), &ind);
        if (rc == SQL_NO_DATA)
            break;
        check(rc, SQL_HANDLE_STMT, stmt, "Cannot read a column");
        if (ind == SQL_NULL_DATA)
            return std::nullopt;
        if (ind < 0 && ind != SQL_NO_TOTAL)
            throw DbError(-1, QStringLiteral("HY000"), QStringLiteral("A value came without its length"));
        const SQLLEN chars = ind == SQL_NO_TOTAL ? room : std::min(room, ind / SQLLEN(sizeof(SQLWCHAR)));
        value += fromWide(buf, chars);
        if (rc == SQL_SUCCESS)
            break;
    }
    return value.toUtf8();
}

// Parameter buffers that must live until the statement has run.
struct BoundParam {
    std::vector<SQLWCHAR> text;
    SQLBIGINT integer = 0;
    double real = 0;
    SQLLEN indicator = 0;
};

} // namespace

void DbConnection::setStatementHook(StatementHook hook) { g_hook = std::move(hook); }
void DbConnection::setStatementTrace(StatementTrace trace) { g_trace = std::move(trace); }

DbConnection::DbConnection()
{
    static std::atomic<quint64> made{0};
    m_serial = ++made;
    SQLHENV env = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw DbError(-1, QStringLiteral("HY001"), QStringLiteral("Cannot allocate the ODBC environment"));
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    m_env = env;
    SQLHDBC dbc = nullptr;
    check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env, "Cannot allocate a connection");
    m_dbc = dbc;
}

DbConnection::~DbConnection()
{
    for (const Cached &c : m_statements)
        freeStatement(c.stmt);
    if (m_dbc) {
        if (m_connected)
            SQLDisconnect(static_cast<SQLHDBC>(m_dbc));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_dbc));
    }
    if (m_env)
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(m_env));
}

void DbConnection::setIoTimeoutSeconds(int seconds) { g_ioTimeoutSeconds = seconds; }
void DbConnection::setFetchWidthLimit(int bytes) { g_fetchWidthLimit = SQLULEN(std::max(bytes, 0)); }

void DbConnection::open(const QString &connectionString)
{
    auto dbc = static_cast<SQLHDBC>(m_dbc);
    // A dead server must not hang a counter for minutes.
    SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    // Nor a dropped network once connected: a read or write the server does not answer
    // in time fails as a lost link (the driver takes these only from the string).
    QString full = connectionString;
    if (!full.isEmpty() && !full.endsWith(QLatin1Char(';')))
        full += QLatin1Char(';');
    if (!full.contains(QLatin1String("READ_TIMEOUT="), Qt::CaseInsensitive))
        full += QStringLiteral("READ_TIMEOUT=%1;").arg(g_ioTimeoutSeconds);
    if (!full.contains(QLatin1String("WRITE_TIMEOUT="), Qt::CaseInsensitive))
        full += QStringLiteral("WRITE_TIMEOUT=%1;").arg(g_ioTimeoutSeconds);
    auto cs = wide(full);
    SQLWCHAR out[1024];
    SQLSMALLINT outLen = 0;
    SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, cs.data(), SQL_NTS, out, 1024, &outLen,
                                     SQL_DRIVER_NOPROMPT);
    check(rc, SQL_HANDLE_DBC, dbc, "Cannot connect");
    m_connected = true;
}

// A lost link is for good: the server has dropped the session and whatever it held.
void DbConnection::noteLost(const DbError &e)
{
    // The statement hook's own failure (a test's other connection) says nothing of ours.
    if (std::exchange(m_hookFailed, false))
        return;
    if (e.isLostLink() && !m_lost)
        m_lost = DbError(e.number(), e.sqlState(), e.description());
}

void DbConnection::refuseWhenLost() const
{
    if (m_lost)
        throw *m_lost;
}

void *DbConnection::allocStatement()
{
    refuseWhenLost();
    if (!m_connected)
        throw DbError(0, QStringLiteral("08003"), QStringLiteral("Connection not open"));
    SQLHSTMT stmt = nullptr;
    check(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(m_dbc), &stmt), SQL_HANDLE_DBC, m_dbc,
          "Cannot allocate a statement");
    return stmt;
}

void DbConnection::freeStatement(void *stmt)
{
    if (stmt)
        SQLFreeHandle(SQL_HANDLE_STMT, static_cast<SQLHSTMT>(stmt));
}

// Gives the statement back when the call ends, however it ends.
class DbConnection::Lease {
public:
    Lease(DbConnection &db, void *stmt, bool cached, bool prepared)
        : m_db(db), m_stmt(stmt), m_cached(cached), m_prepared(prepared), m_exceptions(std::uncaught_exceptions())
    {
    }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;
    ~Lease() { m_db.release(m_stmt, m_cached, std::uncaught_exceptions() > m_exceptions); }
    SQLHSTMT stmt() const { return static_cast<SQLHSTMT>(m_stmt); }
    bool prepared() const { return m_prepared; }

private:
    DbConnection &m_db;
    void *m_stmt;
    bool m_cached;
    bool m_prepared;
    int m_exceptions;
};

namespace {
// Prepared statements kept per connection: enough for every statement of a busy step,
// few enough that many counters stay far below the server's limit.
constexpr size_t kCachedStatements = 32;
// A prepared statement keeps the columns its tables had when it was prepared, and the
// driver reads a later result by those names. Columns named one by one stay what they
// were; "*" may come to mean other columns (a table loaded anew), so such a statement
// is prepared afresh each time.
bool keptPrepared(const QString &sql)
{
    static const QRegularExpression countAll(QStringLiteral("count\\s*\\(\\s*\\*\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return !sql.contains(QLatin1Char('*')) || !QString(sql).remove(countAll).contains(QLatin1Char('*'));
}
}

DbConnection::Lease DbConnection::lease(const QString &sql, bool prepare)
{
    refuseWhenLost();
    if (!m_connected)
        throw DbError(0, QStringLiteral("08003"), QStringLiteral("Connection not open"));
    if (!prepare)
        return Lease(*this, allocStatement(), false, false);
    const bool keep = keptPrepared(sql);
    auto found = std::find_if(m_statements.begin(), m_statements.end(),
                              [&](const Cached &c) { return c.sql == sql; });
    if (found != m_statements.end() && !found->busy) {
        // Most recently used last: the front is the first to go.
        Cached c = *found;
        m_statements.erase(found);
        c.busy = true;
        m_statements.push_back(c);
        return Lease(*this, c.stmt, true, true);
    }
    void *stmt = allocStatement();
    auto text = wide(sql);
    const SQLRETURN rc = SQLPrepareW(static_cast<SQLHSTMT>(stmt), text.data(), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) {
        DbError e = diagnostics(SQL_HANDLE_STMT, stmt, QStringLiteral("Cannot prepare a statement"));
        freeStatement(stmt);
        throw e;
    }
    // Not kept: a statement of "*" columns, or the same text already running (a hook's own).
    if (!keep || found != m_statements.end())
        return Lease(*this, stmt, false, true);
    if (m_statements.size() >= kCachedStatements) {
        auto idle = std::find_if(m_statements.begin(), m_statements.end(), [](const Cached &c) { return !c.busy; });
        if (idle == m_statements.end())
            return Lease(*this, stmt, false, true);
        freeStatement(idle->stmt);
        m_statements.erase(idle);
    }
    m_statements.push_back(Cached{sql, stmt, true});
    return Lease(*this, stmt, true, true);
}

void DbConnection::release(void *handle, bool cached, bool failed)
{
    auto stmt = static_cast<SQLHSTMT>(handle);
    auto entry = std::find_if(m_statements.begin(), m_statements.end(),
                              [&](const Cached &c) { return c.stmt == handle; });
    if (!cached || entry == m_statements.end()) {
        freeStatement(handle);
        return;
    }
    // A statement that failed is not trusted again; a good one is left as freshly prepared.
    const bool clean = !failed && SQL_SUCCEEDED(SQLFreeStmt(stmt, SQL_CLOSE))
        && SQL_SUCCEEDED(SQLFreeStmt(stmt, SQL_UNBIND)) && SQL_SUCCEEDED(SQLFreeStmt(stmt, SQL_RESET_PARAMS))
        && SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0))
        && SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0))
        && SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0));
    if (clean) {
        entry->busy = false;
        return;
    }
    freeStatement(handle);
    m_statements.erase(entry);
}

void DbConnection::bindAndRun(void *handle, bool prepared, const QString &sql, const DbParams &params)
{
    if (g_hook) {
        try {
            g_hook(sql);
        } catch (const DbError &) {
            m_hookFailed = true;
            throw;
        }
    }
    if (g_trace)
        g_trace(sql, params);
    auto stmt = static_cast<SQLHSTMT>(handle);
    std::vector<BoundParam> bound(static_cast<size_t>(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        BoundParam &b = bound[size_t(i)];
        SQLUSMALLINT n = SQLUSMALLINT(i + 1);
        SQLRETURN rc;
        if (v.isNull()) {
            b.indicator = SQL_NULL_DATA;
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0,
                                  nullptr, 0, &b.indicator);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
            b.integer = v.toLongLong();
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                  &b.integer, 0, nullptr);
        } else if (v.typeId() == QMetaType::Double) {
            b.real = v.toDouble();
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                  &b.real, 0, nullptr);
        } else {
            const QString s = v.toString();
            b.text = wide(s);
            b.indicator = SQLLEN(s.size() * sizeof(SQLWCHAR));
            rc = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  SQLULEN(std::max<qsizetype>(s.size(), 1)), 0, b.text.data(),
                                  SQLLEN(b.text.size() * sizeof(SQLWCHAR)), &b.indicator);
        }
        check(rc, SQL_HANDLE_STMT, stmt, "Cannot bind a parameter");
    }
    if (prepared) {
        check(SQLExecute(stmt), SQL_HANDLE_STMT, stmt, "Statement failed");
        return;
    }
    auto text = wide(sql);
    check(SQLExecDirectW(stmt, text.data(), SQL_NTS), SQL_HANDLE_STMT, stmt, "Statement failed");
}

namespace {

struct Columns {
    QStringList names;
    std::vector<SQLULEN> sizes;
    bool allSmall = true;
};

Columns describe(SQLHSTMT stmt)
{
    SQLSMALLINT ncols = 0;
    check(SQLNumResultCols(stmt, &ncols), SQL_HANDLE_STMT, stmt, "No result columns");
    Columns cols;
    for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
        SQLWCHAR name[256];
        SQLSMALLINT nameLen = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(stmt, c, name, 256, &nameLen, &type, &size, &digits, &nullable),
              SQL_HANDLE_STMT, stmt, "Cannot describe a column");
        cols.names << fromWide(name, std::min<SQLSMALLINT>(nameLen, 255));
        // Numbers and dates are described by digits, not by their text width.
        if (size < 64)
            size = 64;
        if (size > 4096)
            cols.allSmall = false;
        cols.sizes.push_back(size);
    }
    return cols;
}

// Block fetch into bound column arrays: far fewer driver calls per row. Every attribute
// must take: without the fetched count or the row states the rows would be lost or read
// from stale buffers. Null when a value came longer than its column was described.
std::shared_ptr<ResultRows> fetchBlocks(SQLHSTMT stmt, const Columns &cols)
{
    const size_t ncols = cols.sizes.size();
    // Narrow (UTF-8) buffers: the driver's wide conversion costs more than the fetch.
    std::vector<SQLULEN> widths(ncols);
    size_t rowWidth = 0;
    for (size_t c = 0; c < ncols; ++c) {
        widths[c] = cols.sizes[c] * 4 + 1;
        if (g_fetchWidthLimit > 0)
            widths[c] = std::min(widths[c], g_fetchWidthLimit + 1);
        rowWidth += widths[c];
    }
    // About a megabyte of buffers, however wide the row: the copies stay in the cache.
    SQLULEN block = std::clamp<SQLULEN>(SQLULEN((size_t(1) << 20) / rowWidth), 1, 256);
    // The driver holds the whole result and knows its size: a small one gets small buffers.
    SQLLEN known = -1;
    if (SQL_SUCCEEDED(SQLRowCount(stmt, &known)) && known >= 0)
        block = std::clamp<SQLULEN>(SQLULEN(known), 1, block);
    SQLULEN fetched = 0;
    std::vector<SQLUSMALLINT> states(block, SQL_ROW_NOROW);
    check(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
          SQL_HANDLE_STMT, stmt, "Cannot bind by column");
    check(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(block), 0),
          SQL_HANDLE_STMT, stmt, "Cannot set the row array size");
    check(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), SQL_HANDLE_STMT, stmt,
          "Cannot count the fetched rows");
    check(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, states.data(), 0), SQL_HANDLE_STMT, stmt,
          "Cannot read the row states");
    // Written by the driver before they are read: no need to clear them first.
    std::vector<std::unique_ptr<char[]>> buffers(ncols);
    std::vector<std::vector<SQLLEN>> indicators(ncols, std::vector<SQLLEN>(block));
    for (size_t c = 0; c < ncols; ++c) {
        buffers[c].reset(new char[widths[c] * block]);
        check(SQLBindCol(stmt, SQLUSMALLINT(c + 1), SQL_C_CHAR, buffers[c].get(), SQLLEN(widths[c]),
                         indicators[c].data()),
              SQL_HANDLE_STMT, stmt, "Cannot bind a column");
    }
    auto rows = std::make_shared<ResultRows>(int(ncols));
    std::vector<const char *> values(ncols);
    std::vector<size_t> lengths(ncols);
    for (;;) {
        SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        check(rc, SQL_HANDLE_STMT, stmt, "Fetch failed");
        if (fetched > block)
            throw DbError(-1, QStringLiteral("HY000"), QStringLiteral("The driver fetched more rows than asked"));
        for (SQLULEN r = 0; r < fetched; ++r) {
            if (states[r] == SQL_ROW_ERROR)
                throw diagnostics(SQL_HANDLE_STMT, stmt, QStringLiteral("A row could not be read"));
            for (size_t c = 0; c < ncols; ++c) {
                const SQLLEN ind = indicators[c][r];
                if (ind == SQL_NULL_DATA) {
                    values[c] = nullptr;
                    continue;
                }
                // Longer than the column said: the buffer holds only its start.
                if (ind == SQL_NO_TOTAL || (ind >= 0 && SQLULEN(ind) >= widths[c]))
                    return nullptr;
                if (ind < 0)
                    throw DbError(-1, QStringLiteral("HY000"), QStringLiteral("A value came without its length"));
                values[c] = buffers[c].get() + r * widths[c];
                lengths[c] = size_t(ind);
            }
            rows->append(values.data(), lengths.data());
        }
    }
    return rows;
}

// Row by row, each value read whole in pieces.
std::shared_ptr<ResultRows> fetchRows(SQLHSTMT stmt, const Columns &cols)
{
    const size_t ncols = cols.sizes.size();
    auto rows = std::make_shared<ResultRows>(int(ncols));
    std::vector<std::optional<QByteArray>> row(ncols);
    std::vector<const char *> values(ncols);
    std::vector<size_t> lengths(ncols);
    for (;;) {
        SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        check(rc, SQL_HANDLE_STMT, stmt, "Fetch failed");
        for (size_t c = 0; c < ncols; ++c) {
            row[c] = readWhole(stmt, SQLUSMALLINT(c + 1));
            values[c] = row[c] ? row[c]->constData() : nullptr;
            lengths[c] = row[c] ? size_t(row[c]->size()) : 0;
        }
        rows->append(values.data(), lengths.data());
    }
    return rows;
}

} // namespace

ResultSet DbConnection::query(const QString &sql, const DbParams &params)
{
    try {
        {
            Lease l = lease(sql, true);
            bindAndRun(l.stmt(), l.prepared(), sql, params);
            const Columns cols = describe(l.stmt());

            if (cols.names.isEmpty())
                return ResultSet(cols.names, std::make_shared<ResultRows>(0));
            if (cols.allSmall) {
                if (auto rows = fetchBlocks(l.stmt(), cols))
                    return ResultSet(cols.names, std::move(rows));
            } else {
                return ResultSet(cols.names, fetchRows(l.stmt(), cols));
            }
        }
        // A value was longer than its column was described: the statement runs once more
        // and is read row by row, each value whole.
        Lease l = lease(sql, true);
        bindAndRun(l.stmt(), l.prepared(), sql, params);
        const Columns cols = describe(l.stmt());
        return ResultSet(cols.names, fetchRows(l.stmt(), cols));
    } catch (const DbError &e) {
        noteLost(e);
        throw;
    }
}

qint64 DbConnection::execute(const QString &sql, const DbParams &params)
{
    try {
        // Without values the driver sends the text as it is, in one round trip already.
        Lease l = lease(sql, !params.isEmpty());
        bindAndRun(l.stmt(), l.prepared(), sql, params);
        SQLLEN count = 0;
        check(SQLRowCount(l.stmt(), &count), SQL_HANDLE_STMT, l.stmt(), "Cannot count the changed rows");
        return qint64(count);
    } catch (const DbError &e) {
        noteLost(e);
        throw;
    }
}

qint64 DbConnection::lastInsertId()
{
    ResultSet rs = query(QStringLiteral("select last_insert_id() as id"));
    return rs.text(0).toLongLong();
}

void DbConnection::setAutoCommit(bool on)
{
    auto dbc = static_cast<SQLHDBC>(m_dbc);
    try {
        check(SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT,
                                 reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
              SQL_HANDLE_DBC, dbc, "Cannot change autocommit");
    } catch (const DbError &e) {
        noteLost(e);
        throw;
    }
}

void DbConnection::begin()
{
    refuseWhenLost();
    if (!m_connected)
        throw DbError(0, QStringLiteral("08003"), QStringLiteral("Connection not open"));
    if (g_hook)
        g_hook(QStringLiteral("begin"));
    if (g_trace)
        g_trace(QStringLiteral("begin"), {});
    setAutoCommit(false);
    m_inTransaction = true;
}

void DbConnection::commit()
{
    auto dbc = static_cast<SQLHDBC>(m_dbc);
    refuseWhenLost();
    if (g_hook)
        g_hook(QStringLiteral("commit"));
    if (g_trace)
        g_trace(QStringLiteral("commit"), {});
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_COMMIT);
    m_inTransaction = false;
    try {
        check(rc, SQL_HANDLE_DBC, dbc, "Commit failed");
        if (g_afterCommit)
            g_afterCommit(*this);
    } catch (DbError &e) {
        noteLost(e);
        // The server may have committed before the link went: the caller must look.
        if (e.isLostLink())
            e.markRaisedByCommit();
        throw;
    }
    setAutoCommit(true);
}

void DbConnection::setAfterCommitHook(AfterCommitHook hook) { g_afterCommit = std::move(hook); }

void DbConnection::rollback()
{
    auto dbc = static_cast<SQLHDBC>(m_dbc);
    m_inTransaction = false;
    if (!m_connected)
        return;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
    // Back to one statement at a time even when the rollback itself failed.
    SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    try {
        check(rc, SQL_HANDLE_DBC, dbc, "Rollback failed");
    } catch (const DbError &e) {
        noteLost(e);
        throw;
    }
}

// Counters work on different candidates side by side. Under read committed the
// statements lock only the rows they change, not the gaps between index entries, so
// one counter's delete-then-insert of a candidate's rows never deadlocks with
// another's. Checks that decide a write lock their rows or rely on affected rows.
Transaction::Transaction(DbConnection &db) : m_db(db)
{
    m_db.execute(QStringLiteral("set transaction isolation level read committed"));
    m_db.begin();
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_db.rollback();
    } catch (const DbError &) {
        // A lost link has already discarded the transaction on the server.
    }
}

void Transaction::commit()
{
    m_db.commit();
    m_done = true;
}
