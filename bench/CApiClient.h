#pragma once
// The floor the benchmarks measure the data layer against: the same statements over
// one open connection of the MariaDB C API, values written into the text, each result
// fetched whole and released. The benchmarks' set-up runs here too: it has no read
// timeout, so a set-up of several minutes is not cut off like a counter's read.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

struct st_mysql;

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

    // The statement with its "?" markers replaced by the values as literals.
    QString literal(const QString &sql, const QVariantList &params);
    // Its plan, one line per row of EXPLAIN.
    QStringList explain(const QString &sql, const QVariantList &params = {});
    // The rows the server's storage engine read to answer it once (Handler_read_*).
    qint64 rowsExamined(const QString &sql, const QVariantList &params = {});

private:
    void run(const QString &sql);
    qint64 handlerReads();

    st_mysql *m_db = nullptr;
};
