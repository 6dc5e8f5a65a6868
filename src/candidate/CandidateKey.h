#pragma once
#include "common/DbConnection.h"
#include <QString>

// A candidate is named by both halves of his key everywhere: the application number
// and the DAVRO Id. (student.app_no + fexamregno; fappno + fexamregno elsewhere).
struct CandidateKey {
    QString appNo;
    QString examRegNo;

    bool operator==(const CandidateKey &) const = default;
};

// " and s.app_no = ? and s.fexamregno = ?" for the student table under `alias`
// (no alias: bare column names), the two halves appended to `params` as given.
QString StudentKeyCondition(const CandidateKey &key, DbParams &params, const QString &alias = {});
// The same for seatallot, studfee and studdoc: " and a.fappno = ? and a.fexamregno = ?".
QString RowKeyCondition(const CandidateKey &key, DbParams &params, const QString &alias = {});
// A lookup by what the operator typed: " and s.app_no = ?" when the application
// number is not blank, " and s.fexamregno = ?" when the DAVRO Id. is not blank, each
// half appended to `params` as typed.
QString TypedKeyCondition(const CandidateKey &typed, DbParams &params, const QString &alias = {});
