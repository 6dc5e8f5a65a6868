#include "verification/VerificationWrite.h"
#include "common/RunValues.h"

namespace {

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

void markVerified(DbConnection &db, const CandidateKey &key)
{
    db.execute(QStringLiteral("update student set fverify = 'T' where app_no = ? and fexamregno = ?"
                              " and ifnull(fregister,'') = 'T' and ifnull(fsuspend,'') <> 'T'"),
               {key.appNo, key.examRegNo});
    // The stamp records the first verification only.
    db.execute(QStringLiteral("update seatallot set fverifydate = now(), fverifyuser = ?, fverifyterm = ?"
                              " where fcountype = ? and fappno = ? and fexamregno = ?"
                              " and ifnull(fregdate,'') <> '' and ifnull(fverifydate,'') = ''"
                              " and ifnull(fcanceldate,'') = ''"),
               {Run().LoginUser, Run().TerminalCode, Run().CounsellingType, key.appNo, key.examRegNo});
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

} // namespace

void WriteVerification(DbConnection &db, const CandidateKey &key, const VerificationCorrections &c,
                       bool verified, const QList<ChecklistEntry> &checklist)
{
    Transaction step(db);
    writeCorrections(db, key, c);
    if (verified)
        markVerified(db, key);
    rewriteChecklist(db, key, checklist);
    step.commit();
}
