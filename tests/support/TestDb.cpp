#include "support/TestDb.h"
#include "common/RunValues.h"
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <stdexcept>
#include <utility>

namespace TestDb {

void connect()
{
    // Frees the connections earlier tests replaced, as the main loop would have.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    EstablishDbConnection();
}

std::unique_ptr<DbConnection> openExtra()
{
    auto db = std::make_unique<DbConnection>();
    db->open(BuiltInConnectionString());
    return db;
}

QVariant value(const QString &sql, const QVariantList &params)
{
    auto db = openExtra();
    const ResultSet rs = db->query(sql, params);
    if (rs.isEmpty() || rs.isNull(0))
        return QVariant();
    return rs.raw(0);
}

int count(const QString &sql, const QVariantList &params) { return value(sql, params).toInt(); }

void runScript(DbConnection &db, const QString &script)
{
    QString current;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            const QString stmt = current.trimmed().chopped(1).trimmed();
            // The driver sets the character set itself and refuses SET NAMES.
            if (!stmt.isEmpty() && !stmt.startsWith(QLatin1String("set names"), Qt::CaseInsensitive))
                db.execute(stmt);
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        db.execute(current.trimmed());
}

void resetSchema()
{
    QFile f(QStringLiteral(ZORVE_SOURCE_DIR "/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/schema.sql not found");
    auto db = openExtra();
    runScript(*db, QString::fromUtf8(f.readAll()));
}

namespace {

// The cuts planned since the last clearCuts(): what each waits for, and how many fired.
struct Cut {
    QString fragment;
    bool exact = false;
    int remaining = 0;
};
Cut g_cut;
int g_fired = 0;
QStringList g_missed;   // planned cuts that never fired, as "fragment (n left)"

// Kills `db`'s session from a second one, as a dropped network would, and waits until
// the server has dropped it: a cut counts as fired only once the session is gone.
bool kill(DbConnection &db)
{
    const qlonglong id = db.query(QStringLiteral("select connection_id()")).text(0).toLongLong();
    auto killer = openExtra();
    killer->execute(QStringLiteral("kill connection ") + QString::number(id));
    for (int i = 0; i < 100; ++i) {
        if (killer->query(QStringLiteral("select count(*) from information_schema.processlist where id = ?"), {id})
                .text(0) == QLatin1String("0")) {
            ++g_fired;
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

// A new plan replaces the one before: what that one left unfired is a miss.
void plan(const Cut &cut)
{
    if (g_cut.remaining > 0)
        g_missed << QStringLiteral("%1 (%2 left)").arg(g_cut.fragment).arg(g_cut.remaining);
    g_cut = cut;
    DbConnection::setStatementHook([](const QString &sql) {
        const bool match = g_cut.exact ? sql == g_cut.fragment : sql.contains(g_cut.fragment, Qt::CaseInsensitive);
        if (g_cut.remaining <= 0 || !match)
            return;
        --g_cut.remaining;
        DbConnection::setStatementHook({});
        if (!kill(Db()))
            g_missed << QStringLiteral("%1 (the session outlived its kill)").arg(g_cut.fragment);
        if (g_cut.remaining > 0) {
            const Cut rest = g_cut;
            g_cut = {};
            plan(rest);
        }
    });
}

} // namespace

void cutLinkBefore(const QString &sqlFragment, int times) { plan({sqlFragment, false, times}); }

void cutLinkBeforeExactly(const QString &sql, int times) { plan({sql, true, times}); }

void cutLinkAfterCommit()
{
    g_missed << QStringLiteral("after commit");
    DbConnection::setAfterCommitHook([](DbConnection &db) {
        DbConnection::setAfterCommitHook({});
        g_missed.removeOne(QStringLiteral("after commit"));
        if (!kill(db))
            g_missed << QStringLiteral("after commit (the session outlived its kill)");
        db.query(QStringLiteral("select 1"));   // raises the lost link
    });
}

bool cutLinkNow() { return kill(Db()); }

int cutsFired() { return g_fired; }

void clearCuts()
{
    plan({});
    DbConnection::setStatementHook({});
    DbConnection::setAfterCommitHook({});
    const QStringList missed = std::exchange(g_missed, {});
    g_fired = 0;
    if (missed.isEmpty())
        return;
    const QByteArray why = "a planned lost link never happened: " + missed.join(QStringLiteral(", ")).toUtf8();
    if (QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    else
        qWarning("%s", why.constData());
}

} // namespace TestDb
