/*
 * Wraps one MariaDB C API connection opened from the program's built-in connection string. Text
 * statements get their "?" values spliced in as escaped literals, and server-prepared statements
 * are cached per SQL text. The timing helpers fetch whole results and fold bytes of the values
 * into m_sink so that the reads are not skipped. Errors become std::runtime_error, either through
 * fail or through the prepared statement's own error. The destructor closes every cached statement
 * before the connection they belong to, and rowsExamined builds on query and handlerReads.
 */
#include "CApiClient.h"
#include "common/RunValues.h"
#include <QElapsedTimer>
#include <mysql.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// One key=value pair of the program's connection string ("" when absent).
QString pair(const QString &connection, const QString &key)
{
    // Parts are split on ';' with no quoting. The first part whose trimmed key matches
    // case-insensitively wins, and its value is returned untrimmed: "Server=h;Port=3306" with key
    // "port" gives "3306".
    for (const QString &part : connection.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        // eq > 0 skips parts without '=' and parts with an empty key.
        if (eq > 0 && part.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1);
    }
    return {};
}

} // namespace

CApiClient::CApiClient()
{
    const QString cs = BuiltInConnectionString();
    const QByteArray host = pair(cs, "server").toUtf8(), user = pair(cs, "uid").toUtf8(),
                     password = pair(cs, "pwd").toUtf8(), database = pair(cs, "database").toUtf8();
    // toUInt gives 0 when the port is absent or not a number, and mysql_real_connect takes 0 as
    // the default port.
    const unsigned port = pair(cs, "port").toUInt();
    m_db = mysql_init(nullptr);
    mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // On failure the handle is closed here, because a constructor that throws never reaches the
    // destructor.
    if (!mysql_real_connect(m_db, host.constData(), user.constData(), password.constData(), database.constData(), port,
                            nullptr, 0)) {
        const std::string error = mysql_error(m_db);
        mysql_close(m_db);
        throw std::runtime_error("C API connection failed: " + error);
    }
}

CApiClient::~CApiClient()
{
    for (const auto &entry : m_prepared)
        mysql_stmt_close(entry.second);
    mysql_close(m_db);
}

// This is a linear search over the cached texts. A statement stays prepared until destruction, so
// each later call with the same text reuses it.
MYSQL_STMT *CApiClient::prepared(const QString &sql)
{
    for (const auto &entry : m_prepared)
        if (entry.first == sql)
            return entry.second;
    const QByteArray text = sql.toUtf8();
    MYSQL_STMT *stmt = mysql_stmt_init(m_db);
    if (!stmt)
        fail(text);
    if (mysql_stmt_prepare(stmt, text.constData(), text.size()) != 0) {
        const std::string error = mysql_stmt_error(stmt);
        mysql_stmt_close(stmt);
        throw std::runtime_error(error + " in: " + text.left(300).toStdString());
    }
    // With this attribute, mysql_stmt_store_result fills max_length in the result metadata, which
    // sizes the output buffers further down.
    const my_bool update = 1;
    mysql_stmt_attr_set(stmt, STMT_ATTR_UPDATE_MAX_LENGTH, &update);
    m_prepared.emplace_back(sql, stmt);
    return stmt;
}

