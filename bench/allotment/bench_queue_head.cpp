// Times the merit-queue head query (the wait screen's poll) on the database as it
// stands, prints its plan and the median of the runs.
//   bench_queue_head [runs] [registered]   (ZORVE_DB_SERVER as set by scripts/lib/setup.sh)
// With `registered` given, the run first registers that many candidates of the course
// in the control row's counselling type (best ranks at one centre, one in fifty held,
// the better half allotted), so the head lies behind served candidates.
#include "Median.h"
#include "allotment/AllotQueries.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? atoi(argv[1]) : 51;
    const int registered = argc > 2 ? atoi(argv[2]) : 0;
    EstablishDbConnection();
    const ResultSet control = Db().query("select fsubcode, fcountype from control");
    const QString course = control.raw(0), type = control.text(1);

    if (registered > 0) {
        Db().execute("delete from seatallot");
        Db().execute("update student set fregister = null, fverify = null, fcollcode = null, fhold = null,"
                     " fsuspend = null");
        Db().execute(QStringLiteral("update student set fregister = 'T', fverify = 'T' where fsubcode = ?"
                                    " order by frank limit %1").arg(registered), {course});
        Db().execute(QStringLiteral("update student set fcollcode = 'E001' where fregister = 'T'"
                                    " order by frank limit %1").arg(registered / 2), {});
        Db().execute("update student set fhold = 'T' where fregister = 'T' and mod(frank, 50) = 0");
        Db().execute("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                     " fverifydate) select app_no, fexamregno, frank, fsubcode, ?, now(), 'BENGALURU', now()"
                     " from student where fregister = 'T' order by frank", {type});
    }
    const int students = Db().query("select count(*) from student").text(0).toInt();
    const int rows = Db().query("select count(*) from seatallot where fcountype = ? and fcanceldate is null", {type})
                         .text(0).toInt();

    std::vector<qint64> times;
    std::optional<QueueHead> head;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer t;
        t.start();
        head = ReadQueueHead(Db(), course, type);
        const qint64 us = t.nsecsElapsed() / 1000;
        if (i > 0)
            times.push_back(us);
    }
    std::printf("%d candidates, %d live registration rows of %s; head: %s rank %s\n", students, rows,
                qPrintable(type), head ? qPrintable(head->key.appNo) : "none", head ? qPrintable(head->rank) : "-");
    const QueueHeadQuery q = QueueHeadStatement(course, type);
    const ResultSet plan = Db().query("explain " + q.sql, q.params);
    for (int r = 0; r < plan.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < plan.columns().size(); ++c)
            cells << plan.columns()[c] + "=" + plan.textAt(r, c);
        std::printf("plan: %s\n", qPrintable(cells.join(", ")));
    }
    std::printf("queue head: median of %d runs %.2f ms, fastest %.2f ms\n", runs, Median(times) / 1000.0,
                *std::min_element(times.begin(), times.end()) / 1000.0);
    return 0;
}
