/*
 * Builds the registration form that a registered candidate signs, as a CandidateDocument. The
 * constructor hands the base a fixed set of choices: output, not-found message, margins, banner,
 * title, the REG prefix, key order, passwords and lost-link handling. documentQuery reads one
 * record joining the student with his live registration row. buildBody lays out that record's
 * queue line and identity fields, and buildFooter lays out the declaration and signature places.
 * The footer ends with a stamp built from the same record's registration columns.
 */
#include "registration/RegistrationFormDocument.h"
#include "candidate/LiveRow.h"
#include "common/RunValues.h"
#include "documents/CandidateDocumentFormat.h"
#include <QDateTime>

using namespace wp;

namespace {

// Built fresh for each document object, so every form shares the same layout and file naming.
CandidateDocumentChoices registrationFormChoices()
{
    CandidateDocumentChoices c;
    c.output = OutputVariant::SaveOnPrint;
    c.notFound = {QStringLiteral("Candidate details not found"), Msg::Icon::Information, QStringLiteral("Caution")};
    c.margins = {0.8, 0.8, 0.5, 0.5};
    c.header = PageHeader::AdmissionsBanner;
    c.bannerCell = BannerCell::Top;
    c.bodyFontSizePt = 12;
    c.title = QStringLiteral("REGISTRATION FORM");
    c.copies = 1;
    c.prefix = QStringLiteral("REG");
    c.keyOrder = KeyOrder::AppNoFirst;
    // The open password is cleared and only the modify password is set, so the saved file opens
    // freely but asks for a password before it can be changed.
    c.openPassword.clear();
    c.modifyPassword = DocumentModifyPassword;
    c.lostLink = LostLinkHandling::ReconnectQuietly;
    return c;
}

} // namespace

// The choices are passed to the base in the initialiser, so they are in place before any query or
// build step runs.
RegistrationFormDocument::RegistrationFormDocument() : CandidateDocument(registrationFormChoices()) {}

// The candidate's live registration in this counselling type and course, while he is
// registered and not suspended. A row closed by a reset had its form printed while it
// was live; the form now is that of the registration that stands.
ResultSet RegistrationFormDocument::documentQuery(const CandidateKey &key)
{
    // The two values bind, in order, to the app_no and fexamregno markers; the same list goes to
    // LiveRowConditions alongside its filter.
    DbParams params{key.appNo, key.examRegNo};
    // The join matches both halves of the key, so a row with only one matching half is never
    // picked up; ifnull makes a null fsuspend count as not suspended.
    QString sql = QStringLiteral("Select student.*, seatallot.fregcode, seatallot.fregdate, seatallot.freguser,"
                                 " seatallot.fregterm, seatallot.fregplace"
                                 " from student, seatallot where student.app_no = seatallot.fappno"
                                 " and student.fexamregno = seatallot.fexamregno"
                                 " and student.app_no = ? and student.fexamregno = ?"
                                 " and fregister = 'T' and ifnull(fsuspend,'') <> 'T'");
    sql += LiveRowConditions(LiveRowFilter::CounsellingType | LiveRowFilter::Course, params,
                             QStringLiteral("seatallot"));
    // Puts the highest fregcode first, so where more than one row still matches, the first record
    // read carries the latest queue number.
    sql += QStringLiteral(" order by seatallot.fregcode desc");
    return Db().query(sql, params);
}

void RegistrationFormDocument::buildBody(Document &doc, const ResultSet &row)
{
    // The queue line keeps the title's formatting.
    doc.typeText(QStringLiteral("Queue No. ") + row.raw("fregcode") + QStringLiteral(", Place : ") +
                 ProperCase(row.raw("fregplace")));
    // The paragraph break closes the queue line in the title's style; bold and underline are then
    // switched off so every field line below starts plain.
    doc.typeParagraph();
    doc.setBold(false);
    doc.setUnderline(false);
    doc.setAlignment(Align::Justify);

    FieldLine(doc, Field(QStringLiteral("Program"), 2, row.raw("fsubcode")) + FieldSeparator +
                       Field(QStringLiteral("Rank No."), 2, ZeroPadded(row.raw("frank"), 4)));
    FieldLine(doc, CandidateKeyFields(row, 2, FieldSeparator));
    CandidatePhoto(doc, row.raw("photo_path"), 2.0);
    FieldLine(doc, Field(QStringLiteral("Name"), 3, CandidateFullName(row)));
    FieldLine(doc, Field(QStringLiteral("Date of Birth"), 2, DocumentDate(row.raw("fdob"))));
    FieldLine(doc, Field(QStringLiteral("Gender"), 2, row.raw("fgender")));

    // The Category line is written only when CategoryDescription yields a value for fcatcode;
    // otherwise it is left out rather than printed empty.
    if (const auto category = CategoryDescription(row.raw("fcatcode"))) {
        doc.setBold(false);
        FieldLine(doc, Field(QStringLiteral("Category"), 2, *category));
    }

    FieldLine(doc, Field(QStringLiteral("Full Postal Address"), 1, row.raw("fadd1")));
    FieldLine(doc, Field(QStringLiteral("PIN"), 3, row.raw("fpincode")));
    FieldLine(doc, Field(QStringLiteral("Email"), 3, row.raw("femail")));
    FieldLine(doc, Field(QStringLiteral("Phone"), 3, row.raw("fphone")));
    FieldLine(doc, Field(QStringLiteral("Mobile"), 3, row.raw("fmobile")));
}

// Writes the declaration, the thumb and signature places, the print date and the registration
// stamp, in that order, from the same record as the body.
void RegistrationFormDocument::buildFooter(Document &doc, const ResultSet &row)
{
    doc.setAlignment(Align::Justify);
    doc.typeParagraph(2);
    FieldLine(doc, QStringLiteral("DECLARATION BY THE CANDIDATE"));
    FieldLine(doc, QStringLiteral("1. I declare that all the information given by me is true and authentic to the"
                                  " best of my knowledge and belief."));
    FieldLine(doc, QStringLiteral("2. I have read the instructions carefully and agreed to abide by the rules and"
                                  " regulations of admissions."));
    doc.typeText(QStringLiteral("3. I am truely aware that IMCOMPLETE APPLICATION will be rejected."));
    doc.typeParagraph(3);
    doc.setAlignment(Align::Left);
    doc.typeParagraph(2);
    FieldLine(doc, QStringLiteral("Candidate's Thumb Impression\t\tCandidate's Signature"));
    doc.setAlignment(Align::Left);
    doc.typeParagraph();
    // The time the form is printed, taken from the clock; the registration's own date comes from
    // fregdate in the stamp line below.
    doc.typeText(QStringLiteral("Date: ") + DocumentDateTime(QDateTime::currentDateTime()));
    doc.typeParagraph(9);
    // The stamp reads the date, user, place and terminal stored on the registration row, so a
    // reprint shows the original registration and not the reprint.
    ActionStampLine(doc, {QStringLiteral("Registration Details - Date : "), row.raw("fregdate"),
                          row.raw("freguser"), row.raw("fregplace"), row.raw("fregterm")});
}
