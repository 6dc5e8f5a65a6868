/*
 * Stages the changes that staff might make to the program's indexes on student and seatallot, and
 * checks how the program's index catalog reacts. Each Case pairs one index from
 * IndexCatalog::ProgramIndexes with one Change. Prepare, Make and Restore each open an extra
 * connection, so the run's connection keeps what it had learnt. Follow runs them in order:
 * prepare, reconnect, read twice, make the change, read again with recording on, check both the
 * server's state and the catalog, then restore. Named checks whether a recorded statement carried
 * a force index hint for the index.
 */
#include "support/IndexChanges.h"
#include "support/SchemaIndexes.h"
#include "support/StatementRecorder.h"
#include "support/TestDb.h"
#include "common/IndexCatalog.h"
#include "common/RunValues.h"

namespace IndexChanges {

namespace {

// Returns the index's columns as listed in the program's own catalog; a name that is not listed
// gives an empty string.
QString referenceColumns(const QString &index)
{
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes())
        if (index == QLatin1String(i.name))
            return QString::fromLatin1(i.columns);
    return QString();
}

// Looks only in the current database; any statistics row for that table and index name means the
// index exists.
bool exists(DbConnection &db, const Case &c)
{
    return !db.query(QStringLiteral("select 1 from information_schema.statistics where table_schema = database()"
                                    " and table_name = ? and index_name = ?"),
                     {c.table, c.index})
                .isEmpty();
}

// Drops the index only if it is present, so Prepare and Restore work whatever state an earlier
// case left the index in.
void drop(DbConnection &db, const Case &c)
{
    if (exists(db, c))
        db.execute(QStringLiteral("alter table %1 drop index %2").arg(c.table, c.index));
}

// Rebuilds the index on the columns the catalog lists for it, which is the reference shape that
// madeAsSaid compares against.
void addReference(DbConnection &db, const Case &c)
{
    db.execute(QStringLiteral("alter table %1 add index %2 (%3)").arg(c.table, c.index, referenceColumns(c.index)));
}

// Supplies the second half of each case label, after the index name.
const char *changeName(Change change)
{
    switch (change) {
    case Change::Dropped: return "dropped";
    case Change::Ignored: return "set ignored";
    case Change::OtherColumns: return "made again on other columns";
    case Change::Added: return "added";
    }
    return "";
}

} // namespace

// For each catalog index on student or seatallot, adds four cases in the order Dropped, Ignored,
// OtherColumns, Added, so two such indexes give eight cases; indexes on other tables are skipped.
QList<Case> QueueTableCases()
{
    QList<Case> out;
    for (const IndexCatalog::ProgramIndex &i : IndexCatalog::ProgramIndexes()) {
        const QString table = QString::fromLatin1(i.table);
        if (table != QLatin1String("student") && table != QLatin1String("seatallot"))
            continue;
        for (Change change : {Change::Dropped, Change::Ignored, Change::OtherColumns, Change::Added})
            out << Case{QStringLiteral("%1 %2").arg(QLatin1String(i.name), QLatin1String(changeName(change))), table,
                        QString::fromLatin1(i.name), change};
    }
    return out;
}

// Drops the index if present and re-adds it in reference shape, except for Added, which must start
// without it.
void Prepare(const Case &c)
{
    auto db = TestDb::openExtra();
    drop(*db, c);
    if (c.change != Change::Added)
        addReference(*db, c);
}

void Make(const Case &c)
{
    auto db = TestDb::openExtra();
    switch (c.change) {
    case Change::Dropped:
        db->execute(QStringLiteral("alter table %1 drop index %2").arg(c.table, c.index));
        break;
    case Change::Ignored:
        // The index stays defined but is marked ignored; information_schema then reports YES in
        // its ignored column, which madeAsSaid checks.
        db->execute(QStringLiteral("alter table %1 alter index %2 ignored").arg(c.table, c.index));
        break;
    // If the reference columns start with fexamregno the index is rebuilt on frank, otherwise on
    // fexamregno, so the new first column is never the reference's first column.
    case Change::OtherColumns:
        // Its name on a column that no read walking it relies on.
        db->execute(QStringLiteral("alter table %1 drop index %2, add index %2 (%3)")
                        .arg(c.table, c.index,
                             referenceColumns(c.index).startsWith(QLatin1String("fexamregno")) ? QStringLiteral("frank")
                                                                                               : QStringLiteral("fexamregno")));
        break;
    case Change::Added:
        addReference(*db, c);
        break;
    }
}