qint64 CApiClient::timePrepared(const QString &sql, const QVariantList &params, qint64 *rows)
{
    MYSQL_STMT *stmt = prepared(sql);
    // This reports the statement's error, not the connection's.
    const auto failed = [&] {
        throw std::runtime_error(std::string(mysql_stmt_error(stmt)) + " in: " + sql.left(300).toStdString());
    };
    QElapsedTimer t;
    t.start();
    // The values: integers and doubles as such, NULL as NULL, the rest as text.
    std::vector<MYSQL_BIND> in(size_t(params.size()));
    // The backing vectors are sized once and never grow, so the pointers the binds keep into them
    // stay valid through execute.
    std::vector<QByteArray> texts(size_t(params.size()));
    std::vector<long long> ints(size_t(params.size()));
    std::vector<double> doubles(size_t(params.size()));
    for (size_t i = 0; i < in.size(); ++i) {
        const QVariant &v = params[qsizetype(i)];
        MYSQL_BIND &b = in[i];
        std::memset(&b, 0, sizeof b);
        if (v.isNull()) {
            b.buffer_type = MYSQL_TYPE_NULL;
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt) {
            // A ULongLong value is not among these types, so it falls through to the text branch.
            ints[i] = v.toLongLong();
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &ints[i];
        } else if (v.typeId() == QMetaType::Double) {
            doubles[i] = v.toDouble();
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &doubles[i];
        } else {
            texts[i] = v.toString().toUtf8();
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = texts[i].data();
            b.buffer_length = static_cast<unsigned long>(texts[i].size());
        }
    }
    // With no parameters, binding is skipped entirely.
    if (!in.empty() && mysql_stmt_bind_param(stmt, in.data()) != 0)
        failed();
    if (mysql_stmt_execute(stmt) != 0 || mysql_stmt_store_result(stmt) != 0)
        failed();
    qint64 count = 0;
    // Statements without a result set have no metadata, so count stays 0.
    if (MYSQL_RES *meta = mysql_stmt_result_metadata(stmt)) {
        // Every value as text, in buffers as wide as the widest value stored (numbers
        // report their binary width there: at least 64 bytes).
        const unsigned n = mysql_num_fields(meta);
        const MYSQL_FIELD *fields = mysql_fetch_fields(meta);
        std::vector<MYSQL_BIND> out(n);
        std::vector<QByteArray> buffers(n);
        std::vector<unsigned long> lengths(n);
        std::vector<my_bool> nulls(n);
        for (unsigned c = 0; c < n; ++c) {
            // A column whose max_length is 10 gets 65 bytes, and one with 200 gets 201. The extra
            // byte leaves room for a terminator.
            buffers[c].resize(std::max<qsizetype>(qsizetype(fields[c].max_length), 64) + 1);
            std::memset(&out[c], 0, sizeof out[c]);
            out[c].buffer_type = MYSQL_TYPE_STRING;
            out[c].buffer = buffers[c].data();
            out[c].buffer_length = static_cast<unsigned long>(buffers[c].size());
            out[c].length = &lengths[c];
            out[c].is_null = &nulls[c];
        }
        mysql_free_result(meta);
        // A result with no columns is never bound.
        if (n && mysql_stmt_bind_result(stmt, out.data()) != 0)
            failed();
        unsigned char seen = 0;
        while (true) {
            const int status = mysql_stmt_fetch(stmt);
            if (status == MYSQL_NO_DATA)
                break;
            // Only status 1 is an error; any other status is counted as a fetched row.
            if (status == 1)
                failed();
            for (unsigned c = 0; c < n; ++c)
                if (!nulls[c] && lengths[c])
                    seen ^= static_cast<unsigned char>(buffers[c][0] ^ buffers[c][qsizetype(lengths[c]) - 1]);
            ++count;
        }
        m_sink ^= seen;
    }
    // This frees the stored rows but keeps the statement prepared for the next call.
    mysql_stmt_free_result(stmt);
    const qint64 ns = t.nsecsElapsed();
    if (rows)
        *rows = count;
    return ns;
}

// Each '?' takes the next value in order. Once the values run out, any remaining '?' is copied as
// it stands.
QString CApiClient::literal(const QString &sql, const QVariantList &params)
{
    QString out;
    int next = 0;
    for (const QChar c : sql) {
        if (c != QLatin1Char('?') || next >= params.size()) {
            out += c;
            continue;
        }
        // A null of a number type is still NULL, not its zero.
        const QVariant &v = params[next++];
        if (v.isNull()) {
            out += QStringLiteral("NULL");
            continue;
        }
        switch (v.typeId()) {
        // Numbers go in unquoted, written by QVariant::toString.
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Double:
            out += v.toString();
            break;
        default:
            out += quoted(v.toString());
        }
    }
    return out;
}

QString CApiClient::quoted(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The buffer is 2n+1 bytes, the worst case mysql_real_escape_string allows for, and is cut
    // back to the length it returns.
    QByteArray escaped(utf8.size() * 2 + 1, Qt::Uninitialized);
    escaped.resize(qsizetype(mysql_real_escape_string(m_db, escaped.data(), utf8.constData(), utf8.size())));
    return QLatin1Char('\'') + QString::fromUtf8(escaped) + QLatin1Char('\'');
}

void CApiClient::fail(const QByteArray &sql)
{
    throw std::runtime_error(std::string(mysql_error(m_db)) + " in: " + sql.left(300).toStdString());
}

