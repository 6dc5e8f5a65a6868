#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include "desk/InstrumentGrid.h"
#include <QVariant>
#include <vector>

// The candidate's instruments are replaced as a whole, at registration and at fee
// payment: every studfee row of his key deleted, then one row per instrument under his
// registration row's fregcode. `paid` marks the rows the fee desk stores (fpaid "T");
// the registration desk's rows hold NULL there.
void ReplaceInstruments(DbConnection &db, const CandidateKey &key, qint64 regCode,
                        const std::vector<Instrument> &instruments, bool paid);

// A whole amount is bound as a whole number, a fraction as a number with its fraction.
QVariant AmountParam(double amount);
