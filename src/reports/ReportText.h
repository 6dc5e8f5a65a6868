#pragma once
#include <QString>

// The list reports' message and title texts, used by the windows and their tests.
namespace ReportText {

inline const QString DetailsNotFound = QStringLiteral("Details not found");
inline const QString Caution = QStringLiteral("Caution");
inline const QString InvalidDate = QStringLiteral("Please enter valid date");
inline const QString DateTip = QStringLiteral("Date in dd/mm/yyyy format");
inline const QString View = QStringLiteral("&View");
inline const QString University = QStringLiteral("DARNIC DEEMED TO BE UNIVERSITY");
inline const QString AllCentres = QStringLiteral("All");
inline const QStringList Centres{QStringLiteral("All"), QStringLiteral("Zorururur"), QStringLiteral("Vuzadez")};

// The written workbook could not be shown; it stays where it was written.
inline QString CannotOpen(const QString &reason, const QString &file)
{
    return QStringLiteral("The report could not be opened in the spreadsheet program.\n%1\nThe workbook is kept as %2")
        .arg(reason, file);
}

} // namespace ReportText
