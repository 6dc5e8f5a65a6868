#include "verification/VerificationWrite.h"
#include "verification/VerifyQueries.h"
#include "candidate/CandidateFlags.h"
#include "candidate/CandidateState.h"
#include "candidate/LiveRow.h"
#include "common/RunValues.h"

namespace {

using Kind = VerificationOutcome::Kind;

const QString AllottedWarning = QStringLiteral("Seat allottment is already done!!");
const QString FeeWarning = QStringLiteral("Fee already received!!");

// Guarded: only a registered candidate who is not suspended is corrected.
void writeCorrections(DbConnection &db, const CandidateKey &key, const VerificationCorrections &c)
{
    db.execute(QStringLiteral(
                   "update student set fname = ?, fgender = ?, ffatname = ?, fdob = ?, fcatcode = ?, fph = ?,"
                   " flowincome = ?, femail = ?, femails = ?, fmobile = ?, fmobiles = ?"
                   " where app_no = ? and fexamregno = ? and ifnull(fregister,'') = 'T'"
                   " and ifnull(fsuspend,'') <> 'T'"),
               {c.name, c.gender, c.father, c.dob, c.category, c.scholarship, c.staff, c.fatherEmail,
                c.studentEmail, c.fatherMobile, c.studentMobile, key.appNo, key.examRegNo});
}

// His flags as they stand now. After the guarded update above this connection holds
// the row when he was still registered and unsuspended, so nobody changes them before
// the commit; when he was not, they say why. A seat allotted or a fee received since
// the re-read refuses him as the re-read would have (ADMIN goes on).
Kind studentAfterCorrections(DbConnection &db, const VerificationRequest &request, QStringList &warnings)
{
    const ResultSet s = db.query(QStringLiteral("select fregister, fsuspend, fcollcode, ffeepaid from student"
                                                " where app_no = ? and fexamregno = ?"),
                                 {request.key.appNo, request.key.examRegNo});
    if (s.isEmpty())
        return Kind::NotFound;
    if (FlagSet(s.text("fsuspend")))
        return Kind::Suspended;
    if (!FlagSet(s.text("fregister")))
        return Kind::NotRegistered;
    if (!request.adminOverride && warnings.isEmpty()) {
        if (!s.text("fcollcode").isEmpty())
            warnings << AllottedWarning;
        else if (FlagSet(s.text("ffeepaid")))
            warnings << FeeWarning;
        if (!warnings.isEmpty())
            return Kind::Refused;
    }
    return Kind::Saved;
}

void markVerified(DbConnection &db, const CandidateKey &key)
{
    db.execute(QStringLiteral("update student set fverify = 'T' where app_no = ? and fexamregno = ?"
                              " and ifnull(fregister,'') = 'T' and ifnull(fsuspend,'') <> 'T'"),
               {key.appNo, key.examRegNo});
    // The stamp records the first verification only, and only on a candidate who is
    // still registered and not suspended.
    db.execute(QStringLiteral("update seatallot a, student s set a.fverifydate = now(), a.fverifyuser = ?,"
                              " a.fverifyterm = ?"
                              " where s.app_no = a.fappno and s.fexamregno = a.fexamregno"
                              " and a.fcountype = ? and a.fappno = ? and a.fexamregno = ?"
                              " and ifnull(a.fregdate,'') <> '' and ifnull(a.fverifydate,'') = ''"
                              " and ifnull(a.fcanceldate,'') = ''"
                              " and ifnull(s.fregister,'') = 'T' and ifnull(s.fsuspend,'') <> 'T'"),
               {Run().LoginUser, Run().TerminalCode, Run().CounsellingType, key.appNo, key.examRegNo});
}

// The verification is recorded: his flag and a stamped live row of this counselling type.
bool verificationStored(DbConnection &db, const CandidateKey &key)
{
    const ResultSet s = db.query(QStringLiteral("select fverify from student where app_no = ? and fexamregno = ?"),
                                 {key.appNo, key.examRegNo});
    if (s.isEmpty() || !FlagSet(s.text("fverify")))
        return false;
    DbParams params{key.appNo, key.examRegNo};
    QString sql = QStringLiteral("select count(*) as n from seatallot where fappno = ? and fexamregno = ?"
                                 " and ifnull(fverifydate,'') <> ''");
    sql += LiveRowConditions(LiveRowFilter::CounsellingType, params);
    return db.query(sql, params).text("n").toInt() > 0;
}

void rewriteChecklist(DbConnection &db, const CandidateKey &key, const QList<ChecklistEntry> &checklist)
{
    db.execute(QStringLiteral("delete from studdoc where fappno = ? and fexamregno = ?"),
               {key.appNo, key.examRegNo});
    if (checklist.isEmpty())
        return;   // no document rows: the checklist stays empty
    QString sql = QStringLiteral("insert into studdoc(fappno, fexamregno, fdoccode, fstatus, fdocremarks) values");
    DbParams params;
    for (int i = 0; i < checklist.size(); ++i) {
        sql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?)") : QStringLiteral(",(?, ?, ?, ?, ?)");
        const ChecklistEntry &e = checklist[i];
        params << key.appNo << key.examRegNo << e.code << e.status << e.remarks;
    }
    db.execute(sql, params);
}

bool isVerifiedState(CandidateState state)
{
    return state == CandidateState::Verified || state == CandidateState::Allotted
           || state == CandidateState::FeePaid || state == CandidateState::OrderIssued;
}

} // namespace

VerificationOutcome SubmitVerification(DbConnection &db, const VerificationRequest &request)
{
    VerificationOutcome out;
    const CandidateKey &key = request.key;
    Transaction step(db);
    const ResultSet rs = ReadCandidateForSubmit(db, key);
    if (rs.isEmpty())
        return out;
    if (!FlagSet(rs.text("fregister"))) {
        out.kind = Kind::NotRegistered;
        return out;
    }
    if (FlagSet(rs.text("fsuspend"))) {
        out.kind = Kind::Suspended;
        return out;
    }
    if (StepDone(rs.text("fallotdate")))
        out.warnings << AllottedWarning;
    if (StepDone(rs.text("frecdate")))
        out.warnings << FeeWarning;
    if (!out.warnings.isEmpty() && !request.adminOverride) {
        out.warnings = out.warnings.mid(0, 1);   // the first refusal ends the step
        out.kind = Kind::Refused;
        return out;
    }

    writeCorrections(db, key, request.corrections);
    out.kind = studentAfterCorrections(db, request, out.warnings);
    if (out.kind != Kind::Saved)
        return out;   // suspended, reset or allotted since the re-read: nothing is kept
    if (request.verified) {
        markVerified(db, key);
        if (!verificationStored(db, key)) {
            // His registration row was closed since the re-read.
            out.kind = Kind::NotFound;
            return out;
        }
    }
    rewriteChecklist(db, key, request.checklist);
    const auto state = ReadCandidateState(db, key);
    out.storedVerified = state && isVerifiedState(state->state);
    step.commit();
    return out;
}
