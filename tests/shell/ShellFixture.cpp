/*
 * Test helpers for the shell tests: they set up the database and the run's connection, and they
 * write and clear user and map rows directly with SQL. openFreshDatabase runs once per program,
 * and startWithoutUsers runs at the start of each test.
 */
#include "ShellFixture.h"
#include "shell/EncodePassword.h"
#include "common/DbConnection.h"
#include "common/RunValues.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"

namespace ShellFixture {

void openFreshDatabase()
{
    MessageRecorder::install();
    TestDb::resetSchema();
    TestDb::connect();
}

std::shared_ptr<MessageRecorder> startWithoutUsers()
{
    auto rec = MessageRecorder::install();
    // An empty hook drops any statement recorder that an earlier test left on the connection.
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
    // The password is stored in its encoded form, so the sign-in code, which encodes what is
    // typed, can match it.
    Db().execute("insert into masuser (fusername, fpasswd, fsection, fpermission) values (?, ?, ?, ?)",
                 {name, Encode_Password(password).text, section, permission});
}

void addMap(const QString &name, const QString &clientId, const QVariant &suspend, const QVariant &dateIn)
{
    Db().execute("insert into mapuser (flogname, fclientid, fsuspend, fdatein) values (?, ?, ?, ?)",
                 {name, clientId, suspend, dateIn});
}

} // namespace ShellFixture
