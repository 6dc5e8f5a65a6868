#pragma once
#include "candidate/CandidateKey.h"
#include "common/DbConnection.h"
#include "desk/InstrumentGrid.h"
#include <QString>
#include <optional>

// The fee desk's writing steps. Each runs as one transaction on the connection given:
// a refusal or a failure leaves nothing written, and a rerun starts clean.

struct FeeRequest {
    CandidateKey key;            // the two id boxes as they stand
    double total = 0;            // the grid's Total
    InstrumentRead instruments;  // the grid's rows, checked; a problem refuses the fee
};

struct FeeOutcome {
    enum class Kind {
        NotFound,            // no live row of the course under both halves of the key
        Refused,             // a step before the fee is missing; `message` says which
        AlreadyPaid,         // a user other than ADMIN, and the row carries a receipt
        TotalMismatch,       // the Total differs from `payable`
        InstrumentsRefused,  // `problem` says which row and why
        NumberTaken,         // a row already holds the drawn receipt number
        Changed,             // his flags or row changed since the re-read: nothing written
        Paid,
    };
    Kind kind = Kind::NotFound;
    QString message;
    bool retaking = false;        // ADMIN takes the fee of a paid candidate again
    QString payable;              // worked out for him in the step
    std::optional<InstrumentProblem> problem;
    // Set before the commit, so that a lost link at COMMIT can look for them.
    QString receiptNumber;
    qint64 rowCode = 0;           // fregcode of the row the receipt is stamped on
};

// In one transaction: re-reads the candidate and his live allotted row of the course
// (the current counselling type's when he has two) and checks it in the desk's order;
// works out his payable amount and requires the Total to match it exactly and the
// instruments to be sound; locks his student and live rows, and only then draws the
// next receipt number with the control row locked and refuses one a row already
// holds; then marks him paid, stamps the receipt on that one row (only while it still
// carries the receipt number read), writes the counter back and replaces his
// instruments. `out` is filled as the step goes.
void SubmitFee(DbConnection &db, const FeeRequest &request, FeeOutcome &out);

// After a lost link at COMMIT: whether the receipt of `out` is on its row.
bool ReceiptLanded(DbConnection &db, const FeeOutcome &out);

struct ReceiptDeletion {
    enum class Kind { NoReceipt, Deleted };
    Kind kind = Kind::NoReceipt;
    QString receiptNumber;   // the number taken off
    qint64 rowCode = 0;
};

// ADMIN's undo of a receipt, in one transaction: the paid flag cleared, the receipt
// stamp of the row the desk works on emptied, and the candidate's instruments deleted.
// The receipt counter stays as it is.
void DeleteReceipt(DbConnection &db, const CandidateKey &key, ReceiptDeletion &out);

// After a lost link at COMMIT: whether the row no longer carries the receipt.
bool DeletionLanded(DbConnection &db, const ReceiptDeletion &out);
