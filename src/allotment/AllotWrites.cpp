#include "allotment/AllotWrites.h"
#include "allotment/AllotText.h"
#include "candidate/CandidateFlags.h"
#include "common/ControlRow.h"
#include "common/RunValues.h"
#include "seats/SeatMovements.h"

AllotStation AllotStation::ofRun()
{
    const RunValues &r = Run();
    return {r.SubjectCode, r.CounsellingType, r.CentreName, r.LoginUser, r.TerminalCode};
}

namespace {

AllotOutcome refused(AllotOutcome::Kind kind, const QString &message, const QString &number)
{
    return {kind, message, number};
}

// The candidate and his live row here, locked; the first reason he may not be allotted
// now, or "" with his live row's fregcode and his own category.
struct Eligibility {
    QString refusal;
    QString regCode;
    QString ownCategory;
};

Eligibility lockCandidate(DbConnection &db, const AllotRequest &r)
{
    // His rows are locked by his key alone: a locking read that scanned other
    // candidates' rows would wait on them, and hold them up, too. Read then, they
    // stay as read until the commit.
    db.query(QStringLiteral("select app_no from student where app_no = ? and fexamregno = ? for update"),
             {r.key.appNo, r.key.examRegNo});
    db.query(QStringLiteral("select fregcode from seatallot where fappno = ? and fexamregno = ? for update"),
             {r.key.appNo, r.key.examRegNo});
    const ResultSet rs = db.query(
        QStringLiteral("select s.fcatcode, s.fregister, s.fverify, s.fhold, s.fsuspend, s.fcollcode,"
                       " a.fregcode, a.fregdate, a.fverifydate, a.fallotdate, a.frecdate"
                       " from student s join seatallot a on s.app_no = a.fappno and s.fexamregno = a.fexamregno"
                       " where s.app_no = ? and s.fexamregno = ? and ifnull(a.fcanceldate,'') = ''"
                       " and a.fcountype = ? and a.fmainsub = ? and a.fregplace = ?"
                       " order by a.fregcode"),
        {r.key.appNo, r.key.examRegNo, r.station.counsellingType, r.station.course, r.station.centre});
    if (rs.isEmpty())
        return {AllotText::NotFound, {}, {}};
    QString why;
    if (FlagSet(rs.text("fhold")))
        why = AllotText::Held;
    else if (FlagSet(rs.text("fsuspend")))
        why = AllotText::Suspended;
    else if (!FlagSet(rs.text("fregister")) || !StepDone(rs.text("fregdate")))
        why = AllotText::NotRegistered;
    else if (!FlagSet(rs.text("fverify")) || !StepDone(rs.text("fverifydate")))
        why = AllotText::NotVerified;
    else if (!rs.text("fcollcode").isEmpty() || StepDone(rs.text("fallotdate")))
        why = AllotText::AlreadyAllotted;
    else if (StepDone(rs.text("frecdate")))
        why = AllotText::FeeReceived;
    return {why, rs.text("fregcode"), rs.text("fcatcode")};
}

QVariant wholeNumber(const ResultSet &rs, const QString &column)
{
    return rs.isNull(column) ? QVariant() : QVariant(rs.text(column).toInt());
}

// Every paid seat of another counselling type of the course he holds at this centre:
// each row closed and its seat returned as GM (SS for an SS candidate) of reservation G
// on the GEN row of its program, college and shift. False when a seat has no such row.
// His rows are already locked; the category and college rows read with them are shared
// by every counter and are not locked.
bool releaseEarlierSeats(DbConnection &db, const AllotRequest &r, const QString &ownCategory)
{
    const ResultSet earlier = db.query(
        QStringLiteral("select a.fregcode, a.fcollcode, a.fsubcode, a.fshift"
                       " from student s, mascategory c, seatallot a, college l where a.fcatcode = c.fcategory"
                       " and s.app_no = a.fappno and s.fexamregno = a.fexamregno and a.fcollcode = l.fcollcode"
                       " and ifnull(s.frank,'') <> '' and ifnull(s.fexamregno,'') <> '' and a.fcountype <> ?"
                       " and ifnull(a.fcanceldate,'') = '' and a.fregplace = ? and a.fmainsub = ?"
                       " and ifnull(a.fallotdate,'') <> '' and ifnull(a.frecdate,'') <> ''"
                       " and s.app_no = ? and s.fexamregno = ? order by a.fregcode"),
        {r.station.counsellingType, r.station.centre, r.station.course, r.key.appNo, r.key.examRegNo});
    const QString returnedAs = ownCategory == QLatin1String("SS") ? QStringLiteral("SS") : QStringLiteral("GM");
    for (int i = 0; i < earlier.rowCount(); ++i) {
        const QString regCode = earlier.textAt(i, 0);
        const qint64 closed = db.execute(
            QStringLiteral("update seatallot set fcanceldate = now(), fcanceluser = ?, fcancelterm = ?,"
                           " fcancelremarks = ? where fregcode = ? and ifnull(fcanceldate,'') = ''"),
            {r.station.user, r.station.terminal, AllotText::CasualRoundRemark, regCode.toLongLong()});
        const SeatKey seat{r.station.course, earlier.textAt(i, 2), earlier.textAt(i, 1), returnedAs,
                           QStringLiteral("G"), earlier.textAt(i, 3)};
        if (closed != 1 || SeatMovements::release(db, seat) != 1)
            return false;
    }
    return true;
}

} // namespace

