/*
 * Holds the registration desk's read-only queries: the scheduled range from the control row, the
 * candidate search inside it, his studfee instruments, and the status text built from a search
 * row. Each query appends its key conditions through shared helpers that push the matching
 * parameters as they add placeholders.
 */
#include "registration/FrmRegisterLookup.h"
#include "documents/CandidateDocumentFormat.h"
#include "candidate/CandidateFlags.h"
#include "common/RunValues.h"

RankRangeText ReadRegistrationRange(DbConnection &db)
{
    ResultSet rs = db.query(QStringLiteral(
        "select ifnull(ffromrank,0) as ffromrank, ifnull(ftorank,99999) as ftorank from control"));
    // With no control row both bounds come back empty, and FindRegistrationCandidate then finds
    // nobody. A row with null bounds reads as 0 and 99999 instead.
    if (rs.isEmpty())
        return {};
    return {rs.text("ffromrank"), rs.text("ftorank")};
}

ResultSet FindRegistrationCandidate(DbConnection &db, const RegisterLookupInput &input)
{
    if (input.fromRank.isEmpty() || input.toRank.isEmpty())
        return {};
    QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.ffeepaid,"
        " s.photo_path, s.fsubcode, a.fcatcode as fallotcat, a.fregplace, s.fsuspend,"
        " s.fmobiles, s.femail, s.femails, s.fflag"
        " from mascategory c, student s left outer join seatallot a on s.app_no = a.fappno"
        " and s.fexamregno = a.fexamregno where s.fcatcode = c.fcategory and ifnull(s.frank,'') <> ''"
        " and ifnull(s.fexamregno,'') <> '' and s.fsubcode = ?"
        " and s.frank between ? and ?");
    // Parameters are pushed in placeholder order (course, from-rank, to-rank), and
    // TypedKeyCondition appends its own after them.
    DbParams params{Run().SubjectCode, input.fromRank, input.toRank};
    sql += TypedKeyCondition({input.appNo, input.examRegNo}, params, QStringLiteral("s"));
    // The centre and allotted category shown come from his live row, else his newest.
    sql += QStringLiteral(" order by s.frank, s.fexamregno, a.fcanceldate is null desc, a.fregcode desc");
    return db.query(sql, params);
}

ResultSet ReadInstruments(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral("Select * from studfee where 1 = 1");
    sql += RowKeyCondition(key, params);
    sql += QStringLiteral(" order by fddno");
    return db.query(sql, params);
}

QString RegistrationStatusText(const ResultSet &candidate)
{
    const QString centre = QStringLiteral("\nCenter : ") + ProperCase(candidate.raw("fregplace"));
    const QString collCode = candidate.raw("fcollcode");
    const QString allotCat = candidate.raw("fallotcat");
    // Each later test overwrites the earlier one, so the strongest state wins. For example, a
    // candidate registered, verified and allotted at a college reads "Seat allotted at" that
    // college.
    QString status;
    if (FlagSet(candidate.raw("fregister")))
        status = QStringLiteral("Registration already done") + centre;
    if (FlagSet(candidate.raw("fverify")))
        status = QStringLiteral("Verification already done") + centre;
    if (!collCode.trimmed().isEmpty())
        status = QStringLiteral("Seat allotted at ") + collCode + QStringLiteral(" under ") + allotCat + centre;
    if (FlagSet(candidate.raw("ffeepaid")))
        status = QStringLiteral("Seat allotted at ") + collCode + QStringLiteral(" under ") + allotCat
                 + QStringLiteral(". Fee Paid") + centre;
    return status;
}
