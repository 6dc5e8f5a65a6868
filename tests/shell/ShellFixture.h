#pragma once
#include "support/StatementRecorder.h"
#include "support/TestDb.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class MessageRecorder;

// Users, map rows and recorded statements for the sign-in, users editor and password tests.
namespace ShellFixture {

// A test program's first step: message boxes recorded, the schema made afresh and
// the run's connection open.
void openFreshDatabase();
// A test's first step: a fresh message recorder, no statement hook, no users.
std::shared_ptr<MessageRecorder> startWithoutUsers();

// Empties masuser and mapuser.
void clearUsers();
// A masuser row whose stored password is the encoded form of `password`.
void addUser(const QString &name, const QString &password, const QVariant &permission = QString(),
             const QString &section = QString());
// A mapuser row.
void addMap(const QString &name, const QString &clientId, const QVariant &suspend = QVariant(),
            const QVariant &dateIn = QVariant());
// One value of a row, read on a connection of its own.
using TestDb::value;

// Records every statement the run's connection sends from now on; what it sent; true
// when a recorded statement changes data.
using StatementRecorder::recordStatements;
using StatementRecorder::recorded;
using StatementRecorder::wroteAnything;

} // namespace ShellFixture
