/*
 * Builds the verification acknowledgement, either at the desk or as a reprint, for a registered,
 * verified candidate of the current counselling type who is neither suspended nor cancelled. The
 * constructor fixes the skeleton's choices from the use, and documentQuery supplies the candidate
 * row. buildBody lays out the fields and the photo, then calls documentTable, instruments and
 * categoryAndFlags, each reading its own rows with the key from readKey. buildFooter adds the
 * signature captions, the print date, the note, the status legend and the verification stamp.
 * Formatting set by one step carries into the next, so the order of calls in buildBody matters.
 */
#include "documents/VerificationAcknowledgement.h"
#include "common/RunError.h"
#include "common/RunValues.h"
#include "documents/CandidateDocumentFormat.h"
#include "candidate/DocumentStatus.h"
#include <QDateTime>

using namespace wp;

namespace {

CandidateDocumentChoices acknowledgementChoices(AcknowledgementUse use)
{
    CandidateDocumentChoices c;
    // Under SaveOnPrint the document is previewed in every mode but "print", and is printed and
    // saved only when printing; two copies of page 1 are printed.
    c.output = OutputVariant::SaveOnPrint;
    c.notFound = {QStringLiteral("No Verified details found"), Msg::Icon::Warning, QString()};
    c.margins = {0.8, 0.8, 0.5, 0.5};
    c.header = PageHeader::AdmissionsBanner;
    c.bannerCell = BannerCell::CentredAfterEmptyLine;
    c.bodyFontSizePt = 11;
    c.title = QStringLiteral("VERIFICATION ACKNOWLEDGEMENT");
    c.copies = 2;
    c.prefix = QStringLiteral("VER");
    // A reprint names its file with the exam registration number first; the desk keeps the
    // application number first.
    c.keyOrder = use == AcknowledgementUse::Reprint ? KeyOrder::ExamRegNoFirst : KeyOrder::AppNoFirst;
    c.openPassword = DocumentOpenPassword;
    c.modifyPassword = DocumentModifyPassword;
    c.lostLink = LostLinkHandling::Report;
    return c;
}

const QString FourTabs = QStringLiteral("\t\t\t\t");

// Only the exact text "Yes" prints Yes; anything else, including empty text or other casing,
// prints No.
QString yesWhenYes(const QString &flag) { return flag == QLatin1String("Yes") ? QStringLiteral("Yes") : QStringLiteral("No"); }

} // namespace

VerificationAcknowledgement::VerificationAcknowledgement(AcknowledgementUse use)
    : CandidateDocument(acknowledgementChoices(use)), m_use(use)
{
}

CandidateKey VerificationAcknowledgement::readKey(const ResultSet &row) const
{
    // A reprint takes the key from the stored row, so documents and fees are looked up with the
    // values as stored. The desk uses the key generate() was called with, as typed.
    if (m_use == AcknowledgementUse::Reprint)
        return {row.raw("app_no"), row.raw("fexamregno")};
    return key();
}

// The saved file is named with the same key that the lookups use.
CandidateKey VerificationAcknowledgement::fileKey(const ResultSet &row) const { return readKey(row); }

ResultSet VerificationAcknowledgement::documentQuery(const CandidateKey &key)
{
    // The three parameters are bound in the order of the "?" marks: counselling type, application
    // number, exam registration number. Only candidates who are registered and verified, and
    // neither cancelled nor suspended, match; any other candidate gets the not-found report.
    return Db().query(
        QStringLiteral(
            "Select student.fsubcode, student.frank, student.app_no, student.fexamregno, student.fname,"
            " student.photo_path, student.fmotname, student.ffatname, student.fdob, student.fph,"
            " student.flowincome, student.fmobile, student.femail, student.fmobiles, student.femails,"
            " student.fcatcode, seatallot.fregcode, seatallot.fregplace, seatallot.fverifydate,"
            " seatallot.fverifyuser, seatallot.fverifyterm"
            " from student, seatallot where student.app_no = seatallot.fappno"
            " and student.fexamregno = seatallot.fexamregno and seatallot.fcountype = ?"
            " and student.app_no = ? and student.fexamregno = ? and ifnull(seatallot.fcanceldate,'') = ''"
            " and fregister = 'T' and fverify = 'T' and ifnull(fsuspend,'') <> 'T'"),
        {::Run().CounsellingType, key.appNo, key.examRegNo});
}

