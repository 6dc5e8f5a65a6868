/*
 * Writes a candidate's fee instruments to studfee. The rows under his key are deleted first, then
 * every instrument goes in one multi-row insert, with its amount bound through AmountParam.
 */
#include "desk/InstrumentStore.h"
#include <cmath>

QVariant AmountParam(double amount)
{
    // Only a whole value under 1e15 binds as qint64, so 2500.0 is stored as 2500, while 2500.5
    // keeps its fraction as a double.
    if (amount == std::floor(amount) && std::abs(amount) < 1e15)
        return qint64(amount);
    return amount;
}

void ReplaceInstruments(DbConnection &db, const CandidateKey &key, qint64 regCode,
                        const std::vector<Instrument> &instruments, bool paid)
{
    DbParams params;
    QString sql = QStringLiteral("delete from studfee where 1 = 1");
    sql += RowKeyCondition(key, params);
    db.execute(sql, params);
    // An empty list stops after the delete, leaving the candidate no rows.
    if (instruments.empty())
        return;
    sql = QStringLiteral("insert into studfee(fregcode, fappno, fexamregno, fddtype, fddno, fdddate, fddbank,"
                         " famount, fpaid) values");
    params.clear();
    const QVariant fpaid = paid ? QVariant(QStringLiteral("T")) : QVariant();
    for (size_t i = 0; i < instruments.size(); ++i) {
        const Instrument &in = instruments[i];
        sql += i ? QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?)") : QStringLiteral(" (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        params << regCode << key.appNo << key.examRegNo << in.type << in.number << in.date << in.bank
               << AmountParam(in.amount) << fpaid;
    }
    db.execute(sql, params);
}
