#include "ShellFixture.h"
#include "shell/EncodePassword.h"
#include "common/DbConnection.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"
#include <QRegularExpression>

namespace ShellFixture {

namespace {
QStringList g_statements;
}

void openFreshDatabase()
{
    MessageRecorder::install();
    TestDb::resetSchema();
    TestDb::connect();
}

std::shared_ptr<MessageRecorder> startWithoutUsers()
{
    auto rec = MessageRecorder::install();
    DbConnection::setStatementHook({});
    clearUsers();
    return rec;
}

void clearUsers()
{
    Db().execute("delete from masuser");
    Db().execute("delete from mapuser");
}

void addUser(const QString &name, const QString &password, const QVariant &permission, const QString &section)
{
    Db().execute("insert into masuser (fusername, fpasswd, fsection, fpermission) values (?, ?, ?, ?)",
                 {name, Encode_Password(password).text, section, permission});
}

void addMap(const QString &name, const QString &clientId, const QVariant &suspend, const QVariant &dateIn)
{
    Db().execute("insert into mapuser (flogname, fclientid, fsuspend, fdatein) values (?, ?, ?, ?)",
                 {name, clientId, suspend, dateIn});
}

QVariant value(const QString &sql, const QVariantList &params)
{
    auto db = TestDb::openExtra();
    const ResultSet rs = db->query(sql, params);
    if (rs.isEmpty() || rs.isNull(0))
        return QVariant();
    return rs.raw(0);
}

void recordStatements()
{
    g_statements.clear();
    DbConnection::setStatementHook([](const QString &sql) { g_statements << sql; });
}

QStringList recorded() { return g_statements; }

bool wroteAnything()
{
    static const QRegularExpression write(QStringLiteral("^\\s*(insert|update|delete|replace|create|drop|alter|truncate)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &s : g_statements)
        if (write.match(s).hasMatch())
            return true;
    return false;
}

} // namespace ShellFixture
