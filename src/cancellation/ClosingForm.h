#pragma once
#include "documents/CandidateDocument.h"

// The two forms a candidate signs when his registration is closed at the cancellation
// desk: the UniversityBanner in the page header, his details, for a cancellation the
// seat given up, a declaration, the date and signature line, and the closing stamp
// in the page footer. Saved in every mode as Document/<prefix>-<app. no.>-<DAVRO Id.>
// with both passwords; shown only in "preview", page 1 printed only in "print". Only a
// suspended candidate with a closed row of the run's counselling type and course has
// one (the newest); anyone else gets "Candidate details not found".
class ClosingForm : public CandidateDocument {
protected:
    ClosingForm(const QString &title, const QString &prefix);

    void buildBody(wp::Document &doc, const ResultSet &row) override;

    // The lines between the candidate's details and the declaration (the candidate's
    // "Gender" line has been ended); `category` tells whether his category was printed.
    virtual void middle(wp::Document &doc, const ResultSet &row, bool category) = 0;
    // The tabs before "Category" on the "Gender" line.
    virtual int categoryTabs() const = 0;
    virtual QString declaration() const = 0;
};

// Builds the form of a candidate whose seat was cancelled (CAN-...).
class SeatCancellationForm : public ClosingForm {
public:
    SeatCancellationForm();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;
    void middle(wp::Document &doc, const ResultSet &row, bool category) override;
    int categoryTabs() const override { return 2; }
    QString declaration() const override;
};

// Builds the form of a candidate without a seat who surrendered (SUR-...).
class SeatSurrenderForm : public ClosingForm {
public:
    SeatSurrenderForm();

protected:
    ResultSet documentQuery(const CandidateKey &key) override;
    void buildFooter(wp::Document &doc, const ResultSet &row) override;
    void middle(wp::Document &doc, const ResultSet &row, bool category) override;
    int categoryTabs() const override { return 3; }
    QString declaration() const override;
};
