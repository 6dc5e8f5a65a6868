/*
 * Performs the registration desk's writes: registering or flagging a candidate, checking whether
 * such a write landed, and resetting a registration. RegisterCandidate re-reads the candidate
 * inside a transaction and refuses on the first blocking state. Otherwise it flags him, or marks
 * him registered, inserts a seatallot row whose id is the queue number, and stores the instruments
 * under it. ResetRegistration closes the live seatallot row and clears the student's flag
 * together, committing only when both updates changed rows.
 */
#include "registration/FrmRegisterWrites.h"
#include "candidate/CandidateFlags.h"
#include "candidate/LiveRow.h"
#include "common/RunValues.h"
#include "desk/InstrumentStore.h"

namespace {

// The re-read uses the desk's course and range, so a write acts on his current row. Parameters go
// course, key, then both bounds, matching the placeholders as they are appended.
ResultSet rereadCandidate(DbConnection &db, const RegisterRequest &request)
{
    DbParams params{Run().SubjectCode};
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.photo_path,"
        " s.fsuspend, s.fsubcode"
        " from student s, mascategory c where s.fcatcode = c.fcategory and ifnull(s.frank,'') <> ''"
        " and ifnull(s.fexamregno,'') <> '' and s.fsubcode = ?");
    sql += StudentKeyCondition(request.key, params, QStringLiteral("s"));
    sql += QStringLiteral(" and s.frank between ? and ?");
    params << request.fromRank << request.toRank;
    return db.query(sql, params);
}

// The first state that forbids registering him, as the desk words it; "" when none.
QString refusal(const ResultSet &candidate)
{
    // Suspension is tested first, so a candidate who is both suspended and registered is refused
    // as suspended.
    if (FlagSet(candidate.raw("fsuspend")))
        return RegisterText::Suspended;
    if (FlagSet(candidate.raw("fregister")))
        return RegisterText::AlreadyRegistered;
    if (FlagSet(candidate.raw("fverify")))
        return RegisterText::AlreadyVerified;
    if (!candidate.raw("fcollcode").trimmed().isEmpty())
        return RegisterText::AlreadyAllotted;
    return {};
}

// Appended to each student update, so a row registered or suspended after the re-read is left
// alone and the update reports zero rows.
const QString StudentGuard =
    QStringLiteral(" and ifnull(fregister,'') <> 'T' and ifnull(fsuspend,'') <> 'T'");

} // namespace

RegisterOutcome RegisterCandidate(DbConnection &db, const RegisterRequest &request)
{
    RegisterOutcome out;
    if (request.fromRank.isEmpty() || request.toRank.isEmpty())
        return out;   // no range: nobody can be found in it
    // The transaction spans the re-read, the update, the seatallot insert and the instrument
    // write. Any return before commit keeps none of them.
    Transaction tx(db);
    ResultSet candidate = rereadCandidate(db, request);
    if (candidate.isEmpty())
        return out;
    out.message = refusal(candidate);
    if (!out.message.isEmpty()) {
        out.kind = RegisterOutcome::Kind::Refused;
        return out;
    }
    // He is written under his key as stored.
    const CandidateKey key{candidate.raw("app_no"), candidate.raw("fexamregno")};

    // A flag request sets only fflag. It stores no seatallot row and no instruments.
    if (request.flag) {
        DbParams params;
        QString sql = QStringLiteral("update student set fflag = 'T' where 1 = 1");
        sql += StudentKeyCondition(key, params) + StudentGuard;
        db.execute(sql, params);
        tx.commit();
        out.kind = RegisterOutcome::Kind::Flagged;
        return out;
    }

    DbParams params;
    QString sql = QStringLiteral("update student set fregister = 'T', fflag = null where 1 = 1");
    sql += StudentKeyCondition(key, params) + StudentGuard;
    if (db.execute(sql, params) == 0) {
        // Another counter registered or suspended him since the re-read: say which.
        out.kind = RegisterOutcome::Kind::Refused;
        const ResultSet now = rereadCandidate(db, request);
        out.message = now.isEmpty() ? QString() : refusal(now);
        if (out.message.isEmpty())
            out.message = RegisterText::AlreadyRegistered;
        return out;
    }
    db.execute(QStringLiteral("insert into seatallot(fappno, fexamregno, frank, fmainsub, fregdate, freguser,"
                              " fregplace, fregterm, fcountype) values(?, ?, ?, ?, now(), ?, ?, ?, ?)"),
               {key.appNo, key.examRegNo, candidate.raw("frank"), candidate.raw("fsubcode"), Run().LoginUser,
                Run().CentreName, Run().TerminalCode, Run().CounsellingType});
    // The generated seatallot key becomes the queue number and ties the stored instruments to this
    // registration.
    out.queueNumber = db.lastInsertId();
    ReplaceInstruments(db, key, out.queueNumber, request.instruments, false);
    tx.commit();
    out.kind = RegisterOutcome::Kind::Registered;
    return out;
}

