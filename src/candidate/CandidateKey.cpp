/*
 * Builds the key conditions appended to a query's where clause, pushing each value onto params in
 * the same order as its "?".
 */
#include "candidate/CandidateKey.h"

namespace {

QString prefix(const QString &alias) { return alias.isEmpty() ? QString() : alias + QLatin1Char('.'); }

QString keyCondition(const QString &appColumn, const CandidateKey &key, DbParams &params,
                     const QString &alias)
{
    // The values go in before the text is built, in the order of the two placeholders.
    params << key.appNo << key.examRegNo;
    const QString p = prefix(alias);
    // Example: alias "s" and column app_no give " and s.app_no = ? and s.fexamregno = ?".
    return QStringLiteral(" and %1%2 = ? and %1fexamregno = ?").arg(p, appColumn);
}

} // namespace

QString StudentKeyCondition(const CandidateKey &key, DbParams &params, const QString &alias)
{
    return keyCondition(QStringLiteral("app_no"), key, params, alias);
}

QString RowKeyCondition(const CandidateKey &key, DbParams &params, const QString &alias)
{
    return keyCondition(QStringLiteral("fappno"), key, params, alias);
}

QString TypedKeyCondition(const CandidateKey &typed, DbParams &params, const QString &alias)
{
    const QString p = prefix(alias);
    QString sql;
    // A blank half adds nothing and a non-blank half is appended untrimmed; with both halves blank
    // the result is empty and adds no condition.
    if (!typed.appNo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and %1app_no = ?").arg(p);
        params << typed.appNo;
    }
    if (!typed.examRegNo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and %1fexamregno = ?").arg(p);
        params << typed.examRegNo;
    }
    return sql;
}