AllotOutcome AllotSeat(DbConnection &db, const AllotRequest &r, QString *drawn)
{
    using Kind = AllotOutcome::Kind;
    Transaction tx(db);
    const Eligibility who = lockCandidate(db, r);
    if (!who.refusal.isEmpty())
        return refused(Kind::NotEligible, who.refusal, {});

    const SeatKey seat{r.station.course, r.program, r.college, r.category, r.reserve, r.shift};
    const ResultSet snapshot = db.query(
        QStringLiteral("select ftotseats, fallotseats, fpendseats from seatmatrix where fmainsub = ?"
                       " and fquota = 'GEN' and fsubcode = ? and fcollcode = ? and fcatcode = ? and freserve = ?"
                       " and fshift = ? and ifnull(fpendseats,0) > 0 for update"),
        {seat.mainSub, seat.subCode, seat.collCode, seat.catCode, seat.reserve, seat.shift});
    if (snapshot.isEmpty())
        return refused(Kind::NoSeat, AllotText::SeatFetchError, {});

    if (!releaseEarlierSeats(db, r, who.ownCategory))
        return refused(Kind::ReleaseFailed, AllotText::ReleaseFailed, {});

    // The control row last: every counter of the state draws from it, so it is never
    // held while this step waits on a candidate's or a seat's rows.
    const QString number = ControlRow::nextNumber(db, QStringLiteral("fallotno"));
    if (drawn)
        *drawn = number;
    if (!db.query(QStringLiteral("select fallotno from seatallot where fallotno = ? limit 1"), {number}).isEmpty())
        return refused(Kind::NumberTaken, AllotText::NumberError, number);

    ControlRow::storeNumber(db, QStringLiteral("fallotno"), number);

    const qint64 recorded = db.execute(
        QStringLiteral("update seatallot set fsubcode = ?, fcollcode = ?, fquota = 'GEN', fcatcode = ?,"
                       " freserve = ?, fshift = ?, fallotno = ?, fallotdate = now(), fallotuser = ?,"
                       " fallotterm = ?, fstotseats = ?, fsallotseats = ?, fspendseats = ?"
                       " where fregcode = ? and ifnull(fcanceldate,'') = '' and ifnull(fallotdate,'') = ''"),
        {r.program, r.college, r.category, r.reserve, r.shift, number, r.station.user, r.station.terminal,
         wholeNumber(snapshot, QStringLiteral("ftotseats")), wholeNumber(snapshot, QStringLiteral("fallotseats")),
         wholeNumber(snapshot, QStringLiteral("fpendseats")), who.regCode.toLongLong()});
    if (recorded != 1)
        return refused(Kind::NotEligible, AllotText::AlreadyAllotted, number);

    // A seat is taken only together with the allotment that records it.
    if (SeatMovements::take(db, seat) != 1)
        return refused(Kind::NoSeat, AllotText::SeatFetchError, number);

    const qint64 placed = db.execute(
        QStringLiteral("update student set fcollcode = ? where app_no = ? and fexamregno = ?"
                       " and fregister = 'T' and fverify = 'T' and ifnull(fcollcode,'') = ''"
                       " and ifnull(fsuspend,'') <> 'T' and ifnull(fhold,'') <> 'T'"),
        {r.college, r.key.appNo, r.key.examRegNo});
    if (placed != 1)
        return refused(Kind::NotEligible, AllotText::AlreadyAllotted, number);

    tx.commit();
    return {Kind::Allotted, AllotText::Completed, number};
}

bool AllotmentLanded(DbConnection &db, const AllotRequest &r, const QString &number)
{
    return !db.query(QStringLiteral("select fregcode from seatallot where fappno = ? and fexamregno = ?"
                                    " and fcountype = ? and fmainsub = ? and fallotno = ?"
                                    " and ifnull(fcanceldate,'') = ''"),
                     {r.key.appNo, r.key.examRegNo, r.station.counsellingType, r.station.course, number})
                .isEmpty();
}
