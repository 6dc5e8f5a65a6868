#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// Users, map rows and recorded statements for the sign-in, users editor and password tests.
namespace ShellFixture {

// Empties masuser and mapuser.
void clearUsers();
// A masuser row whose stored password is the encoded form of `password`.
void addUser(const QString &name, const QString &password, const QVariant &permission = QString(),
             const QString &section = QString());
// A mapuser row.
void addMap(const QString &name, const QString &clientId, const QVariant &suspend = QVariant(),
            const QVariant &dateIn = QVariant());
// One value of a row, read on a connection of its own.
QVariant value(const QString &sql, const QVariantList &params = {});

// Records every statement the run's connection sends from now on.
void recordStatements();
QStringList recorded();
// True when a recorded statement changes data.
bool wroteAnything();

} // namespace ShellFixture
