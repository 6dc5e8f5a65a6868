#pragma once
#include "admission/AdmissionWrites.h"
#include "documents/CandidateDocument.h"

class Transaction;

// The provisional admission letter of a fee-paid candidate: one A4 page holding the
// same letter twice, the "Candidate Copy" above and the "University Copy" below, each
// a bordered table of the banner and the body (selected for a program at a college in
// a category, the sum received, the signature line) with the candidate's photo beside
// it. Saved as Document/ORD-<app. no.>-<DAVRO Id.> with both passwords in every mode.
//
// "print" issues the letter: the candidate is claimed (a second counter printing him
// meanwhile waits), page 1 printed once, and only then the AdmissionOrderStamp written,
// so a failed print leaves him pending. A letter printed again is marked " [Duplicate]"
// on both copies and its print renews the stamp. "preview" shows the letter; neither
// mode other than "print" stamps or prints.
class ProvisionalAdmissionLetter : public CandidateDocument {
public:
    ProvisionalAdmissionLetter();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void afterPrint(const ResultSet &row) override;
    void runCall(const std::function<void()> &call) override;

private:
    void buildCopy(wp::Document &doc, const ResultSet &row, int copy);
    void typeBody(wp::Document &doc, const ResultSet &row, int copy);
    AdmissionOrderStamp issueStamp() const;
    void storeStampAfterLostLink();

    Transaction *m_issue = nullptr;   // the print's transaction while the call runs
    QString m_claimedAt;              // server time of the claim
    bool m_printed = false;           // page 1 is on paper
    bool m_stamped = false;           // the stamp is committed
    bool m_stampLinkLost = false;     // the link went while the stamp was being stored
    bool m_stampCommitLost = false;   // ... at its COMMIT: it may have landed
};
