#include "CApiClient.h"
#include "common/RunValues.h"
#include <QElapsedTimer>
#include <mysql.h>
#include <stdexcept>

namespace {

// One key=value pair of the program's connection string ("" when absent).
QString pair(const QString &connection, const QString &key)
{
    for (const QString &part : connection.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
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
    const unsigned port = pair(cs, "port").toUInt();
    m_db = mysql_init(nullptr);
    mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(m_db, host.constData(), user.constData(), password.constData(), database.constData(), port,
                            nullptr, 0)) {
        const std::string error = mysql_error(m_db);
        mysql_close(m_db);
        throw std::runtime_error("C API connection failed: " + error);
    }
}

CApiClient::~CApiClient() { mysql_close(m_db); }

QString CApiClient::literal(const QString &sql, const QVariantList &params)
{
    QString out;
    int next = 0;
    for (const QChar c : sql) {
        if (c != QLatin1Char('?') || next >= params.size()) {
            out += c;
            continue;
        }
        const QVariant &v = params[next++];
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Double:
            out += v.toString();
            break;
        default:
            if (v.isNull()) {
                out += QStringLiteral("NULL");
            } else {
                const QByteArray text = v.toString().toUtf8();
                QByteArray escaped(text.size() * 2 + 1, '\0');
                escaped.resize(int(mysql_real_escape_string(m_db, escaped.data(), text.constData(), text.size())));
                out += QLatin1Char('\'') + QString::fromUtf8(escaped) + QLatin1Char('\'');
            }
        }
    }
    return out;
}

void CApiClient::run(const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    if (mysql_real_query(m_db, text.constData(), text.size()) != 0)
        throw std::runtime_error(std::string(mysql_error(m_db)) + " in: " + text.left(300).toStdString());
}

std::vector<QStringList> CApiClient::query(const QString &sql, const QVariantList &params)
{
    run(literal(sql, params));
    std::vector<QStringList> rows;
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
    if (MYSQL_RES *res = mysql_store_result(m_db))
        mysql_free_result(res);
    return qint64(mysql_affected_rows(m_db));
}

qint64 CApiClient::timeQuery(const QString &sql, const QVariantList &params)
{
    const QByteArray text = literal(sql, params).toUtf8();
    QElapsedTimer t;
    t.start();
    if (mysql_real_query(m_db, text.constData(), text.size()) != 0)
        throw std::runtime_error(mysql_error(m_db));
    if (MYSQL_RES *res = mysql_store_result(m_db)) {
        // Touch every value, as a reader of the rows would.
        const unsigned n = mysql_num_fields(res);
        unsigned long bytes = 0;
        while (mysql_fetch_row(res)) {
            const unsigned long *lengths = mysql_fetch_lengths(res);
            for (unsigned i = 0; i < n; ++i)
                bytes += lengths[i];
        }
        mysql_free_result(res);
        (void)bytes;
    }
    return t.nsecsElapsed();
}

QStringList CApiClient::explain(const QString &sql, const QVariantList &params)
{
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
    query(QStringLiteral("select 1"));
    const qint64 overhead = handlerReads() - before;
    before = handlerReads();
    query(sql, params);
    return handlerReads() - before - overhead;
}
