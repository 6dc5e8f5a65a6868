/*
 * Produces the two forms printed when a candidate's registration is closed. ClosingForm fixes the
 * document choices and lays out the common body, while SeatCancellationForm and SeatSurrenderForm
 * supply the query, the middle section, the declaration and the footer. buildBody writes the
 * candidate fields, calls the subclass's middle with whether a category was found, then adds the
 * declaration, spacing and the dated signature line. Both queries take the newest closed seatallot
 * row of the run's counselling type and course for a suspended candidate, so a form finds its row
 * only after a close.
 */
#include "cancellation/ClosingForm.h"
#include "documents/CandidateDocumentFormat.h"
#include "common/RunValues.h"
#include <QDate>
#include <QLocale>

using namespace wp;

namespace {

CandidateDocumentChoices formChoices(const QString &title, const QString &prefix)
{
    CandidateDocumentChoices c;
    c.output = OutputVariant::SaveAlways;
    // This message and caption match CancelText::FormNotFound and CancelText::Caution.
    c.notFound = {QStringLiteral("Candidate details not found"), Msg::Icon::Information, QStringLiteral("Caution")};
    c.margins = {0.8, 0.8, 0.5, 0.5};
    c.header = PageHeader::UniversityBanner;
    c.bodyFontSizePt = 11;
    c.title = title;
    c.titleWithCounsellingDesc = false;
    c.copies = 1;
    c.prefix = prefix;
    c.keyOrder = KeyOrder::AppNoFirst;
    c.openPassword = DocumentOpenPassword;
    c.modifyPassword = DocumentModifyPassword;
    return c;
}

// An underlined heading line; underline off after it.
void heading(Document &doc, const QString &text)
{
    // Underline is switched off right after the heading, so the lines that follow are plain.
    doc.setUnderline(true);
    FieldLine(doc, text);
    doc.setUnderline(false);
}

} // namespace

ClosingForm::ClosingForm(const QString &title, const QString &prefix) : CandidateDocument(formChoices(title, prefix))
{
}

void ClosingForm::buildBody(Document &doc, const ResultSet &row)
{
    doc.setAlignment(Align::Justify);
    doc.setBold(false);
    heading(doc, QStringLiteral("Candidate Details"));
    // The seat's program on the cancellation form, the candidate's course on the surrender form.
    FieldLine(doc, Field(QStringLiteral("Program"), 3, row.raw("fsubcode")) + QStringLiteral("\t\t\t") +
                       Field(QStringLiteral("Rank No."), 2, ZeroPadded(row.raw("frank"), 4)));
    FieldLine(doc, CandidateKeyFields(row, 2, QStringLiteral("\t\t\t")));
    FieldLine(doc, Field(QStringLiteral("Name"), 3, CandidateFullName(row)));
    FieldLine(doc, Field(QStringLiteral("Date of Birth"), 2, DocumentDate(row.raw("fdob"))));
    QString gender = Field(QStringLiteral("Gender"), 3, row.raw("fgender"));
    // An unknown category code leaves the Category field off the gender line, and middle is told
    // so through its bool, which the surrender form uses to size its spacing.
    const auto category = CategoryDescription(row.raw("fcatcode"));
    if (category)
        gender += QString(categoryTabs(), QLatin1Char('\t')) + Field(QStringLiteral("Category"), 2, *category);
    FieldLine(doc, gender);

    middle(doc, row, category.has_value());

    FieldLine(doc, declaration());
    doc.typeParagraph(3);
    doc.setAlignment(Align::Left);
    doc.typeParagraph();
    // The date is the day of printing, not the day of the close; QLocale::c() keeps the dd/MM/yyyy
    // text independent of the system locale.
    FieldLine(doc, QStringLiteral("Date: ") + QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")) +
                       QString(8, QLatin1Char('\t')) + QStringLiteral("Candidate Signature"));
}

// --- the cancellation form --------------------------------------------------------

SeatCancellationForm::SeatCancellationForm()
    : ClosingForm(QStringLiteral("SEAT CANCELLATION FORM"), QStringLiteral("CAN"))
{
}

// The join to college on the closed row's fcollcode leaves out any closed row without a matching
// college. The values go in the order type, course, application number, register number, matching
// the placeholders.
ResultSet SeatCancellationForm::documentQuery(const CandidateKey &key)
{
    // The newest closed row that held a seat at a known college.
    return Db().query(
        QStringLiteral(
            "Select seatallot.fsubcode, student.app_no, student.fexamregno, student.frank, student.fname,"
            " student.fmotname, student.ffatname, student.fcatcode, student.fgender, student.fdob,"
            " seatallot.fallotno, seatallot.fallotdate, seatallot.fcollcode as fallotcoll, college.fcollname,"
            " college.ftown, seatallot.fcatcode as fallotcat, seatallot.freserve, seatallot.fshift,"
            " seatallot.fcanceldate, seatallot.fcanceluser, seatallot.fcancelterm from student, seatallot,"
            " college where student.app_no = seatallot.fappno and student.fexamregno = seatallot.fexamregno"
            " and seatallot.fcollcode = college.fcollcode and seatallot.fcountype = ?"
            " and seatallot.fmainsub = ? and student.app_no = ? and student.fexamregno = ?"
            " and student.fsuspend = 'T'"
            " and ifnull(seatallot.fcanceldate,'') <> '' order by seatallot.fregcode desc limit 1"),
        {::Run().CounsellingType, ::Run().SubjectCode, key.appNo, key.examRegNo});
}

