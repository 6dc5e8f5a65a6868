#pragma once
#include "common/DbConnection.h"
#include <QString>
#include <optional>

// The bank master (masbank) behind the instrument grids: a bank cell takes a
// three-character code, which becomes the bank's name, or a new bank typed as
// "ABC-Bank Name", which is added to the master and becomes the name alone.
namespace BankCodes {

// The name of the bank with that code; nullopt when the code is not known.
std::optional<QString> bankName(DbConnection &db, const QString &code);

// Adds the bank unless its code is already there (an existing bank keeps its name,
// also when another counter adds the same code at the same moment). True when added.
bool addIfNew(DbConnection &db, const QString &code, const QString &name);

} // namespace BankCodes

// What a bank cell holds, read from its trimmed text.
struct BankCellEntry {
    enum class Kind {
        Code,       // exactly three characters: a bank code to look up
        NewBank,    // "ABC-Bank Name": a code, a hyphen in the fourth place, a name
        AsTyped,    // anything else (a full name, UPI details, nothing): left alone
    };
    Kind kind = Kind::AsTyped;
    QString code;
    QString name;
};
BankCellEntry ParseBankCell(const QString &cellText);

// The bank step of a grid: looks up a code or adds a new bank, and says what the cell
// should show. A "new" bank whose code is already there is not added: the cell takes
// the stored name and `notice` tells the operator, so one code never carries two names.
// Database errors are thrown to the caller (its retry handler).
struct BankCellResult {
    enum class Outcome { Unchanged, Replaced, InvalidCode };
    Outcome outcome = Outcome::Unchanged;
    QString text;           // the cell's new text when Replaced
    QString notice;         // to show (warning) when not empty
};

// The notice for a code that is already in the master under `storedName`.
QString BankCodeExistsNotice(const QString &code, const QString &storedName);
BankCellResult ResolveBankCell(DbConnection &db, const QString &cellText);