void CApiClient::run(const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    if (mysql_real_query(m_db, text.constData(), text.size()) != 0)
        fail(text);
}

std::vector<QStringList> CApiClient::query(const QString &sql, const QVariantList &params)
{
    run(literal(sql, params));
    std::vector<QStringList> rows;
    // A statement that returns no rows gives an empty vector here.
    MYSQL_RES *res = mysql_store_result(m_db);
    if (!res)
        return rows;
    const unsigned n = mysql_num_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long *lengths = mysql_fetch_lengths(res);
        QStringList values;
        for (unsigned i = 0; i < n; ++i)
            values << (row[i] ? QString::fromUtf8(row[i], qsizetype(lengths[i])) : QString());
        rows.push_back(values);
    }
    mysql_free_result(res);
    return rows;
}

qint64 CApiClient::execute(const QString &sql, const QVariantList &params)
{
    run(literal(sql, params));
    // Any result is stored and freed so that the connection is ready for the next statement.
    if (MYSQL_RES *res = mysql_store_result(m_db))
        mysql_free_result(res);
    return qint64(mysql_affected_rows(m_db));
}

qint64 CApiClient::timeQuery(const QString &sql, const QVariantList &params)
{
    // The literal is built before the timer starts, so only the round trip and the fetch are
    // timed.
    const QByteArray text = literal(sql, params).toUtf8();
    qint64 bytes = 0;
    QElapsedTimer t;
    t.start();
    readAll(text, bytes);
    return t.nsecsElapsed();
}

qint64 CApiClient::readAll(const QByteArray &sql, qint64 &bytes)
{
    bytes = 0;
    if (mysql_real_query(m_db, sql.constData(), sql.size()) != 0)
        fail(sql);
    MYSQL_RES *res = mysql_store_result(m_db);
    // A null result is an error only when the statement should have had columns. With a field
    // count of 0, the statement simply returns no rows.
    if (!res && mysql_field_count(m_db) != 0)
        fail(sql);
    if (!res)
        return 0;
    // Touch every value, as a reader of the rows would.
    const unsigned cols = mysql_num_fields(res);
    qint64 rows = 0;
    unsigned char seen = 0;
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long *len = mysql_fetch_lengths(res);
        for (unsigned c = 0; c < cols; ++c) {
            if (row[c] && len[c]) {
                bytes += qint64(len[c]);
                seen ^= static_cast<unsigned char>(row[c][0] ^ row[c][len[c] - 1]);
            }
        }
        ++rows;
    }
    mysql_free_result(res);
    m_sink ^= seen;
    return rows;
}

QStringList CApiClient::explain(const QString &sql, const QVariantList &params)
{
    // Each EXPLAIN row becomes one line of name=value cells.
    run(QStringLiteral("explain ") + literal(sql, params));
    QStringList lines;
    MYSQL_RES *res = mysql_store_result(m_db);
    if (!res)
        return lines;
    const unsigned n = mysql_num_fields(res);
    const MYSQL_FIELD *fields = mysql_fetch_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        QStringList cells;
        for (unsigned i = 0; i < n; ++i)
            if (row[i])
                cells << QString::fromUtf8(fields[i].name) + QLatin1Char('=') + QString::fromUtf8(row[i]);
        lines << cells.join(QStringLiteral(", "));
    }
    mysql_free_result(res);
    return lines;
}

// This sums the second column, the value, of every Handler_read_* status row.
qint64 CApiClient::handlerReads()
{
    qint64 sum = 0;
    for (const QStringList &row : query(QStringLiteral("show session status like 'Handler_read%'")))
        sum += row.value(1).toLongLong();
    return sum;
}

qint64 CApiClient::rowsExamined(const QString &sql, const QVariantList &params)
{
    // Reading the counters counts rows too: take off what a statement that reads no
    // table adds.
    qint64 before = handlerReads();
    // The baseline covers reading the counters plus a statement that touches no table. If that
    // adds 3 and the counters rise by 103 around the real query, the result is 100.
    query(QStringLiteral("select 1"));
    const qint64 overhead = handlerReads() - before;
    // A fresh reading is taken so that the baseline's own reads are not counted twice.
    before = handlerReads();
    query(sql, params);
    return handlerReads() - before - overhead;
}
