#include "fees/FeeWrites.h"
#include "fees/FeeAmounts.h"
#include "fees/FeeQueries.h"
#include "fees/FeeText.h"
#include "candidate/CandidateFlags.h"
#include "common/AdminOverride.h"
#include "common/ControlRow.h"
#include "common/RunValues.h"
#include "desk/InstrumentStore.h"

namespace {

// The first step the candidate still lacks, as Submit words it; "" when none.
QString missingStep(const ResultSet &row)
{
    if (!FlagSet(row.raw("fregister")))
        return FeeText::RegistrationNotDone;
    if (!StepDone(row.raw("fverifydate")))
        return FeeText::VerificationNotDone;
    if (!StepDone(row.raw("fallotdate")))
        return FeeText::AllotmentNotDone;
    return {};
}

bool numberHeld(DbConnection &db, const QString &number)
{
    return !db.query(QStringLiteral("Select distinct frecno from seatallot where frecno = ?"), {number}).isEmpty();
}

// The student row stays as checked until the commit.
bool lockPayableStudent(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral("select app_no from student where fregister = 'T' and fverify = 'T'"
                                 " and ifnull(fcollcode,'') <> ''");
    sql += StudentKeyCondition(key, params);
    sql += QStringLiteral(" for update");
    return !db.query(sql, params).isEmpty();
}

// The row the receipt goes on, held before the number is drawn; the stamp itself
// still checks that it is the row read.
void lockRow(DbConnection &db, qint64 rowCode)
{
    db.query(QStringLiteral("select fregcode from seatallot where fregcode = ? for update"), {rowCode});
}

// The stamp goes on the one row read, only while it carries the receipt number that
// was read with it: a payment taken at another counter in between changes it.
bool stampReceipt(DbConnection &db, const CandidateKey &key, const FeeOutcome &out, const QString &numberRead,
                  double amount)
{
    DbParams params{out.receiptNumber, Run().LoginUser, Run().TerminalCode, AmountParam(amount), out.rowCode,
                    Run().SubjectCode, numberRead};
    QString sql = QStringLiteral(
        "update seatallot set frecno = ?, frecdate = now(), frecuser = ?, frecterm = ?, frecamount = ?,"
        " frefamount = 0 where fregcode = ? and fmainsub = ? and ifnull(frecno,'') = ?"
        " and ifnull(fallotno,'') <> '' and ifnull(fcollcode,'') <> '' and ifnull(fcanceldate,'') = ''");
    sql += RowKeyCondition(key, params);
    return db.execute(sql, params) == 1;
}

} // namespace

void SubmitFee(DbConnection &db, const FeeRequest &request, FeeOutcome &out)
{
    out = FeeOutcome();
    Transaction tx(db);
    ResultSet row = ReadFeeRow(db, request.key);
    if (row.isEmpty())
        return;
    out.message = missingStep(row);
    if (!out.message.isEmpty()) {
        out.kind = FeeOutcome::Kind::Refused;
        return;
    }
    if (StepDone(row.raw("frecdate"))) {
        out.kind = FeeOutcome::Kind::AlreadyPaid;
        if (!AdminOverride())
            return;
        out.retaking = true;   // ADMIN goes on under a new number
    }
    out.payable = PayableAmount(row.raw("fcatcode"), row.raw("flowincome"), row.raw("ffee"));
    if (!SameAmount(request.total, AmountValue(out.payable))) {
        out.kind = FeeOutcome::Kind::TotalMismatch;
        return;
    }
    if (request.instruments.problem) {
        out.kind = FeeOutcome::Kind::InstrumentsRefused;
        out.problem = request.instruments.problem;
        return;
    }

    // He is written under his key as stored.
    const CandidateKey key{row.raw("app_no"), row.raw("fexamregno")};
    out.rowCode = row.raw("fregcode").toLongLong();
    if (!lockPayableStudent(db, key)) {
        out.kind = FeeOutcome::Kind::Changed;
        return;
    }
    lockRow(db, out.rowCode);
    // The control row last: every counter of the state draws from it, so it is never
    // held while this step waits on the candidate's rows.
    out.receiptNumber = ControlRow::nextNumber(db, QStringLiteral("frecno"));
    if (numberHeld(db, out.receiptNumber)) {
        out.kind = FeeOutcome::Kind::NumberTaken;
        return;
    }
    DbParams params;
    QString sql = QStringLiteral("update student set ffeepaid = 'T' where 1 = 1");
    sql += StudentKeyCondition(key, params);
    db.execute(sql, params);
    if (!stampReceipt(db, key, out, row.raw("frecno"), request.total)) {
        out.kind = AdminOverride() ? FeeOutcome::Kind::Changed : FeeOutcome::Kind::AlreadyPaid;
        return;
    }
    ControlRow::storeNumber(db, QStringLiteral("frecno"), out.receiptNumber);
    ReplaceInstruments(db, key, out.rowCode, request.instruments.rows, true);
    tx.commit();
    out.kind = FeeOutcome::Kind::Paid;
}

bool ReceiptLanded(DbConnection &db, const FeeOutcome &out)
{
    return !db.query(QStringLiteral("select fregcode from seatallot where fregcode = ? and frecno = ?"),
                     {out.rowCode, out.receiptNumber})
                .isEmpty();
}

void DeleteReceipt(DbConnection &db, const CandidateKey &key, ReceiptDeletion &out)
{
    out = ReceiptDeletion();
    Transaction tx(db);
    ResultSet row = ReadFeeRow(db, key, true);
    if (row.isEmpty())
        return;
    const CandidateKey stored{row.raw("app_no"), row.raw("fexamregno")};
    out.receiptNumber = row.raw("frecno");
    out.rowCode = row.raw("fregcode").toLongLong();

    DbParams params{out.rowCode, Run().SubjectCode, out.receiptNumber};
    QString sql = QStringLiteral(
        "update seatallot set frecno = null, frecdate = null, frecuser = null, frecterm = null,"
        " frecamount = null, frefamount = null where fregcode = ? and fmainsub = ? and frecno = ?"
        " and ifnull(fallotno,'') <> '' and ifnull(fcollcode,'') <> '' and ifnull(fcanceldate,'') = ''");
    sql += RowKeyCondition(stored, params);
    if (db.execute(sql, params) != 1)
        return;   // deleted at another counter meanwhile

    // A flag already clear stays clear.
    params.clear();
    sql = QStringLiteral("update student set ffeepaid = null where fregister = 'T' and fverify = 'T'"
                         " and ffeepaid = 'T' and ifnull(fcollcode,'') <> ''");
    sql += StudentKeyCondition(stored, params);
    db.execute(sql, params);

    params.clear();
    sql = QStringLiteral("delete from studfee where 1 = 1");
    sql += RowKeyCondition(stored, params);
    db.execute(sql, params);
    tx.commit();
    out.kind = ReceiptDeletion::Kind::Deleted;
}

bool DeletionLanded(DbConnection &db, const ReceiptDeletion &out)
{
    return db.query(QStringLiteral("select fregcode from seatallot where fregcode = ? and frecno = ?"),
                    {out.rowCode, out.receiptNumber})
        .isEmpty();
}
