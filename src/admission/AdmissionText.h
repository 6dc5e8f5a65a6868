#pragma once
#include <QString>

// The admission order list's and the letter's texts, used by the desk and its tests.
namespace AdmissionText {
inline const QString Caption = QStringLiteral("Admission List . . .");
inline const QString Pending = QStringLiteral("Pending");
inline const QString Issued = QStringLiteral("Issued");
inline const QString RowButton = QStringLiteral("Adm. Order");
inline const QString AskVerificationSheet = QStringLiteral("Do you want to print Verification Sheet?");

inline const QString FeeDetailsNotFound = QStringLiteral("Fee details not found");
inline const QString CandidateCopy = QStringLiteral("Candidate Copy");
inline const QString UniversityCopy = QStringLiteral("University Copy");
inline const QString DuplicateMark = QStringLiteral(" [Duplicate]");
// Another counter held the letter longer than this one waits for it.
inline const QString LetterBeingPrinted =
    QStringLiteral("This letter is being printed at another counter; press Adm. Order again when it is done.");
} // namespace AdmissionText
