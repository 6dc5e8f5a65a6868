#pragma once
// What the benchmarks compare the data layer with: the same query through the mariadb
// command-line client in batch mode, on the server of ZORVE_DB_SERVER ("host:port").
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs `sql` in the client and returns the milliseconds it took; `rows` gets the
// number of lines it printed.
inline qint64 TimeViaClient(const QString &sql, int &rows)
{
    QStringList args{"--no-defaults", "--batch", "--skip-column-names", "-uadmin", "-pQuorval$2041"};
    const QString server = qEnvironmentVariable("ZORVE_DB_SERVER");
    const int colon = server.lastIndexOf(':');
    args << "-h" << (colon > 0 ? server.left(colon) : server);
    if (colon > 0)
        args << "-P" << server.mid(colon + 1);
    args << "zorve_coun" << "-e" << sql;
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start("mariadb", args);
    p.waitForFinished(-1);
    const QByteArray out = p.readAllStandardOutput();
    const qint64 ms = t.elapsed();
    rows = int(out.count('\n'));
    return ms;
}
