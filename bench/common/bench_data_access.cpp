// Reads every student row through the data layer and through the MariaDB C API, each
// path timed from sending the statement to the result released, every value read once;
// prints the medians, their ratio and each path's peak memory.
//   bench_data_access [runs]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh)
#include "CApiFloor.h"
#include "Median.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <malloc.h>

namespace {

const char *kQuery = "select * from student order by frank";

// Resident set of this process, now and at its peak since the last reset, in kB.
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts a fresh peak: memory freed earlier goes back to the system first.
void resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Pass {
    double ms = 0;
    long long rows = 0;
    long long chars = 0;
};

Pass viaLayer()
{
    QElapsedTimer t;
    t.start();
    Pass r;
    {
        ResultSet rs = Db().query(QString::fromLatin1(kQuery));
        // Every value, the way a window reads them.
        const int cols = int(rs.columns().size());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            for (int c = 0; c < cols; ++c)
                r.chars += rs.text(c).size();
        r.rows = rs.rowCount();
    }   // released here, inside the timed region
    r.ms = double(t.nsecsElapsed()) / 1e6;
    return r;
}

Pass viaCApi(CApiFloor &floor)
{
    QElapsedTimer t;
    t.start();
    Pass r;
    r.rows = floor.readAll(kQuery, r.chars);
    r.ms = double(t.nsecsElapsed()) / 1e6;
    return r;
}

// The peak resident set of one run of `path`, and how far it rose above the start.
template <class F>
std::pair<long, long> peakOf(F path)
{
    resetPeak();
    const long before = statusKb("VmRSS:");
    path();
    const long peak = statusKb("VmHWM:");
    return {peak, peak - before};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 5;
    EstablishDbConnection();
    CApiFloor floor;
    viaLayer();   // warm the server's buffers
    viaCApi(floor);

    // Alternate the two paths so a busy moment of the machine falls on both.
    std::vector<double> layer, capi;
    Pass l, c;
    for (int i = 0; i < runs; ++i) {
        l = viaLayer();
        c = viaCApi(floor);
        layer.push_back(l.ms);
        capi.push_back(c.ms);
    }
    const auto [layerPeak, layerRise] = peakOf(viaLayer);
    const auto [capiPeak, capiRise] = peakOf([&] { viaCApi(floor); });

    std::printf("rows: layer %lld, C API %lld; bytes read: C API %lld\n", l.rows, c.rows, c.chars);
    std::printf("median of %d runs (fetch, read every value, release): layer %.0f ms, C API %.0f ms, ratio %.2f\n",
                runs, Median(layer), Median(capi), Median(layer) / Median(capi));
    std::printf("peak resident: layer %ld MB (+%ld MB), C API %ld MB (+%ld MB)\n", layerPeak / 1024,
                layerRise / 1024, capiPeak / 1024, capiRise / 1024);
    return 0;
}
