#pragma once
#include "common/ResultSet.h"
#include "platform/document/Document.h"
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The building blocks every candidate document is made of, each the same steps on
// every document. The skeleton (CandidateDocument.h) runs the page header and the
// title; a member's body and footer use the rest.

// The logo of the admission documents: "ms.jpg" in the program folder.
QString DocumentLogoFile();

// How the AdmissionsBanner's cell is laid out.
enum class BannerCell {
    Top,                  // content at the top of the cell (the registration form)
    Centred,              // content centred in the cell
    CentredAfterEmptyLine // centred, an empty line above the logo
};

// Page header: a one-cell table centred on the page with only its bottom border;
// when the logo exists, the logo (2.3 x 0.7 in) and "DAVRO ADMISSIONS - 2025" in
// Calibri bold 12 pt, centred; without the logo the cell stays empty. Typed where
// the insertion point is (the page header).
void AdmissionsBanner(wp::Document &doc, BannerCell cell);

// Page header of the university's forms: the same one-cell table, content centred;
// the logo (when it exists) floating 45 x 45 pt at 0.1 in from the page's left and
// top edges; "DARNIC DEEMED TO BE UNIVERSITY" in bold, bold off, a paragraph mark
// and `UniversityAddress1`; then the insertion point leaves the table for the
// header's last (empty) paragraph.
void UniversityBanner(wp::Document &doc);

// The first lines of the body: centred, single spacing with nothing before or
// after, Calibri bold in the body size, then line spacing 1.2 lines and underline;
// the title, followed by " (" + CounsellingDesc + ")" when that is not empty and
// `withCounsellingDesc`; a paragraph mark. The formatting stays for what the member
// types next.
void DocumentTitle(wp::Document &doc, const QString &title, double bodyFontSizePt,
                   bool withCounsellingDesc = true);

// One field: the label, `tabs` tab characters, ": " and the value.
//   Field("Name", 3, name)   ->  "Name\t\t\t: RAVI KUMAR"
QString Field(const QString &label, int tabs, const QString &value);
// Two fields on one line are joined by this separator (two tabs).
inline const QString FieldSeparator = QStringLiteral("\t\t");
// A body line: the text (one field, or fields joined) typed at once and closed by a
// paragraph mark.
void FieldLine(wp::Document &doc, const QString &text);

// The candidate's full name from his student row: "fname fmotname ffatname", one
// space apart.
QString CandidateFullName(const ResultSet &row);
// His key as two fields: "App. No." padded to 5 digits and "DAVRO Id." padded to 8,
// each label followed by `tabs` tabs, the two joined by `separator`.
//   CandidateKeyFields(row, 2, FieldSeparator) -> "App. No.\t\t: 00123\t\tDAVRO Id.\t\t: 00004567"
QString CandidateKeyFields(const ResultSet &row, int tabs, const QString &separator);
// The description of a category (mascategory.fdescpn); none when it has no row.
std::optional<QString> CategoryDescription(const QString &categoryCode);

// The candidate's photo, when the stored path, trimmed, is not empty and its file
// exists under PhotoBaseFolder: 90 pt high and 75 pt wide, floating in front of the
// text at 6.5 in from the page's left edge and `topInches` from its top, anchored
// on the current (empty) line; then the insertion point goes to the end of the
// body, where the next field line is typed. Returns whether a photo was placed.
bool CandidatePhoto(wp::Document &doc, const QString &storedPhotoPath, double topInches);

// A body table of the members: fixed column widths, centred on the page.
struct BodyTableColumn {
    double widthInches = 0;                 // 0: keeps the width it was created with
    wp::Align align = wp::Align::Left;
};
struct BodyTable {
    int rows = 1;
    std::vector<BodyTableColumn> columns;
    // Borders set on the whole table, in order; none: a new table's borders stay.
    std::vector<std::pair<wp::Side, wp::LineStyle>> borders;
    wp::Align paragraphAlign = wp::Align::Center;
    wp::VAlign cellAlign = wp::VAlign::Top;
};
// Adds the table at the insertion point, centres it, sets the borders, the
// paragraph and cell alignment and each column's alignment and width, and leaves
// the insertion point in the first cell. The member then types the cells with
// doc.typeText / doc.nextCell (a move on from the last cell adds a row) and leaves
// the table with doc.leaveTable().
wp::Table &AddBodyTable(wp::Document &doc, const BodyTable &table);

// The closing line of the page footer: the stamp of the action the document records.
struct ActionStamp {
    QString caption;   // "Registration Details - Date : ", "Payment Details - Date : ", ...
    QString date;      // as read from the database; printed "dd/mm/yyyy hh:mm:ss AM"
    QString user;
    QString place;     // seatallot.fregplace as stored
    QString terminal;
};
// caption + date + ", User : " + user + ", Place : " + place + ", Comp. : " + terminal
QString ActionStampText(const ActionStamp &stamp);
// Types the stamp line; no paragraph mark after it.
void ActionStampLine(wp::Document &doc, const ActionStamp &stamp);
