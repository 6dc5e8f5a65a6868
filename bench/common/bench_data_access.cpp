// Reads every student row through the data layer and through the mariadb client in
// batch mode, and prints both times and their ratio.
//   bench_data_access [runs]   (ZORVE_DB_SERVER and ZORVE_DB_SOCKET as set by scripts/lib/setup.sh)
#include "BenchClient.h"
#include "Median.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

static const char *kQuery = "select * from student order by frank";

static qint64 viaLayer(int &rows)
{
    QElapsedTimer t;
    t.start();
    ResultSet rs = Db().query(QString::fromLatin1(kQuery));
    // Touch every value the way a window reads them.
    qint64 chars = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (int c = 0; c < rs.columns().size(); ++c)
            chars += rs.text(c).size();
    rows = rs.rowCount();
    return t.elapsed();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 5;
    EstablishDbConnection();
    std::vector<qint64> layer, client;
    int rowsLayer = 0, rowsClient = 0;
    viaLayer(rowsLayer); // warm the server's buffers
    for (int i = 0; i < runs; ++i) {
        layer.push_back(viaLayer(rowsLayer));
        client.push_back(TimeViaClient(QString::fromLatin1(kQuery), rowsClient));
    }
    const qint64 l = Median(layer), c = Median(client);
    std::printf("rows: layer %d, client %d\n", rowsLayer, rowsClient);
    std::printf("median of %d runs: layer %lld ms, mariadb client %lld ms, ratio %.2f\n", runs,
                (long long)l, (long long)c, c ? double(l) / double(c) : 0.0);
    return 0;
}
