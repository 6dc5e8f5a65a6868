#pragma once
#include "common/MessageService.h"
#include "common/ResultSet.h"
#include "platform/document/Document.h"
#include "documents/CandidateDocumentPatterns.h"
#include "candidate/CandidateKey.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The documents a counter produces about one candidate (registration form,
// verification acknowledgement, fee receipt, cancellation and surrender forms,
// admission letter) share one skeleton: hourglass, the member's document query,
// and for each row one A4 document (page header, title, body, page footer) that
// is shown, printed and saved as the member chooses. A member is a small class:
//
//   class FeeReceipt : public CandidateDocument {
//   public:
//       FeeReceipt() : CandidateDocument(choices()) {}
//   private:
//       static CandidateDocumentChoices choices()
//       {
//           CandidateDocumentChoices c;
//           c.output = OutputVariant::SaveAlways;
//           c.notFound = {"No Verified details found", Msg::Icon::Warning, {}};
//           c.bannerCell = BannerCell::Centred;
//           c.bodyFontSizePt = 11;
//           c.title = "FEE RECEIPT / ACKNOWLEDGEMENT";
//           c.prefix = "PAY";
//           c.openPassword = DocumentOpenPassword;
//           return c;
//       }
//       ResultSet documentQuery(const CandidateKey &key) override;   // on Db(), "?" bound
//       void buildBody(wp::Document &doc, const ResultSet &row) override;
//       void buildFooter(wp::Document &doc, const ResultSet &row) override;
//   };
//
// The window calls it with the key in its boxes, as typed:
//   FeeReceipt receipt;
//   receipt.setNotFoundFocus([this] { m_appNo->setFocus(); });
//   receipt.generate(lprev, {m_appNo->text(), m_examRegNo->text()});

// Passwords of the saved documents.
inline const QString DocumentOpenPassword = QStringLiteral("trevank@862");
inline const QString DocumentModifyPassword = QStringLiteral("melvorant@517");

// What a mode does with the document ("preview" and "print" compared exactly):
//   SaveOnPrint: shown unless "print"; printed and saved only in "print".
//   SaveAlways:  shown only in "preview"; printed only in "print"; saved in every mode.
enum class OutputVariant { SaveOnPrint, SaveAlways };

enum class PageHeader { AdmissionsBanner, UniversityBanner, None };

// Which half of the key follows the prefix in the file name.
enum class KeyOrder { AppNoFirst, ExamRegNoFirst };

// A lost database link: reported like any other error, or the connection is
// rebuilt (Reconnect_Db) and the call ends without a message.
enum class LostLinkHandling { Report, ReconnectQuietly };

struct NotFoundReport {
    QString text;
    Msg::Icon icon = Msg::Icon::Information;
    QString title; // empty: the default title
};

// Page margins in inches.
struct PageMargins {
    double left = 0.8, right = 0.8, top = 0.5, bottom = 0.5;
};

// A member's choice at each point where the documents differ.
struct CandidateDocumentChoices {
    OutputVariant output = OutputVariant::SaveOnPrint;
    NotFoundReport notFound;
    PageMargins margins;
    PageHeader header = PageHeader::AdmissionsBanner;
    BannerCell bannerCell = BannerCell::Centred;   // AdmissionsBanner only
    double bodyFontSizePt = 12;
    QString title;                 // DocumentTitle; empty: the member lays out its own page
    bool titleWithCounsellingDesc = true;
    int copies = 1;                // page 1 only
    QString prefix;                // file name: prefix-key-key(.odt)
    KeyOrder keyOrder = KeyOrder::AppNoFirst;
    QString openPassword;          // DocumentOpenPassword, or empty for none
    QString modifyPassword = DocumentModifyPassword;
    LostLinkHandling lostLink = LostLinkHandling::Report;
    // Every row's document in the one saved file, each from a new page (the file then
    // holds all that the call put out); otherwise each row's document replaces it.
    bool saveRowsTogether = false;
};

// One document as the call left it.
struct BuiltDocument {
    wp::Document document;
    QString savedFile;    // the protected file under Document/ when saved
    QString previewFile;  // the unprotected copy shown in the word processor
    bool printed = false;
};

class CandidateDocument {
public:
    explicit CandidateDocument(CandidateDocumentChoices choices);
    virtual ~CandidateDocument() = default;
    CandidateDocument(const CandidateDocument &) = delete;
    CandidateDocument &operator=(const CandidateDocument &) = delete;

    // Where the focus goes after the not-found report, and after the last document.
    void setNotFoundFocus(std::function<void()> focus) { m_notFoundFocus = std::move(focus); }
    void setFinalFocus(std::function<void()> focus) { m_finalFocus = std::move(focus); }

    // The member's operation for the candidate with this key (the window's boxes as
    // typed); lprev is "preview" or "print". Reports its own failures (the not-found
    // report, the generator's error box) and returns the documents it built, for
    // whoever wants to look; a window ignores them.
    std::vector<BuiltDocument> generate(const QString &lprev, const CandidateKey &key);

    const CandidateDocumentChoices &choices() const { return m_choices; }

    // The folder of saved documents: "Document" under the program folder.
    static QString documentFolder();
    // The saved name of this member's document for the key: prefix-first-second
    // (the layer adds ".odt").
    QString fileName(const CandidateKey &key) const;

protected:
    // The member's document query on Db(), the key bound as parameters; one document
    // per row, in the rows' order.
    virtual ResultSet documentQuery(const CandidateKey &key) = 0;
    // The page header after the banner (the insertion point is in the header);
    // nothing by default.
    virtual void buildHeader(wp::Document &doc, const ResultSet &row) {}
    // The body after the title: heading lines, field lines, photo, tables.
    virtual void buildBody(wp::Document &doc, const ResultSet &row) = 0;
    // The page footer, ending with the ActionStampLine; nothing by default.
    virtual void buildFooter(wp::Document &doc, const ResultSet &row) {}
    // In "print", right before page 1 is printed; nothing by default.
    virtual void beforePrint(const ResultSet &row) {}
    // In "print", right after page 1 was printed; nothing by default.
    virtual void afterPrint(const ResultSet &row) {}
    // Runs the work of one call: the document query, then each document built and put
    // out. A member whose print records a step runs it inside its transaction (and
    // reruns it as the step's rules say); what it throws is reported like any failure.
    virtual void runCall(const std::function<void()> &call) { call(); }
    // The key that names the saved file: the one generate() was called with, unless
    // the member names it from the row.
    virtual CandidateKey fileKey(const ResultSet &row) const { return m_key; }

    // While generate() runs: the mode and the key it was called with.
    const QString &mode() const { return m_mode; }
    bool printing() const { return m_mode == QLatin1String("print"); }
    const CandidateKey &key() const { return m_key; }

private:
    wp::Document build(const ResultSet &row);
    void outputTail(BuiltDocument &out, const ResultSet &row);
    bool shows() const;
    bool saves() const;

    CandidateDocumentChoices m_choices;
    std::optional<wp::Document> m_together;   // the rows' documents saved as one
    std::function<void()> m_notFoundFocus;
    std::function<void()> m_finalFocus;
    QString m_mode;
    CandidateKey m_key;
};
