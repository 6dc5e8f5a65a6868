#pragma once
#include <QString>
#include <QStringList>

// The statements the run's connection sends, recorded through its one statement hook
// (TestDb::cutLinkBefore, or a test's own hook, takes the hook over).
namespace StatementRecorder {

// Records every statement from now on; forgets the earlier ones.
void recordStatements();
QStringList recorded();
// How many recorded statements contain `fragment` (case as written).
int countContaining(const QString &fragment);
// True when a recorded statement changes data.
bool wroteAnything();

} // namespace StatementRecorder
