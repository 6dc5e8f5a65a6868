#include "common/DbConnection.h"
#include <sql.h>
#include <sqlext.h>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

DbConnection::StatementHook g_hook;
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

// One column of the current row, whole: a value longer than the buffer comes in pieces.
ResultSet::Cell readWhole(SQLHSTMT stmt, SQLUSMALLINT column)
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
    return value;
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

DbConnection::DbConnection()
{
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

void DbConnection::run(void *handle, const QString &sql, const DbParams &params)
{
    if (g_hook)
        g_hook(sql);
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
    auto text = wide(sql);
    check(SQLExecDirectW(stmt, text.data(), SQL_NTS), SQL_HANDLE_STMT, stmt, "Statement failed");
}

ResultSet DbConnection::query(const QString &sql, const DbParams &params)
{
    try {
        return fetchAll(sql, params, true);
    } catch (const DbError &e) {
        noteLost(e);
        throw;
    }
}

ResultSet DbConnection::fetchAll(const QString &sql, const DbParams &params, bool blockFetch)
{
    auto stmt = static_cast<SQLHSTMT>(allocStatement());
    struct Guard { DbConnection *c; void *s; ~Guard() { c->freeStatement(s); } } guard{this, stmt};
    run(stmt, sql, params);

    SQLSMALLINT ncols = 0;
    check(SQLNumResultCols(stmt, &ncols), SQL_HANDLE_STMT, stmt, "No result columns");
    QStringList names;
    std::vector<SQLULEN> sizes;
    bool allSmall = true;
    for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
        SQLWCHAR name[256];
        SQLSMALLINT nameLen = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(stmt, c, name, 256, &nameLen, &type, &size, &digits, &nullable),
              SQL_HANDLE_STMT, stmt, "Cannot describe a column");
        names << fromWide(name, std::min<SQLSMALLINT>(nameLen, 255));
        // Numbers and dates are described by digits, not by their text width.
        if (size < 64)
            size = 64;
        if (size > 4096)
            allSmall = false;
        sizes.push_back(size);
    }

    std::vector<std::vector<ResultSet::Cell>> rows;
    if (ncols == 0)
        return ResultSet(names, std::move(rows));

    if (allSmall && blockFetch) {
        // Block fetch into bound column arrays: far fewer driver calls per row. Every
        // attribute must take: without the fetched count or the row states the rows
        // would be lost or read from stale buffers.
        const SQLULEN block = 256;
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
        // Narrow (UTF-8) buffers: the driver's wide conversion costs more than the fetch.
        std::vector<std::vector<char>> buffers(static_cast<size_t>(ncols));
        std::vector<SQLULEN> widths(static_cast<size_t>(ncols));
        std::vector<std::vector<SQLLEN>> indicators(static_cast<size_t>(ncols), std::vector<SQLLEN>(block));
        for (SQLUSMALLINT c = 0; c < ncols; ++c) {
            widths[c] = sizes[c] * 4 + 1;
            if (g_fetchWidthLimit > 0)
                widths[c] = std::min(widths[c], g_fetchWidthLimit + 1);
            buffers[c].resize(widths[c] * block);
            check(SQLBindCol(stmt, SQLUSMALLINT(c + 1), SQL_C_CHAR, buffers[c].data(),
                             SQLLEN(widths[c]), indicators[c].data()),
                  SQL_HANDLE_STMT, stmt, "Cannot bind a column");
        }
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
                std::vector<ResultSet::Cell> row(static_cast<size_t>(ncols));
                for (SQLUSMALLINT c = 0; c < ncols; ++c) {
                    const SQLLEN ind = indicators[c][r];
                    if (ind == SQL_NULL_DATA)
                        continue;
                    if (ind == SQL_NO_TOTAL || (ind >= 0 && SQLULEN(ind) >= widths[c])) {
                        // Longer than the column said: the buffer holds only its start.
                        // The statement runs again, read row by row, each value whole.
                        SQLFreeStmt(stmt, SQL_CLOSE);
                        return fetchAll(sql, params, false);
                    }
                    if (ind < 0)
                        throw DbError(-1, QStringLiteral("HY000"), QStringLiteral("A value came without its length"));
                    row[c] = QString::fromUtf8(buffers[c].data() + r * widths[c], qsizetype(ind));
                }
                rows.push_back(std::move(row));
            }
        }
    } else {
        for (;;) {
            SQLRETURN rc = SQLFetch(stmt);
            if (rc == SQL_NO_DATA)
                break;
            check(rc, SQL_HANDLE_STMT, stmt, "Fetch failed");
            std::vector<ResultSet::Cell> row(static_cast<size_t>(ncols));
            for (SQLUSMALLINT c = 0; c < ncols; ++c)
                row[c] = readWhole(stmt, SQLUSMALLINT(c + 1));
            rows.push_back(std::move(row));
        }
    }
    return ResultSet(names, std::move(rows));
}

qint64 DbConnection::execute(const QString &sql, const DbParams &params)
{
    try {
        auto stmt = static_cast<SQLHSTMT>(allocStatement());
        struct Guard { DbConnection *c; void *s; ~Guard() { c->freeStatement(s); } } guard{this, stmt};
        run(stmt, sql, params);
        SQLLEN count = 0;
        check(SQLRowCount(stmt, &count), SQL_HANDLE_STMT, stmt, "Cannot count the changed rows");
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
    setAutoCommit(false);
    m_inTransaction = true;
}

void DbConnection::commit()
{
    auto dbc = static_cast<SQLHDBC>(m_dbc);
    refuseWhenLost();
    if (g_hook)
        g_hook(QStringLiteral("commit"));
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
    // A lost link has already discarded the transaction on the server.
    if (!m_connected || m_lost)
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
