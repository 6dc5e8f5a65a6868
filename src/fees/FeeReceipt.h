#pragma once
#include "documents/CandidateDocument.h"

// The fee receipt: one A4 page under the admissions banner with the receipt number and
// date, the candidate's program, rank, keys, photo, name, date of birth and category,
// his instruments closed by the amount received, the instruments' sum in words and the
// receiver's signature line; the payment stamp in the page footer. Only a registered,
// verified, unsuspended candidate with a live row of the course has one (for the live
// row the fee desk works on); for anyone else "No Verified details found". Every mode
// saves Document/PAY-<app. no.>-<DAVRO Id.> with both passwords; "preview" shows it,
// "print" prints page 1 once.
class FeeReceipt : public CandidateDocument {
public:
    FeeReceipt();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;

private:
    // The instrument table; returns the sum of the amounts, "" without instruments.
    QString instrumentTable(wp::Document &doc, const ResultSet &row);
};