// Always drops and re-adds, so a dropped, ignored or rebuilt index all end up back in reference
// shape.
void Restore(const Case &c)
{
    auto db = TestDb::openExtra();
    drop(*db, c);
    addReference(*db, c);
}

namespace {

// What the server says of the index now: its columns (empty: not there) and whether it
// is ignored.
QString stateOf(const Case &c)
{
    // Returns the columns in seq_in_index order, lowercased, then the ignored flag: an index on
    // (fexamregno, frank) that is in use reads "fexamregno,frank|NO". For a missing index the
    // aggregates are null, and madeAsSaid expects "|". The comparisons assume the catalog lists
    // columns in lower case, separated by commas with no spaces.
    const ResultSet rs = TestDb::openExtra()->query(
        QStringLiteral("select lower(group_concat(column_name order by seq_in_index)), max(ignored)"
                       " from information_schema.statistics where table_schema = database()"
                       " and table_name = ? and index_name = ?"),
        {c.table, c.index});
    return rs.text(0) + QLatin1Char('|') + rs.text(1);
}

// Whether the change was made: the staged fault really stands.
bool madeAsSaid(const Case &c)
{
    const QString state = stateOf(c);
    const QString reference = referenceColumns(c.index) + QStringLiteral("|NO");
    switch (c.change) {
    case Change::Dropped: return state == QStringLiteral("|");
    case Change::Ignored: return state == referenceColumns(c.index) + QStringLiteral("|YES");
    // For OtherColumns the index must exist but must not start with the reference columns, and it
    // must not be ignored.
    case Change::OtherColumns: return !state.startsWith(referenceColumns(c.index)) && state.endsWith(QStringLiteral("|NO"));
    case Change::Added: return state == reference;
    }
    return false;
}

} // namespace

// A read counts as walking the index only if one of its recorded statements contains a force index
// hint naming it.
bool Named(const QString &index)
{
    return StatementRecorder::countContaining(QStringLiteral("force index (%1)").arg(index)) > 0;
}

QString Follow(const Case &c, const std::function<void()> &reads)
{
    // Prepare runs before the reconnect, so the new connection learns the indexes as they stand
    // before the change.
    Prepare(c);
    SchemaIndexes::Reconnect();
    reads();
    // Recording starts only after the first round of reads, so the checks see the second round,
    // which reuses whatever the first round kept.
    StatementRecorder::recordStatements();
    reads();
    QString wrong;
    // Before the change, the catalog must contain the index in every case except Added, whose
    // index Prepare removed. wrong keeps only the last problem found.
    if (IndexCatalog::Has(Db(), c.index) != (c.change != Change::Added))
        wrong = QStringLiteral("the connection did not learn the index as it was");
    // Saved so that the check after the change expects relearning only when the reads actually
    // named the index.
    const bool walkedBefore = Named(c.index);

    Make(c);
    if (!madeAsSaid(c))
        wrong = QStringLiteral("the change was not made: ") + stateOf(c);
    StatementRecorder::recordStatements();
    reads();
    // Where the reads walked the index, they met it gone (a statement naming an index
    // that is not there fails as the server prepares it) and learnt the indexes again.
    if ((c.change == Change::Dropped || c.change == Change::Ignored) && walkedBefore &&
        IndexCatalog::Has(Db(), c.index))
        wrong = QStringLiteral("the reads did not learn the indexes again");
    if (c.change == Change::Added) {
        // Until the indexes are learnt again the reads take their plainer way; then they
        // walk the new one.
        if (Named(c.index))
            wrong = QStringLiteral("the added index was walked before it was learnt");
        // With a relearn period of zero, Has learns the indexes again immediately; the normal
        // period is restored straight afterwards for later reads.
        IndexCatalog::setRelearnPeriodForTests(std::chrono::milliseconds(0));
        const bool learnt = IndexCatalog::Has(Db(), c.index);
        IndexCatalog::setRelearnPeriodForTests(IndexCatalog::RelearnPeriod);
        if (!learnt)
            wrong = QStringLiteral("the added index was not learnt");
        // This final round should walk the newly learnt index; reads checks its own rows.
        reads();
    }
    // Removing the statement hook stops recording before Restore and any later test send
    // statements.
    DbConnection::setStatementHook({});
    Restore(c);
    return wrong;
}

} // namespace IndexChanges
