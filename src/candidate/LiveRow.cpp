/*
 * Builds the SQL for a candidate's uncancelled seatallot rows, optionally narrowed to the run's
 * counselling type, course and centre, and runs it.
 */
#include "candidate/LiveRow.h"
#include "common/RunValues.h"

QString LiveRowConditions(LiveRowFilters filters, DbParams &params, const QString &alias)
{
    // An empty alias gives bare column names, which fits the unaliased query in ReadLiveRows.
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    // Counts a NULL cancel date and an empty one alike as live.
    QString sql = QStringLiteral(" and ifnull(%1fcanceldate,'') = ''").arg(p);
    if (filters & LiveRowFilter::CounsellingType) {
        sql += QStringLiteral(" and %1fcountype = ?").arg(p);
        params << Run().CounsellingType;
    }
    if (filters & LiveRowFilter::Course) {
        sql += QStringLiteral(" and %1fmainsub = ?").arg(p);
        params << Run().SubjectCode;
    }
    if (filters & LiveRowFilter::Centre) {
        sql += QStringLiteral(" and %1fregplace = ?").arg(p);
        params << Run().CentreName;
    }
    return sql;
}

ResultSet ReadLiveRows(DbConnection &db, const CandidateKey &key, LiveRowFilters filters)
{
    // The key's two values go first so they bind to the two leading placeholders, ahead of the
    // filter values appended next.
    DbParams params{key.appNo, key.examRegNo};
    QString sql = QStringLiteral("select * from seatallot where fappno = ? and fexamregno = ?");
    sql += LiveRowConditions(filters, params);
    sql += QStringLiteral(" order by fregcode");
    return db.query(sql, params);
}