void VerificationAcknowledgement::buildBody(Document &doc, const ResultSet &row)
{
    // The queue line keeps the title's formatting.
    doc.typeText(QStringLiteral("Queue No. : ") + row.raw("fregcode") + QStringLiteral(", Place : ") +
                 row.raw("fregplace"));
    // Underline is turned off and justification set only after the queue line. Every later body
    // line is therefore justified and not underlined, but still bold from the title.
    doc.typeParagraph();
    doc.setUnderline(false);
    doc.setAlignment(Align::Justify);

    // The rank is padded to 4 digits, so "57" prints as "0057".
    FieldLine(doc, Field(QStringLiteral("Program"), 1, row.raw("fsubcode")) + FourTabs +
                       Field(QStringLiteral("Rank"), 1, ZeroPadded(row.raw("frank"), 4)));
    // A reprint shows only the DAVRO Id. line; the desk shows both keys, four tabs apart.
    if (m_use == AcknowledgementUse::Reprint)
        FieldLine(doc, Field(QStringLiteral("DAVRO Id."), 1, ZeroPadded(row.raw("fexamregno"), 8)));
    else
        FieldLine(doc, CandidateKeyFields(row, 1, FourTabs));
    // The photo is anchored on the empty line after the key line and floats 1.9 in from the page
    // top, beside the name and contact lines; without a file nothing is placed.
    CandidatePhoto(doc, row.raw("photo_path"), 1.9);
    FieldLine(doc, Field(QStringLiteral("Name"), 2, CandidateFullName(row)));
    FieldLine(doc, Field(QStringLiteral("Date of Birth"), 1, DocumentDate(row.raw("fdob"))));
    FieldLine(doc, Field(QStringLiteral("Fat. Mobile"), 1, row.raw("fmobile")) + QStringLiteral(", Fat. Email: ") +
                       row.raw("femail"));
    FieldLine(doc, Field(QStringLiteral("Stud. Mobile"), 1, row.raw("fmobiles")) +
                       QStringLiteral(", Stud. Email: ") + row.raw("femails"));
    // A thin spacer before the checklist.
    doc.setFontSize(3);
    doc.typeParagraph();
    // The size goes back to 11 pt, so the checklist heading and the table use the body size.
    doc.setFontSize(11);
    FieldLine(doc, QStringLiteral("Document details:"));

    // The table, fee and category lookups use the key chosen by the same rule as the file name.
    const CandidateKey candidate = readKey(row);
    documentTable(doc, candidate);
    instruments(doc, candidate);
    categoryAndFlags(doc, row);
}

// The recorded documents of the candidate with what was received; the header row and
// one empty row when none is recorded.
void VerificationAcknowledgement::documentTable(Document &doc, const CandidateKey &candidate)
{
    // Column widths are 1, 7, 0.8 and 4 inches, with left column alignment and centred paragraphs
    // and cells.
    BodyTable table;
    table.rows = 1;
    table.columns = {{1, Align::Left}, {7, Align::Left}, {0.8, Align::Left}, {4, Align::Left}};
    table.paragraphAlign = Align::Center;
    table.cellAlign = VAlign::Center;
    AddBodyTable(doc, table);
    // Bold is turned off after the table is added; each cell then sets its own bold state.
    doc.setBold(false);

    auto cell = [&doc](const QString &text, Align align, bool bold) {
        doc.setAlignment(align);
        doc.setBold(bold);
        doc.typeText(text);
    };
    const QStringList headers{QStringLiteral("Sl. No."), QStringLiteral("Documents"), QStringLiteral("Received?"),
                              QStringLiteral("Remarks")};
    for (const QString &h : headers) {
        cell(h, Align::Center, true);
        doc.nextCell();   // after the last header: the first data row
    }

    ResultSet rs = Db().query(
        QStringLiteral("Select studdoc.fdoccode, studdoc.fstatus, studdoc.fdocremarks, masdoc.fdocdesc"
                       " from studdoc, masdoc where studdoc.fdoccode = masdoc.fdoccode"
                       " and studdoc.fappno = ? and studdoc.fexamregno = ?"),
        {candidate.appNo, candidate.examRegNo});
    // The first data row uses the row created by the last header's nextCell. Each later row moves
    // on from the previous row's last cell, which adds a new row. With no records, the table keeps
    // its header and that one empty row.
    int serial = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (serial > 0)
            doc.nextCell();   // the next row
        ++serial;
        // The desk's own document stops at a document without a description; the
        // reprint comes after the letter has printed, and prints it as empty.
        if (m_use == AcknowledgementUse::Desk && rs.isNull("FDOCDESC"))
            throw RunError({94, QStringLiteral("Invalid use of Null")});
        // Serial number and status are centred and bold, the description is justified and plain,
        // and the remarks are left-aligned and bold.
        cell(QString::number(serial), Align::Center, true);
        doc.nextCell();
        cell(rs.raw("FDOCDESC"), Align::Justify, false);
        doc.nextCell();
        cell(DocumentReceivedText(rs.raw("FSTATUS")), Align::Center, true);
        doc.nextCell();
        cell(rs.raw("FDOCREMARKS"), Align::Left, true);
    }
    // After leaving the table, the body lines are justified again, and the bold state is whatever
    // the last cell set.
    doc.leaveTable();
    doc.setAlignment(Align::Justify);
}

