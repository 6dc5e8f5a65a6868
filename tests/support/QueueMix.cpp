/*
 * Builds the statements that fill student and seatallot with a generated queue described by a Mix,
 * plus the reference queries over that data. Each candidate is a number n from a derived table of
 * 1..n, and every column is an expression of n, so each table is filled by a few insert-selects
 * with no updates. SetUp returns its statements in run order, truncating both tables first. The
 * three Reference functions share one join and the same waiting conditions, and bind Course and
 * CounsellingType as parameters.
 */
#include "support/QueueMix.h"

namespace QueueMix {

namespace {

// The numbers 1..n as a derived table `t` with the column n, from as many digit
// tables as n has digits.
QString numbers(int n)
{
    // A derived table of the ten digits 0 to 9 in column d; each level below is one more copy of
    // it.
    const QString digit = QStringLiteral("(select 0 as d union all select 1 union all select 2 union all select 3"
                                         " union all select 4 union all select 5 union all select 6 union all"
                                         " select 7 union all select 8 union all select 9)");
    QStringList tables, terms;
    qint64 scale = 1;
    // Runs at least once and adds a level while scale < n. For n = 250 there are levels 0 to 2
    // with scales 1, 10 and 100, so 1 + d0 + 10·d1 + 100·d2 covers 1..1000 and the where clause
    // keeps 1..250. For n = 0 one level remains and no row passes.
    for (int level = 0; level == 0 || scale < n; ++level, scale *= 10) {
        tables << digit + QStringLiteral(" d%1").arg(level);
        terms << QStringLiteral("%1 * d%2.d").arg(scale).arg(level);
    }
    // The where clause is left open, so callers can append " and ..." to narrow the numbers
    // further.
    return QStringLiteral("(select %1 + 1 as n from %2) t where t.n <= %3")
        .arg(terms.join(QStringLiteral(" + ")), tables.join(QStringLiteral(", ")))
        .arg(n);
}

} // namespace

QStringList SetUp(const Mix &m)
{
    // Special candidates are numbered from b: special(k) is b + k, so with b = 1000, special(3) is
    // 1003.
    const int r = m.registered(), s = m.served(), e = m.earlierOnly(), b = m.specialsAfter();
    const auto special = [b](int k) { return QString::number(b + k); };
    // Everything follows from the candidate's number n (his rank before the changes
    // below), so each table is written by inserts alone and nothing is updated: no
    // index keeps entries of rows changed since.
    const QString rankless = QStringLiteral("(t.n > %1 and t.n <= %2)").arg(s + m.heldBlock()).arg(b);
    // The held block behind the served; alternately, with earlierAmongHeld, those of
    // the earlier counselling type only.
    const QString inBlock = QStringLiteral("(t.n > %1 and t.n <= %2)").arg(s).arg(s + m.heldBlock());
    // With earlierAmongHeld the held block alternates by n − s. With s = 100, n = 102 (even
    // difference) gets only an earlier-type row, and n = 101 (odd) is held.
    const QString earlierInBlock =
        m.earlierAmongHeld ? QStringLiteral("(%1 and mod(t.n - %2, 2) = 0)").arg(inBlock).arg(s) : QStringLiteral("false");
    const QString heldInBlock =
        m.earlierAmongHeld ? QStringLiteral("(%1 and mod(t.n - %2, 2) = 1)").arg(inBlock).arg(s) : inBlock;
    // Ranks are null for n in (s, r] when n mod 1000 is 777, n is b+3, or n is rankless, so n =
    // 1777 has no rank if it lies in that range. n = b+7 takes rank b+6 and shares it with b+6.
    // With blankCollegeAhead, n = b+8 takes rank b+5. Every other n ranks as itself.
    const QString rank =
        QStringLiteral("case when t.n > %1 and t.n <= %2 and (mod(t.n, 1000) = 777 or t.n = %3 or %7) then null"
                       " when t.n = %4 then %5%6 else t.n end")
            .arg(s)
            .arg(r)
            .arg(special(3), special(7), special(6),
                 m.blankCollegeAhead ? QStringLiteral(" when t.n = %1 then %2").arg(special(8), special(5)) : QString(),
                 rankless);
    // Candidates above b whose number is a multiple of 7 are unverified: with b = 1000, n = 1001 =
    // 7·143 is unverified.
    const QString verified = QStringLiteral("not (t.n > %1 and mod(t.n, 7) = 0)").arg(b);
    // n = 42 gives app_no 5000042 and exam registration number DV250000042 (lpad makes 0000042);
    // the rank expression follows.
    const QString keys = QStringLiteral("cast(5000000 + t.n as char), concat('DV25', lpad(t.n, 7, '0')), ") + rank;
    // The centre cycles with n mod 4: n = 4 gets the first name, n = 1 the second.
    const QString centre = QStringLiteral("elt(1 + mod(t.n, 4), 'BENGALURU', 'MYSURU', 'NORTH CAMPUS', 'ZORURURUR')");
    // E001 for the served (n ≤ s), an empty college for b+8, and null for everyone else.
    const QString college = QStringLiteral("case when t.n <= %1 then 'E001' when t.n = %2 then '' end").arg(s).arg(special(8));
    // Opens a case that each seat column closes with its value and "end", so seat, quota, shift
    // and allotment are filled only for n ≤ s.
    const QString served = QStringLiteral("case when t.n <= %1 then ").arg(s);
    // The casual round's candidates, and those of them holding a paid seat of the earlier one.
    const QString earlierOnly = QStringLiteral("t.n <= %1").arg(e);
    // Every third candidate of the casual round (n ≤ e, n mod 3 = 0) has a paid seat of the
    // earlier type.
    const QString paidEarlier = QStringLiteral("(t.n <= %1 and mod(t.n, 3) = 0)").arg(e);
    // Held candidates are every fiftieth n, b+1, and the held half of the block.
    const QString held = QStringLiteral("(mod(t.n, 50) = 0 or t.n = %1 or %2)").arg(special(1), heldInBlock);

    QStringList out{QStringLiteral("truncate table seatallot"), QStringLiteral("truncate table student")};
    // fregister is set for n ≤ r and fverify for those that are also verified. fcollcode and
    // ffeepaid are E002 and T for b+4 and for paid casual candidates; other casual candidates have
    // a null college; the rest take college. fhold is T for registered held candidates, and
    // fsuspend for registered n with n mod 250 = 125 or b+2. Numbers above r are written but
    // unregistered.
    out << QStringLiteral(
               "insert into student (app_no, fexamregno, frank, fname, ffatname, fmotname, fdob, fgender, fcatcode,"
               " fadd1, fpincode, fmobile, femail, photo_path, fsubcode, fph, flowincome, fregister, fverify,"
               " fcollcode, ffeepaid, fhold, fsuspend)"
               " select %1, concat('CANDIDATE ', t.n), 'FATHER OF THE CANDIDATE', 'MOTHER OF THE CANDIDATE',"
               " '2006-03-15', case when mod(t.n, 2) = 0 then 'Male' else 'Female' end, 'GM',"
               " concat('HOUSE ', t.n, ', SECOND CROSS, FOURTH MAIN ROAD, BENGALURU'), '560001', '9876543210',"
               " concat('c', t.n, '@example.com'), concat('photos/DV25', lpad(t.n, 7, '0'), '.jpg'), '%2', 'No', 'No',")
               .arg(keys, Course) +
               QStringLiteral(" case when t.n <= %1 then 'T' end, case when t.n <= %1 and %2 then 'T' end,"
                              " case when t.n = %3 or %4 then 'E002' when %5 then null else %6 end,"
                              " case when t.n = %3 or %4 then 'T' end,"
                              " case when t.n <= %1 and %7 then 'T' end,"
                              " case when t.n <= %1 and (mod(t.n, 250) = 125 or t.n = %8) then 'T' end from ")
                   .arg(QString::number(r), verified, special(4), paidEarlier, earlierOnly, college, held, special(2)) +
               numbers(m.candidates);
    // A closed row first (a reset, then a new registration).
    out << QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                          " fcanceldate, fcancelremarks) select %1, '%2', '%3', '2026-06-01 09:00:00', %4,"
                          " '2026-06-01 10:00:00', 'Registration Cancel' from ")
                   .arg(keys, Course, CounsellingType, centre) +
               numbers(r) + QStringLiteral(" and mod(t.n, 20) = 3 and t.n > %1 and not %2").arg(e).arg(earlierInBlock);
    // One live row per registered n in (e, r], leaving out the earlier-type half of the held
    // block, the same as the closed rows above, which only n mod 20 = 3 gets. fverifydate is set
    // when verified, seat columns only for the served, and a cancellation only for b+5.
    const QString live =
        QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                       " fregterm, fverifydate, fsubcode, fcollcode, fquota, fcatcode, freserve, fshift, fallotno,"
                       " fallotdate, fcanceldate, fcancelremarks) select %1, '%2', '%3', '2026-06-02 09:00:00', %4,"
                       " '001', case when %5 then '2026-06-02 10:00:00' end, %6'CSE' end, %7, %6'GEN' end,"
                       " %6'GM' end, %6'G' end, %6'1st Shift' end, %6lpad(t.n, 6, '0') end,"
                       " %6'2026-06-02 11:00:00' end,")
            .arg(keys, Course, CounsellingType, centre, verified, served, college) +
        QStringLiteral(" case when t.n = %1 then '2026-06-02 12:00:00' end,"
                       " case when t.n = %1 then 'Registration Cancel' end from ")
            .arg(special(5)) +
        numbers(r) + QStringLiteral(" and t.n > %1 and not %2").arg(e).arg(earlierInBlock);
    // In an order unrelated to rank; B+6 after B+7.
    out << live + QStringLiteral(" and t.n <> %1 order by mod(t.n * 7919, 1000003)").arg(special(6));
    // The other live rows are inserted in the order n·7919 mod 1000003, which is unrelated to
    // rank: n = 127 gives 5710 and comes before n = 1 at 7919. b+6's row is written last, after
    // b+7's.
    out << live + QStringLiteral(" and t.n = %1").arg(special(6));
    // B+4's paid seat of the earlier counselling type.
    out << QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate, fregplace,"
                          " fverifydate, fsubcode, fcollcode, fquota, fcatcode, freserve, fshift, fallotno, fallotdate,"
                          " frecno, frecdate, frecamount) select %1, '%2', 'R0', '2026-05-02 09:00:00', 'MYSURU',"
                          " '2026-05-02 10:00:00', 'CSE', 'E002', 'GEN', 'GM', 'G', '1st Shift', '000001',"
                          " '2026-05-02 11:00:00', '000001', '2026-05-02 12:00:00', 50000 from ")
                   .arg(keys, Course) +
               numbers(r) + QStringLiteral(" and t.n = %1").arg(special(4));
    // The casual round's candidates: their one live row is of the earlier counselling
    // type; every third one was allotted there and paid.
    if (e > 0) {
        // paid opens a case closed per column. Casual candidates with n mod 3 = 0 get seat,
        // allotment, receipt and an amount of 50000; the others keep only their verified
        // earlier-type row.
        const QString paid = QStringLiteral("case when mod(t.n, 3) = 0 then ");
        out << QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate,"
                              " fregplace, fregterm, fverifydate, fsubcode, fcollcode, fquota, fcatcode, freserve,"
                              " fshift, fallotno, fallotdate, frecno, frecdate, frecamount)"
                              " select %1, '%2', 'R0', '2026-05-02 09:00:00', %3, '001', '2026-05-02 10:00:00',"
                              " %4'CSE' end, %4'E002' end, %4'GEN' end, %4'GM' end, %4'G' end, %4'1st Shift' end,"
                              " %4lpad(t.n, 6, '0') end, %4'2026-05-02 11:00:00' end, %4lpad(t.n, 6, '0') end,"
                              " %4'2026-05-02 12:00:00' end, %4 50000 end from ")
                       .arg(keys, Course, centre, paid) +
                   numbers(e);
    }
    // Those of the earlier counselling type only among the held: one live R0 row each,
    // no seat.
    if (m.earlierAmongHeld && m.heldAhead > 0)
        out << QStringLiteral("insert into seatallot (fappno, fexamregno, frank, fmainsub, fcountype, fregdate,"
                              " fregplace, fregterm, fverifydate) select %1, '%2', 'R0', '2026-05-02 09:00:00', %3,"
                              " '001', '2026-05-02 10:00:00' from ")
                       .arg(keys, Course, centre) +
                   numbers(b) + QStringLiteral(" and %1").arg(earlierInBlock);
    // Run order: truncates, students, closed rows, scattered live rows, b+6's live row, b+4's paid
    // earlier seat (only when b+4 ≤ r), casual rows, and the earlier-type rows of the held block.
    return out;
}

