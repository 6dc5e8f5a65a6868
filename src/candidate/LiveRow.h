#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QFlags>
#include <QString>

// A candidate's LiveRow is his seatallot row whose fcanceldate is empty. Each step
// that looks for it adds some of three filters, all with the run's own values:
// the counselling type (fcountype = CounsellingType), the course (fmainsub =
// SubjectCode) and the centre (fregplace = CentreName).
enum class LiveRowFilter : unsigned {
    None = 0,
    CounsellingType = 1,
    Course = 2,
    Centre = 4,
    All = CounsellingType | Course | Centre,
};
Q_DECLARE_FLAGS(LiveRowFilters, LiveRowFilter)
Q_DECLARE_OPERATORS_FOR_FLAGS(LiveRowFilters)

// " and ifnull(a.fcanceldate,'') = '' and a.fcountype = ? and a.fmainsub = ?
// and a.fregplace = ?" (the chosen filters only) for seatallot under `alias`; the run's
// values are appended to `params` in that order.
QString LiveRowConditions(LiveRowFilters filters, DbParams &params, const QString &alias = {});

// The candidate's live rows under the filters, every column, oldest first (the lowest
// fregcode). Normally one; two while a paid row of an earlier counselling type waits
// for the casual-round release.
ResultSet ReadLiveRows(DbConnection &db, const CandidateKey &key, LiveRowFilters filters);
