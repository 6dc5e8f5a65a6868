#pragma once
#include "common/DbConnection.h"
#include "candidate/CandidateKey.h"
#include <QList>
#include <QString>
#include <QStringList>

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

struct VerificationRequest {
    CandidateKey key;                  // the two key boxes as they stand
    VerificationCorrections corrections;
    bool verified = false;             // "&Verified" ticked
    QList<ChecklistEntry> checklist;
    bool adminOverride = false;        // ADMIN may save after allotment or fee
};

struct VerificationOutcome {
    enum class Kind {
        NotFound,        // no live registration of his here (also: closed meanwhile)
        NotRegistered,
        Suspended,       // also when suspended between the re-read and the writes
        Refused,         // allotted or paid, for every user but ADMIN (warnings say which)
        Saved,
    };
    Kind kind = Kind::NotFound;
    QStringList warnings;         // shown before the outcome: allotted, fee received
    bool storedVerified = false;  // Saved: the candidate is verified as stored now
};

// The verification submit, in one transaction: the re-read and its refusals, the
// corrections on the registered, unsuspended candidate; when `verified`, the student's
// flag and the VerificationStamp (only on a live row of the run's counselling type
// that has none yet, and only while the candidate is registered and not suspended);
// then the candidate's whole checklist replaced. The guarded writes decide: when the
// candidate was suspended, or his registration closed, after the re-read, the step
// rolls back and says so. The outcome words what is stored afterwards.
VerificationOutcome SubmitVerification(DbConnection &db, const VerificationRequest &request);
