#pragma once
// The floor the data layer is measured against: the same statements on the MariaDB
// C API, over one connection opened once, as plain text queries. Nothing is kept
// beyond what the C API itself holds.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mysql.h>

class CApiFloor {
public:
    // Connects to ZORVE_DB_SERVER ("host:port") as the program's user; exits on failure.
    CApiFloor()
    {
        m_db = mysql_init(nullptr);
        const QByteArray server = qgetenv("ZORVE_DB_SERVER");
        const int colon = server.lastIndexOf(':');
        const QByteArray host = colon > 0 ? server.left(colon) : server;
        const unsigned port = colon > 0 ? server.mid(colon + 1).toUInt() : 0;
        mysql_options(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(m_db, host.constData(), "admin", "Quorval$2041", "zorve_coun", port,
                                nullptr, 0)) {
            std::fprintf(stderr, "C API: %s\n", mysql_error(m_db));
            std::exit(1);
        }
    }
    ~CApiFloor() { mysql_close(m_db); }
    CApiFloor(const CApiFloor &) = delete;
    CApiFloor &operator=(const CApiFloor &) = delete;

    // Runs `sql`, stores the whole result, reads every value once and frees the result.
    // Returns the number of rows; `bytes` gets the sum of the values' lengths.
    long long readAll(const QByteArray &sql, long long &bytes)
    {
        bytes = 0;
        if (mysql_real_query(m_db, sql.constData(), sql.size()) != 0)
            fail();
        MYSQL_RES *res = mysql_store_result(m_db);
        if (!res && mysql_field_count(m_db) != 0)
            fail();
        if (!res)
            return 0;
        const unsigned cols = mysql_num_fields(res);
        long long rows = 0;
        unsigned char seen = 0;
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long *len = mysql_fetch_lengths(res);
            for (unsigned c = 0; c < cols; ++c) {
                if (row[c] && len[c]) {
                    bytes += static_cast<long long>(len[c]);
                    seen ^= static_cast<unsigned char>(row[c][0] ^ row[c][len[c] - 1]);
                }
            }
            ++rows;
        }
        mysql_free_result(res);
        m_sink ^= seen;
        return rows;
    }

    // Text with the characters that would break a quoted literal escaped; for the floor's
    // own statements only, never for the program's.
    QByteArray quoted(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        QByteArray out(utf8.size() * 2 + 1, Qt::Uninitialized);
        const unsigned long n = mysql_real_escape_string(m_db, out.data(), utf8.constData(), utf8.size());
        out.truncate(int(n));
        return '\'' + out + '\'';
    }

    MYSQL *handle() { return m_db; }

private:
    [[noreturn]] void fail()
    {
        std::fprintf(stderr, "C API: %s\n", mysql_error(m_db));
        std::exit(1);
    }

    MYSQL *m_db = nullptr;
    unsigned char m_sink = 0;
};
