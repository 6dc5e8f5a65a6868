#pragma once
#include "documents/CandidateDocument.h"

// Who produces the acknowledgement: the verification desk (keyed by its boxes as
// typed), or the admission order list reprinting it at the end of the candidate's road.
enum class AcknowledgementUse {
    Desk,     // identity line with both keys; later reads keyed as typed; VER-<app. no.>-<DAVRO Id.>
    Reprint,  // identity line with the DAVRO Id. alone; later reads and the file name keyed
              // by the candidate's stored ids; VER-<DAVRO Id.>-<app. no.>; a document
              // without a description prints an empty one
};

// The verification acknowledgement: it confirms a verified candidate's documents on
// one A4 page (queue number and centre, program, rank and keys, photo, name, date of
// birth and contacts, the checklist with what was received, his fee instruments, his
// category and two flags) with the signature places, the print date, a note to the
// candidate and the verification stamp. Only a registered, verified, unsuspended
// candidate with a live registration of this counselling type has one; for anyone else
// it reports "No Verified details found". "print" prints two copies of page 1 and saves
// it under Document/ with both passwords; any other mode previews.
class VerificationAcknowledgement : public CandidateDocument {
public:
    explicit VerificationAcknowledgement(AcknowledgementUse use = AcknowledgementUse::Desk);

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;
    CandidateKey fileKey(const ResultSet &row) const override;

private:
    // The key of the checklist and instrument reads.
    CandidateKey readKey(const ResultSet &row) const;
    void documentTable(wp::Document &doc, const CandidateKey &candidate);
    void instruments(wp::Document &doc, const CandidateKey &candidate);
    void categoryAndFlags(wp::Document &doc, const ResultSet &row);

    AcknowledgementUse m_use;
};