bool RegistrationLanded(DbConnection &db, const RegisterRequest &request, RegisterOutcome &out)
{
    DbParams params;
    // A flag has landed when his student row carries fflag T.
    if (request.flag) {
        QString sql = QStringLiteral("select fflag from student where fflag = 'T'");
        sql += StudentKeyCondition(request.key, params);
        if (db.query(sql, params).isEmpty())
            return false;
        out.kind = RegisterOutcome::Kind::Flagged;
        return true;
    }
    // Only this counter's row: another counter cannot have registered him while this
    // counter's guarded update held his student row.
    params = {Run().LoginUser, Run().TerminalCode};
    QString sql = QStringLiteral("select fregcode from seatallot where freguser = ? and fregterm = ?");
    sql += LiveRowConditions(LiveRowFilter::CounsellingType | LiveRowFilter::Course, params);
    sql += RowKeyCondition(request.key, params);
    const ResultSet row = db.query(sql, params);
    if (row.isEmpty())
        return false;
    out.kind = RegisterOutcome::Kind::Registered;
    // The queue number is recovered from the found row's fregcode.
    out.queueNumber = row.text(0).toLongLong();
    return true;
}

// A reset has landed when no live registered seatallot row remains for him, so an empty result
// means true.
bool ResetLanded(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral("select fregcode from seatallot where ifnull(fregdate,'') <> ''");
    sql += LiveRowConditions(LiveRowFilter::CounsellingType | LiveRowFilter::Course, params);
    sql += RowKeyCondition(key, params);
    return db.query(sql, params).isEmpty();
}

ResetOutcome ResetRegistration(DbConnection &db, const CandidateKey &key)
{
    Transaction tx(db);
    DbParams params{Run().LoginUser, Run().TerminalCode};
    QString sql = QStringLiteral(
        "update seatallot set fcanceldate = now(), fcanceluser = ?, fcancelterm = ?,"
        " fcancelremarks = 'Registration Cancel' where ifnull(fregdate,'') <> ''");
    sql += LiveRowConditions(LiveRowFilter::CounsellingType | LiveRowFilter::Course, params);
    sql += RowKeyCondition(key, params);
    // Only a registration that is not yet verified or allotted can be cancelled; otherwise no row
    // changes and the reset reports nothing to reset.
    sql += QStringLiteral(" and ifnull(fverifydate,'') = '' and ifnull(fallotdate,'') = ''");
    if (db.execute(sql, params) == 0)
        return ResetOutcome::NothingToReset;

    // Params are cleared because the student update binds only its key.
    params.clear();
    sql = QStringLiteral("update student set fregister = null where fregister = 'T'"
                         " and ifnull(fverify,'') <> 'T' and ifnull(fcollcode,'') = ''");
    sql += StudentKeyCondition(key, params);
    if (db.execute(sql, params) == 0)
        return ResetOutcome::NothingToReset;   // the row's close is rolled back with it
    tx.commit();
    return ResetOutcome::Reset;
}
