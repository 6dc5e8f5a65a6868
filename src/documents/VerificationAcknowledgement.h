#pragma once
#include "documents/CandidateDocument.h"

// The verification desk's document: it confirms a verified candidate's documents on
// one A4 page (queue number and centre, program, rank and keys, photo, name, date of
// birth and contacts, the checklist with what was received, his fee instruments, his
// category and two flags) with the signature places, the print date, a note to the
// candidate and the verification stamp. Only a registered, verified, unsuspended
// candidate with a live registration of this counselling type has one; for anyone else
// it reports "No Verified details found". "print" prints two copies of page 1 and saves
// Document/VER-<app. no.>-<DAVRO Id.> with both passwords; any other mode previews.
class VerificationAcknowledgement : public CandidateDocument {
public:
    VerificationAcknowledgement();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;

private:
    void documentTable(wp::Document &doc);
    void instruments(wp::Document &doc);
    void categoryAndFlags(wp::Document &doc, const ResultSet &row);
};
