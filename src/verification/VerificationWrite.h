#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QList>
#include <QString>

// What the verification desk saves for a candidate, ready for the statements.
struct VerificationCorrections {
    QString name;           // as typed, blanks kept
    QString gender;         // "Female", "Male" or "Transgender"
    QString father;         // as typed, blanks kept
    QString dob;            // yyyy-mm-dd
    QString category;       // two-character code
    QString scholarship;    // student.fph: "Yes" or "No"
    QString staff;          // student.flowincome: "Yes" or "No"
    QString fatherEmail, studentEmail;     // trimmed
    QString fatherMobile, studentMobile;   // trimmed
};

// One row of the document checklist, cells trimmed.
struct ChecklistEntry {
    QString code, status, remarks;
};

// The verification submit's writes, in one transaction: the corrections on the
// registered, unsuspended candidate; when `verified`, the student's flag and the
// VerificationStamp (only on a live row of the run's counselling type that has none
// yet); then the candidate's whole checklist replaced by `checklist`.
void WriteVerification(DbConnection &db, const CandidateKey &key, const VerificationCorrections &c,
                       bool verified, const QList<ChecklistEntry> &checklist);
