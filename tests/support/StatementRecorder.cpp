/*
 * Keeps, in one file-wide list, each statement text that the run's connection passes to the hook
 * installed by recordStatements(). The count and write-check functions answer from that list.
 */
#include "support/StatementRecorder.h"
#include "common/DbConnection.h"
#include <QRegularExpression>

namespace StatementRecorder {

namespace {
QStringList g_statements;
}

void recordStatements()
{
    g_statements.clear();
    DbConnection::setStatementHook([](const QString &sql) { g_statements << sql; });
}

QStringList recorded() { return g_statements; }

int countContaining(const QString &fragment)
{
    int n = 0;
    for (const QString &s : g_statements)
        n += s.contains(fragment) ? 1 : 0;
    return n;
}

bool wroteAnything()
{
    // The anchor at the start means only statements that open with a write keyword count; "select
    // … for update" does not. Leading spaces are allowed, and the match ignores case.
    static const QRegularExpression write(QStringLiteral("^\\s*(insert|update|delete|replace|create|drop|alter|truncate)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &s : g_statements)
        if (write.match(s).hasMatch())
            return true;
    return false;
}

} // namespace StatementRecorder