namespace {

// Pairs each student with his rows on both app_no and fexamregno; the condition strings below
// begin with " and" so they can be appended in turn.
const QString Joined = QStringLiteral(" from student s, seatallot a where s.app_no = a.fappno"
                                      " and s.fexamregno = a.fexamregno");
// Registered, ranked, neither held nor suspended.
const QString StudentWaits = QStringLiteral(" and ifnull(s.frank,'') <> '' and s.fregister = 'T'"
                                            " and ifnull(s.fhold,'') <> 'T' and ifnull(s.fsuspend,'') <> 'T'");
// A live row of the course and counselling type without a college.
const QString RowWaits = QStringLiteral(" and a.fmainsub = ? and a.fcountype = ? and ifnull(a.fcollcode,'') = ''"
                                        " and ifnull(a.fcanceldate,'') = ''");

} // namespace

// The queue head is the first waiting candidate by rank, then fregcode. Course is bound twice,
// once for the student's subject and once for the row's main subject. Unlike the waiting list,
// this query tests the student's college, not the row's.
Statement ReferenceHead()
{
    return {QStringLiteral("select s.app_no, s.fexamregno, s.frank") + Joined + StudentWaits +
                QStringLiteral(" and s.fsubcode = ? and ifnull(s.fcollcode,'') = '' and a.fmainsub = ?"
                               " and a.fcountype = ? and ifnull(a.fcanceldate,'') = ''"
                               " order by s.frank, a.fregcode limit 1"),
            {Course, Course, CounsellingType}};
}

