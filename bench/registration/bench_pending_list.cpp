// Times the registration pending list for a range of 2,000 ranks: the list builder from
// the query to a filled grid (and painted), its query alone through the data layer, and
// the same query through the mariadb client in batch mode. Prints the medians.
//   bench_pending_list [runs] [from-rank]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh;
//   the database holds the demo installation: db/demo-data.sh DIR --candidates 100000)
// The control row's scheduled to-rank is raised for the run and put back afterwards.
#include "BenchClient.h"
#include "Median.h"
#include "registration/FrmRegisterList.h"
#include "registration/FrmRegisterListQuery.h"
#include "common/ControlRow.h"
#include "common/RunValues.h"
#include "platform/grid/SpreadGrid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>

namespace {

// The list query with its values written in, for the command-line client.
QString literalQuery(const PendingQuery &q)
{
    QString sql = q.sql;
    for (const QVariant &v : q.params)
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
    return sql;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 7;
    const int from = argc > 2 ? atoi(argv[2]) : 40001;
    const QString fromRank = QString::number(from), toRank = QString::number(from + 1999);

    EstablishDbConnection();
    Run().SubjectCode = Db().query("select fsubcode from control").raw(0);
    const QString oldTo = Db().query("select ftorank from control").raw(0);
    Db().execute("update control set ftorank = 100000");

    FrmRegisterList list;
    list.show();
    const PendingQuery q = RegistrationPendingQuery(fromRank.rightJustified(5, '0'), toRank.rightJustified(5, '0'),
                                                    Run().SubjectCode);
    std::vector<qint64> build, painted, layer, client;
    int gridRows = 0, layerRows = 0, clientRows = 0;
    for (int i = 0; i <= runs; ++i) {
        // A short list between runs, so every timed build grows the grid again.
        list.text[0]->setText(fromRank);
        list.text[1]->setText(QString::number(from + 9));
        list.buildList();

        list.text[0]->setText(fromRank);
        list.text[1]->setText(toRank);
        QElapsedTimer t;
        t.start();
        list.buildList();
        const qint64 built = t.elapsed();
        list.repaint();
        const qint64 shown = t.elapsed();
        gridRows = list.spread->dataRowCnt();

        t.restart();
        layerRows = Db().query(q.sql, q.params).rowCount();
        const qint64 queried = t.elapsed();
        const qint64 viaCli = TimeViaClient(literalQuery(q), clientRows);
        if (i == 0)
            continue;   // warm-up
        build.push_back(built);
        painted.push_back(shown);
        layer.push_back(queried);
        client.push_back(viaCli);
    }

    Db().execute("update control set ftorank = ?", {oldTo.isEmpty() ? QVariant() : QVariant(oldTo.toInt())});
    std::printf("range %s-%s: grid rows %d, layer rows %d, client rows %d\n", qPrintable(fromRank),
                qPrintable(toRank), gridRows, layerRows, clientRows);
    std::printf("median of %d runs: list built %lld ms, built and painted %lld ms, query through the layer %lld ms,"
                " mariadb client %lld ms\n",
                runs, (long long)Median(build), (long long)Median(painted), (long long)Median(layer),
                (long long)Median(client));
    return 0;
}