// Prints the seat the closed row held. The bool is ignored because this form always adds the same
// spacing below.
void SeatCancellationForm::middle(Document &doc, const ResultSet &row, bool)
{
    doc.typeParagraph();
    heading(doc, QStringLiteral("Seat selection Details"));
    FieldLine(doc, Field(QStringLiteral("Program"), 3, row.raw("fsubcode")));
    FieldLine(doc, Field(QStringLiteral("College"), 3,
                         row.raw("fallotcoll") + QStringLiteral(" - ") + row.raw("fcollname") + QStringLiteral(", ") +
                             row.raw("ftown")));
    FieldLine(doc, Field(QStringLiteral("Shift"), 3, row.raw("fshift")));
    if (const auto seatCategory = CategoryDescription(row.raw("fallotcat"))) {
        // A reservation of "H" after trimming prints as "HydKar" and any other as "General"; the
        // whole line appears only when the seat's category is known.
        const QString reservation = row.raw("freserve").trimmed() == QLatin1String("H") ? QStringLiteral("HydKar")
                                                                                         : QStringLiteral("General");
        FieldLine(doc, Field(QStringLiteral("Category"), 2, *seatCategory + QLatin1Char('-') + reservation));
        doc.typeParagraph();
    }
    doc.setAlignment(Align::Justify);
    doc.typeParagraph(2);
}

QString SeatCancellationForm::declaration() const
{
    return QStringLiteral("I hereby confirm the cancellation of my seat allotment details mentioned above. I have no"
                          " objection with respect to ZORVE seat allotment.");
}

// Stamps when, by whom and on which terminal the row was closed, all from the cancel columns of
// the row read.
void SeatCancellationForm::buildFooter(Document &doc, const ResultSet &row)
{
    doc.setAlignment(Align::Left);
    doc.typeParagraph();
    doc.typeText(QStringLiteral("Cancelled on: ") + DocumentDateTime(row.raw("fcanceldate")) + QStringLiteral(", by : ") +
                 row.raw("fcanceluser") + QStringLiteral(", System : ") + row.raw("fcancelterm"));
}

// --- the surrender form -----------------------------------------------------------

SeatSurrenderForm::SeatSurrenderForm() : ClosingForm(QStringLiteral("SEAT SURRENDER FORM"), QStringLiteral("SUR")) {}

// Unlike the cancellation query, there is no college join, so a closed row with no college still
// qualifies. The values go in a different order (application number, register number, course,
// type), matching this SQL's placeholders.
ResultSet SeatSurrenderForm::documentQuery(const CandidateKey &key)
{
    // The newest closed row, with or without a seat.
    return Db().query(
        QStringLiteral(" Select student.*, seatallot.fappno, seatallot.fexamregno, seatallot.fcanceldate,"
                       " seatallot.fcancelremarks, seatallot.fcanceluser, seatallot.fcancelterm "
                       " from student, seatallot where student.app_no = ?"
                       " and student.fexamregno = ? and seatallot.fmainsub = ?"
                       " and student.fsuspend = 'T' and ifnull(seatallot.fcanceldate,'') <> ''"
                       " and seatallot.fcountype = ?"
                       " and student.app_no = seatallot.fappno and student.fexamregno = seatallot.fexamregno"
                       " order by seatallot.fregcode desc limit 1"),
        {key.appNo, key.examRegNo, ::Run().SubjectCode, ::Run().CounsellingType});
}

// No seat section: only spacing, 3 paragraphs when the Category field was printed and 1 otherwise.
void SeatSurrenderForm::middle(Document &doc, const ResultSet &, bool category)
{
    doc.setAlignment(Align::Justify);
    doc.typeParagraph(category ? 3 : 1);
}

QString SeatSurrenderForm::declaration() const
{
    return QStringLiteral("I hereby surrender the seat which i am eligible to take. I have no objections with respect"
                          " to ZORVE seat allotment.");
}

void SeatSurrenderForm::buildFooter(Document &doc, const ResultSet &row)
{
    doc.setAlignment(Align::Left);
    doc.typeParagraph();
    // Only the close time is printed; the user and terminal the query reads are not shown on this
    // form.
    doc.typeText(QStringLiteral("Surrendared on: ") + DocumentDateTime(row.raw("fcanceldate")));
}
