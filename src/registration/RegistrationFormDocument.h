#pragma once
#include "documents/CandidateDocument.h"

// The registration desk's document: the form a registered candidate signs, with
// his queue number, identity, contacts and photo, and in the page footer his
// declaration, the places for thumb impression and signature, the print date and
// the registration stamp. The desk shows it with "preview"; "print" prints page 1
// and saves it as Document/REG-<app. no.>-<DAVRO Id.>, with the password to modify
// only.
class RegistrationFormDocument : public CandidateDocument {
public:
    RegistrationFormDocument();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildBody(wp::Document &doc, const ResultSet &row) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;
};
