#include "desk/BankCodes.h"

namespace BankCodes {

std::optional<QString> bankName(DbConnection &db, const QString &code)
{
    ResultSet rs = db.query(QStringLiteral("Select * from masbank where fbankcode = ?"), {code});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text("fbankname");
}

bool addIfNew(DbConnection &db, const QString &code, const QString &name)
{
    // The key refuses a second row of a code; "ignore" turns that refusal into "not
    // added", so two counters adding one code at once both go on.
    return db.execute(QStringLiteral("insert ignore into masbank(fbankcode, fbankname) values(?, ?)"),
                      {code, name})
           > 0;
}

} // namespace BankCodes

QString BankCodeExistsNotice(const QString &code, const QString &storedName)
{
    return QStringLiteral("Bank code %1 already exists as %2!!").arg(code, storedName);
}

BankCellEntry ParseBankCell(const QString &cellText)
{
    const QString bank = cellText.trimmed();
    BankCellEntry entry;
    if (bank.size() == 3) {
        entry.kind = BankCellEntry::Kind::Code;
        entry.code = bank;
    } else if (bank.size() > 3 && bank[3] == QLatin1Char('-')) {
        entry.code = bank.left(3);
        entry.name = bank.mid(4).trimmed();
        // A code and a hyphen without a name would add a nameless bank.
        if (!entry.name.isEmpty())
            entry.kind = BankCellEntry::Kind::NewBank;
    }
    return entry;
}

BankCellResult ResolveBankCell(DbConnection &db, const QString &cellText)
{
    const BankCellEntry entry = ParseBankCell(cellText);
    switch (entry.kind) {
    case BankCellEntry::Kind::Code:
        if (const auto name = BankCodes::bankName(db, entry.code))
            return {BankCellResult::Outcome::Replaced, *name};
        return {BankCellResult::Outcome::InvalidCode, {}};
    case BankCellEntry::Kind::NewBank:
        if (BankCodes::addIfNew(db, entry.code, entry.name))
            return {BankCellResult::Outcome::Replaced, entry.name, {}};
        if (const auto stored = BankCodes::bankName(db, entry.code)) {
            if (*stored == entry.name)
                return {BankCellResult::Outcome::Replaced, *stored, {}};
            return {BankCellResult::Outcome::Replaced, *stored, BankCodeExistsNotice(entry.code, *stored)};
        }
        // Refused for another reason than its code: the cell keeps what was typed.
        return {};
    case BankCellEntry::Kind::AsTyped:
        break;
    }
    return {};
}
