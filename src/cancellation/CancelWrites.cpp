#include "cancellation/CancelWrites.h"
#include "candidate/LiveRow.h"
#include "common/RunValues.h"

namespace {

// The row that Update closes, locked: live, registered and verified, of the run's
// counselling type and course at this centre.
ResultSet lockLiveRow(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral("select fregcode, fsubcode, fcollcode, fcatcode as fallotcat, freserve, fshift"
                                 " from seatallot where ifnull(fregdate,'') <> '' and ifnull(fverifydate,'') <> ''");
    sql += RowKeyCondition(key, params);
    sql += LiveRowConditions(LiveRowFilter::All, params);
    sql += QStringLiteral(" for update");
    return db.query(sql, params);
}

// The seat the locked row holds, kept as the desk keeps the shown one.
bool holdsShownSeat(const ResultSet &row, const ShownSeat &shown)
{
    const ShownSeat held = HeldSeatWithoutCollege(row, row.raw("fcollcode"));
    return held.codes == shown.codes;
}

} // namespace

CloseOutcome CloseRegistration(DbConnection &db, const CloseRequest &request, qint64 &closingRow)
{
    CloseOutcome out;
    closingRow = 0;
    const bool cancellation = request.seat.holdsSeat();
    Transaction tx(db);

    const ResultSet row = lockLiveRow(db, request.key);
    if (row.rowCount() != 1) {
        out.kind = row.isEmpty() ? CloseOutcome::Kind::NothingToClose : CloseOutcome::Kind::Changed;
        return out;
    }
    // The seat returned is the one this row gives up, never another.
    if (cancellation && !holdsShownSeat(row, request.seat)) {
        out.kind = CloseOutcome::Kind::Changed;
        return out;
    }
    closingRow = row.raw("fregcode").toLongLong();
    if (db.execute(QStringLiteral("update seatallot set fcanceldate = now(), fcanceluser = ?, fcancelterm = ?,"
                                  " fcancelremarks = ? where fregcode = ? and ifnull(fcanceldate,'') = ''"),
                   {Run().LoginUser, Run().TerminalCode, request.reason, closingRow}) != 1) {
        out.kind = CloseOutcome::Kind::NothingToClose;
        return out;
    }
    // A seat with no matrix row to go back to would be lost with his close.
    if (cancellation && SeatMovements::giveBack(db, request.seat.seatKey()) != 1) {
        out.kind = CloseOutcome::Kind::Changed;
        return out;
    }

    DbParams params;
    QString sql = QStringLiteral("update student set fcollcode = null, fregister = null, fverify = null,"
                                 " ffeepaid = null, fsuspend = 'T' where ifnull(fsuspend,'') <> 'T'"
                                 " and ifnull(fcollcode,'') = ?");
    params << request.studentCollege;
    sql += StudentKeyCondition(request.key, params);
    if (db.execute(sql, params) != 1) {
        // Suspended, or allotted or cancelled elsewhere, since the lookup.
        out.kind = CloseOutcome::Kind::Changed;
        return out;
    }
    tx.commit();
    out.kind = cancellation ? CloseOutcome::Kind::Cancelled : CloseOutcome::Kind::Surrendered;
    return out;
}

bool CloseLanded(DbConnection &db, qint64 closingRow)
{
    if (closingRow == 0)
        return false;
    return !db.query(QStringLiteral("select fregcode from seatallot where fregcode = ?"
                                    " and ifnull(fcanceldate,'') <> ''"),
                     {closingRow})
                .isEmpty();
}

qint64 LiftSuspension(DbConnection &db, const CandidateKey &key)
{
    DbParams params;
    QString sql = QStringLiteral("update student set fsuspend = null where fsuspend = 'T'");
    sql += StudentKeyCondition(key, params);
    return db.execute(sql, params);
}
