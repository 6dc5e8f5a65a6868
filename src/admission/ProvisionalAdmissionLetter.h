#pragma once
#include "admission/AdmissionWrites.h"
#include "documents/CandidateDocument.h"
#include <QList>

// The provisional admission letter of a fee-paid candidate: one A4 page holding the
// same letter twice, the "Candidate Copy" above and the "University Copy" below, each
// a bordered table of the banner and the body (selected for a program at a college in
// a category, the sum received, the signature line) with the candidate's photo beside
// it. Saved as Document/ORD-<app. no.>-<DAVRO Id.> with both passwords in every mode.
//
// One letter for each live, allotted and paid seat of the candidate (normally one);
// every letter of a press goes into the one saved file, each on a page of its own.
//
// "print" issues each letter on the row it is printed from: the rows are claimed (a
// second counter printing one of them meanwhile waits, then prints the duplicate),
// page 1 printed once, and only then the AdmissionOrderStamp written on that row, so a
// failed print leaves it pending. A letter printed again is marked " [Duplicate]" on
// both copies and its print renews the stamp. No row is locked while the letter is
// converted and printed. "preview" shows the letters; no mode but "print" stamps or
// prints.
class ProvisionalAdmissionLetter : public CandidateDocument {
public:
    ProvisionalAdmissionLetter();

    // How long a print waits for a letter that another counter is printing (20 s,
    // within the connection's read timeout); tests shorten it.
    static void setClaimWaitSeconds(int seconds);

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void afterPrint(const ResultSet &row) override;
    void runCall(const std::function<void()> &call) override;

private:
    void buildCopy(wp::Document &doc, const ResultSet &row, int copy);
    void typeBody(wp::Document &doc, const ResultSet &row, int copy);
    ResultSet claimAndRead(const CandidateKey &key);
    void stamp(const ResultSet &row);
    void releaseClaims();

    QList<qint64> m_claimed;   // rows whose letters this call holds
    bool m_printed = false;    // a letter of this call is on paper
};
