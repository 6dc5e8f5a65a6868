#include "common/IndexCatalog.h"
#include <QHash>
#include <QSet>
#include <deque>

namespace IndexCatalog {

namespace {

struct Learnt {
    quint64 serial = 0;
    QSet<QString> present;
};

// The indexes of the program's tables as this database has them: "table.index" to its
// columns in order, lower case.
QHash<QString, QStringList> readIndexes(DbConnection &db)
{
    QStringList tables, marks;
    for (const ProgramIndex &i : ProgramIndexes()) {
        const QString t = QString::fromLatin1(i.table);
        if (!tables.contains(t)) {
            tables << t;
            marks << QStringLiteral("?");
        }
    }
    DbParams params;
    for (const QString &t : tables)
        params << t;
    const ResultSet rs = db.query(QStringLiteral("select table_name, index_name, column_name"
                                                 " from information_schema.statistics"
                                                 " where table_schema = database() and table_name in (%1)"
                                                 " order by table_name, index_name, seq_in_index")
                                      .arg(marks.join(QLatin1Char(','))),
                                  params);
    QHash<QString, QStringList> out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out[(rs.textAt(r, 0) + QLatin1Char('.') + rs.textAt(r, 1)).toLower()] << rs.textAt(r, 2).toLower();
    return out;
}

const Learnt &learnt(DbConnection &db)
{
    // A run has one connection at a time; a few are kept for the tests and benchmarks
    // that read on a second counter's connection beside it.
    static std::deque<Learnt> known;
    for (const Learnt &l : known)
        if (l.serial == db.serial())
            return l;
    const QHash<QString, QStringList> have = readIndexes(db);
    Learnt fresh;
    fresh.serial = db.serial();
    for (const ProgramIndex &i : ProgramIndexes()) {
        const QStringList want = QString::fromLatin1(i.columns).split(QLatin1Char(','));
        const QStringList got = have.value(QStringLiteral("%1.%2").arg(QLatin1String(i.table), QLatin1String(i.name)));
        if (got.mid(0, want.size()) == want)
            fresh.present.insert(QString::fromLatin1(i.name));
    }
    if (known.size() >= 4)
        known.pop_back();
    known.push_front(fresh);
    return known.front();
}

} // namespace

const std::vector<ProgramIndex> &ProgramIndexes()
{
    static const std::vector<ProgramIndex> all{
        {"student", "student_examregno", "fexamregno"},
        {"student", "student_rank", "frank"},
        {"student", "student_course_rank", "fsubcode,frank"},
        {"student", "student_queue", "fsubcode,fregister,fcollcode,frank,fhold,fsuspend"},
        {"student", "student_held", "fsubcode,fhold,fcollcode,frank"},
        {"seatallot", "seatallot_key", "fappno,fexamregno,fcanceldate"},
        {"seatallot", "seatallot_examregno", "fexamregno"},
        {"seatallot", "seatallot_rank", "frank"},
        {"seatallot", "seatallot_course_type_allotno", "fmainsub,fcountype,fallotno"},
        {"seatallot", "seatallot_queue", "fcountype,fmainsub,fcollcode,fcanceldate,frank,fappno,fexamregno"},
        {"seatallot", "seatallot_centre_queue",
         "fcountype,fmainsub,fregplace,fcollcode,fcanceldate,frank,fappno,fexamregno"},
        {"seatallot", "seatallot_allotno", "fallotno"},
        {"seatallot", "seatallot_recno", "frecno"},
        {"studfee", "studfee_key", "fappno,fexamregno"},
        {"studdoc", "studdoc_key", "fappno,fexamregno,fdoccode"},
        {"seatmatrix", "seatmatrix_course_college", "fmainsub,fcollcode"},
        {"subject", "subject_course", "fmainsub,fsubname"},
    };
    return all;
}

bool Has(DbConnection &db, const QString &name) { return learnt(db).present.contains(name); }

QString Force(DbConnection &db, const QString &name)
{
    return Has(db, name) ? QStringLiteral(" force index (%1)").arg(name) : QString();
}

QStringList Missing(DbConnection &db)
{
    QStringList out;
    for (const ProgramIndex &i : ProgramIndexes())
        if (!Has(db, QString::fromLatin1(i.name)))
            out << QString::fromLatin1(i.name);
    return out;
}

} // namespace IndexCatalog
