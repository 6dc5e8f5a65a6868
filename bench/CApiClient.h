#pragma once
// The floor the benchmarks measure the data layer against: the same statements over
// one open connection of the MariaDB C API, values written into the text, each result
// fetched whole and released. The benchmarks' set-up runs here too: it has no read
// timeout, so a set-up of several minutes is not cut off like a counter's read.
// Errors are thrown as std::runtime_error.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

struct st_mysql;
struct st_mysql_stmt;

class CApiClient {
public:
    // The program's server (ZORVE_DB_SERVER), user, password and database.
    CApiClient();
    ~CApiClient();
    CApiClient(const CApiClient &) = delete;
    CApiClient &operator=(const CApiClient &) = delete;

    // The rows of a query as text (NULL as a null QString); throws on an error.
    std::vector<QStringList> query(const QString &sql, const QVariantList &params = {});
    // Runs a statement; returns the rows it changed.
    qint64 execute(const QString &sql, const QVariantList &params = {});
    // Runs a query, fetches every row and releases the result: the nanoseconds taken.
    qint64 timeQuery(const QString &sql, const QVariantList &params = {});
    // Runs `sql` as it stands, stores the whole result, reads every value once and
    // frees the result. Returns the number of rows; `bytes` gets the values' lengths.
    qint64 readAll(const QByteArray &sql, qint64 &bytes);

    // Runs `sql` as a statement prepared on the server (once per text, kept open), its
    // values bound, the whole result stored and every value read once; the
    // nanoseconds taken from binding the values to releasing the result. `rows` gets
    // the number of rows. The floor for the data layer, which prepares its statements
    // once per connection too.
    qint64 timePrepared(const QString &sql, const QVariantList &params, qint64 *rows = nullptr);

    // The statement with its "?" markers replaced by the values as literals.
    QString literal(const QString &sql, const QVariantList &params);
    // Text as a quoted literal, its special characters escaped.
    QString quoted(const QString &text);
    // Its plan, one line per row of EXPLAIN.
    QStringList explain(const QString &sql, const QVariantList &params = {});
    // The rows the server's storage engine read to answer it once (Handler_read_*).
    qint64 rowsExamined(const QString &sql, const QVariantList &params = {});

    // The open connection, for what the calls here do not cover (transactions).
    st_mysql *handle() { return m_db; }

private:
    void run(const QString &sql);
    [[noreturn]] void fail(const QByteArray &sql);
    qint64 handlerReads();

    st_mysql_stmt *prepared(const QString &sql);

    st_mysql *m_db = nullptr;
    std::vector<std::pair<QString, st_mysql_stmt *>> m_prepared;
    unsigned char m_sink = 0;   // what readAll saw, so the reads are not left out
};