// limit is written into the statement text rather than bound; ties in rank are ordered by exam
// registration number.
Statement ReferenceWaiting(int limit)
{
    return {QStringLiteral("select s.fexamregno, s.frank, a.fregplace, s.app_no") + Joined + StudentWaits + RowWaits +
                QStringLiteral(" order by s.frank, s.fexamregno limit %1").arg(limit),
            {Course, CounsellingType}};
}

// Five lists for one centre, one per rank mod 5: frank1 holds ranks with remainder 1, and frank5
// those with remainder 0 (k % 5 turns 5 into 0). Ranks 3, 8 and 10 give frank3 "3,8" and frank5
// "10".
Statement ReferenceCounterRanks(const QString &centre)
{
    QStringList lists;
    for (int k = 1; k <= 5; ++k)
        lists << QStringLiteral("group_concat(case when mod(s.frank,5) = %1 then s.frank end order by s.frank"
                                " separator ',') as frank%2")
                     .arg(k % 5)
                     .arg(k);
    return {QStringLiteral("select ") + lists.join(QStringLiteral(", ")) + Joined + StudentWaits + RowWaits +
                QStringLiteral(" and a.fregplace = ?"),
            {Course, CounsellingType, centre}};
}

// Takes the first count entries of a comma list and drops empty entries: "3,8,13" with count 2
// gives "3,8", and a count larger than the list returns all of it.
QString FirstEntries(const QString &list, int count)
{
    return list.split(QLatin1Char(','), Qt::SkipEmptyParts).mid(0, count).join(QLatin1Char(','));
}

} // namespace QueueMix
