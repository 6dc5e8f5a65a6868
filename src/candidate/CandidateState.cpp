/*
 * Names the candidate states and derives one from the student's flags and the newest live row's
 * dates. ReadCandidateState reads both and hands them to DeriveCandidateState.
 */
#include "candidate/CandidateState.h"
#include "candidate/CandidateFlags.h"
#include "candidate/LiveRow.h"

QString CandidateStateName(CandidateState state)
{
    switch (state) {
    case CandidateState::Unregistered: return QStringLiteral("Unregistered");
    case CandidateState::Flagged: return QStringLiteral("Flagged");
    case CandidateState::Registered: return QStringLiteral("Registered");
    case CandidateState::Verified: return QStringLiteral("Verified");
    case CandidateState::Allotted: return QStringLiteral("Allotted");
    case CandidateState::FeePaid: return QStringLiteral("FeePaid");
    case CandidateState::OrderIssued: return QStringLiteral("OrderIssued");
    case CandidateState::Suspended: return QStringLiteral("Suspended");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

CandidateStatus DeriveCandidateState(const StudentFlags &flags,
                                     const std::optional<LiveRowDates> &liveRow)
{
    CandidateStatus status;
    // Suspension overrides everything else. Example: a college code, ffeepaid "T" and a live row
    // with fadmorddate set give OrderIssued; with no live row, the same flags give FeePaid.
    if (FlagSet(flags.fsuspend))
        status.state = CandidateState::Suspended;
    else if (!flags.fcollcode.trimmed().isEmpty() && FlagSet(flags.ffeepaid))
        status.state = liveRow && StepDone(liveRow->fadmorddate) ? CandidateState::OrderIssued
                                                                 : CandidateState::FeePaid;
    else if (!flags.fcollcode.trimmed().isEmpty())
        status.state = CandidateState::Allotted;
    else if (FlagSet(flags.fverify))
        status.state = CandidateState::Verified;
    else if (FlagSet(flags.fregister))
        status.state = CandidateState::Registered;
    else if (FlagSet(flags.fflag))
        status.state = CandidateState::Flagged;
    else
        status.state = CandidateState::Unregistered;
    // A hold set on any other state, for example Allotted, is ignored.
    status.onHold = FlagSet(flags.fhold)
                    && (status.state == CandidateState::Registered
                        || status.state == CandidateState::Verified);
    return status;
}

std::optional<CandidateStatus> ReadCandidateState(DbConnection &db, const CandidateKey &key)
{
    ResultSet student = db.query(
        QStringLiteral("select fregister, fflag, fverify, fcollcode, ffeepaid, fsuspend, fhold"
                       " from student where app_no = ? and fexamregno = ?"),
        {key.appNo, key.examRegNo});
    // No student row: the live rows are not read.
    if (student.isEmpty())
        return std::nullopt;
    const StudentFlags flags{student.text("fregister"), student.text("fflag"),
                             student.text("fverify"),   student.text("fcollcode"),
                             student.text("ffeepaid"),  student.text("fsuspend"),
                             student.text("fhold")};

    ResultSet live = ReadLiveRows(db, key, LiveRowFilter::CounsellingType);
    std::optional<LiveRowDates> dates;
    if (!live.isEmpty()) {
        // The set starts on its first row, so rowCount() - 1 moves reach the last one.
        for (int i = 1; i < live.rowCount(); ++i)
            live.moveNext();   // the newest
        // Of these dates, only fadmorddate is used by DeriveCandidateState.
        dates = LiveRowDates{live.text("fregdate"), live.text("fverifydate"), live.text("fallotdate"),
                             live.text("frecdate"), live.text("fadmorddate")};
    }
    return DeriveCandidateState(flags, dates);
}