void VerificationAcknowledgement::instruments(Document &doc, const CandidateKey &candidate)
{
    // Fee instruments are ordered by their type code; with none, nothing is typed, not even the
    // heading.
    ResultSet rs = Db().query(
        QStringLiteral("Select * from studfee where fappno = ? and fexamregno = ? order by fddtype"),
        {candidate.appNo, candidate.examRegNo});
    if (rs.isEmpty())
        return;
    doc.setBold(true);
    doc.setUnderline(true);
    doc.setAlignment(Align::Center);
    FieldLine(doc, QStringLiteral("DD / Cheque / UPI Details"));
    doc.setBold(false);
    doc.setUnderline(false);
    doc.setAlignment(Align::Left);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString type = rs.raw("fddtype");
        const QString no = rs.raw("fddno"), date = rs.raw("fdddate"), bank = rs.raw("fddbank"),
                      amount = rs.raw("famount");
        // "D" and "Q" each give one tab-separated line with their own labels. Any other type is
        // shown as UPI on two lines, with fddbank printed as the transaction details.
        if (type == QLatin1String("D") || type == QLatin1String("Q")) {
            const bool dd = type == QLatin1String("D");
            FieldLine(doc, (dd ? QStringLiteral("DD No. : ") : QStringLiteral("Chq. No. : ")) + no + QLatin1Char('\t') +
                               (dd ? QStringLiteral("DD Date : ") : QStringLiteral("Chq. Date : ")) + date +
                               QStringLiteral("\tBank Details : ") + bank + QStringLiteral("\tAmount : ") + amount);
        } else {
            FieldLine(doc, QStringLiteral("UPI No. : ") + no + QStringLiteral(", UPI Date : ") + date);
            FieldLine(doc, QStringLiteral("Tran Details : ") + bank + QStringLiteral(", Amount : ") + amount);
        }
    }
}

void VerificationAcknowledgement::categoryAndFlags(Document &doc, const ResultSet &row)
{
    // The category line appears only when mascategory has the code, preceded by an empty paragraph
    // and with bold off; otherwise nothing is typed for it.
    if (const auto category = CategoryDescription(row.raw("fcatcode"))) {
        doc.typeParagraph();
        doc.setBold(false);
        FieldLine(doc, Field(QStringLiteral("Category"), 1, *category));
    }
    // The flags as the verification desk stores them; the bold state is what came before.
    doc.typeText(Field(QStringLiteral("Scholarship ?"), 1, yesWhenYes(row.raw("fph"))));
    // Two paragraph marks after each flag leave an empty line below it.
    doc.typeParagraph(2);
    doc.typeText(Field(QStringLiteral("Staff Category ?"), 1, yesWhenYes(row.raw("flowincome"))));
    doc.typeParagraph(2);
}

void VerificationAcknowledgement::buildFooter(Document &doc, const ResultSet &row)
{
    // Typed into the footer story: two empty lines, then the three signature captions separated by
    // tabs, centred.
    doc.setAlignment(Align::Center);
    doc.typeParagraph(2);
    doc.typeText(QStringLiteral("Candidate's Signature\tCandidate's Thumb Impression\tVerifier's Signature"));
    doc.typeParagraph(2);
    doc.setAlignment(Align::Justify);
    // The date is the moment the document is built, on the 12-hour clock, not the stored
    // verification date, which goes in the stamp.
    doc.typeText(QStringLiteral("Date: ") + DocumentDateTime(QDateTime::currentDateTime()));
    doc.typeParagraph(2);
    doc.typeText(QStringLiteral(
        "Note: Candidates and parents are advised to verify the above entries. If there is any discrepancy, the"
        " same should be brought to the notice of the Verification officer / Nodal officer. No changes will be"
        " entertained at later stage."));
    doc.typeParagraph();
    doc.typeText(DocumentStatusText::LegendReceived + QLatin1Char('\t') + DocumentStatusText::LegendNotApplicable);
    doc.typeParagraph();
    // The stamp closes the footer with no paragraph mark after it; its date is fverifydate,
    // printed in the same 12-hour format.
    ActionStampLine(doc, {QStringLiteral("Verification Details - Date : "), row.raw("fverifydate"),
                          row.raw("fverifyuser"), row.raw("fregplace"), row.raw("fverifyterm")});
}
