/*
 * Lays out the fee receipt through the shared candidate document. receiptChoices sets the output,
 * banner, title, file prefix and passwords, and documentQuery picks one registered, verified,
 * unsuspended live row. buildBody writes the fields, the instrument table and the sum in words,
 * and buildFooter adds the payment stamp. instrumentTable reads the studfee rows itself and
 * returns their sum for the words, while the table's Total cell shows the amount stored with the
 * receipt.
 */
#include "fees/FeeReceipt.h"
#include "fees/FeeText.h"
#include "common/AmountInWords.h"
#include "common/RunValues.h"
#include "documents/CandidateDocumentFormat.h"
#include <QDate>

using namespace wp;

namespace {

CandidateDocumentChoices receiptChoices()
{
    CandidateDocumentChoices c;
    c.output = OutputVariant::SaveAlways;
    c.notFound = {FeeText::ReceiptNotFound, Msg::Icon::Warning, QString()};
    c.margins = {0.8, 0.8, 0.5, 0.5};
    c.header = PageHeader::AdmissionsBanner;
    c.bannerCell = BannerCell::Centred;
    c.bodyFontSizePt = 11;
    c.title = QStringLiteral("FEE RECEIPT / ACKNOWLEDGEMENT");
    c.copies = 1;
    c.prefix = QStringLiteral("PAY");
    c.keyOrder = KeyOrder::AppNoFirst;
    c.openPassword = DocumentOpenPassword;
    c.modifyPassword = DocumentModifyPassword;
    c.lostLink = LostLinkHandling::Report;
    return c;
}

// Separates the two fields that share a line.
const QString FourTabs = QStringLiteral("\t\t\t\t");

} // namespace

FeeReceipt::FeeReceipt() : CandidateDocument(receiptChoices()) {}

// The parameters follow the placeholders: the subject code, both keys, then the counselling type,
// which only the order by uses.
ResultSet FeeReceipt::documentQuery(const CandidateKey &key)
{
    // The live row the fee desk works on: an allotted one, of the current counselling
    // type when he has one there. One receipt, so two rows never overwrite one file.
    return Db().query(
        QStringLiteral(
            "Select student.*, seatallot.frecno, seatallot.frecamount, seatallot.frecdate, seatallot.frecuser,"
            " seatallot.frecterm, seatallot.fregplace, seatallot.frefamount from student, seatallot"
            " where student.app_no = seatallot.fappno and student.fexamregno = seatallot.fexamregno"
            " and seatallot.fmainsub = ? and student.app_no = ? and student.fexamregno = ?"
            " and ifnull(seatallot.fcanceldate,'') = '' and fregister = 'T' and fverify = 'T'"
            " and ifnull(fsuspend,'') <> 'T'"
            " order by (ifnull(seatallot.fcollcode,'') <> '') desc, (seatallot.fcountype = ?) desc,"
            " seatallot.fregcode desc limit 1"),
        {::Run().SubjectCode, key.appNo, key.examRegNo, ::Run().CounsellingType});
}

void FeeReceipt::buildBody(Document &doc, const ResultSet &row)
{
    doc.typeParagraph();   // the title's empty line
    doc.setUnderline(false);
    doc.setAlignment(Align::Justify);
    FieldLine(doc, Field(QStringLiteral("Rec. No."), 1, row.raw("frecno")) + FourTabs +
                       Field(QStringLiteral("Rec. Date"), 1, DocumentDate(row.raw("frecdate"))));
    FieldLine(doc, Field(QStringLiteral("Program"), 1, row.raw("fsubcode")) + FourTabs +
                       Field(QStringLiteral("Rank No."), 1, ZeroPadded(row.raw("frank"), 4)));
    FieldLine(doc, CandidateKeyFields(row, 1, FourTabs));
    CandidatePhoto(doc, row.raw("photo_path"), 2.0);
    FieldLine(doc, Field(QStringLiteral("Name"), 2, CandidateFullName(row)));
    FieldLine(doc, Field(QStringLiteral("Date of Birth"), 1, DocumentDate(row.raw("fdob"))));
    FieldLine(doc, Field(QStringLiteral("Category"), 1, row.raw("fcatcode")));
    doc.typeParagraph();
    FieldLine(doc, QStringLiteral("Payment details:"));

    const QString sum = instrumentTable(doc, row);

    // Each table cell sets its own alignment, so Justify has to be set again after the table.
    doc.setAlignment(Align::Justify);
    doc.typeParagraph();
    FieldLine(doc, QStringLiteral("Received the amount of Rs ") + Amount_In_Words(sum) + QStringLiteral(" only."));
    doc.setAlignment(Align::Center);
    doc.typeParagraph(3);
    // This is the day the document is built, not the receipt date printed at the top.
    doc.typeText(QStringLiteral("Date: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                 QString(7, QLatin1Char('\t')) + QStringLiteral("Receiver's Signature with seal"));
}

QString FeeReceipt::instrumentTable(Document &doc, const ResultSet &row)
{
    BodyTable table;
    // The table starts with one row. The headings fill it, and each nextCell past a row's last
    // cell moves into the next row.
    table.rows = 1;
    table.columns = {{1.0, Align::Left}, {1.5, Align::Center}, {1.5, Align::Center},
                     {2.0, Align::Left}, {4.0, Align::Left},   {0, Align::Left}};
    table.paragraphAlign = Align::Center;
    table.cellAlign = VAlign::Center;
    AddBodyTable(doc, table);

    auto cell = [&doc](const QString &text, Align align) {
        doc.setAlignment(align);
        doc.typeText(text);
    };
    doc.setBold(true);
    const QStringList headers{QStringLiteral("Sl. No."), QStringLiteral("Instr. Type"), QStringLiteral("Instr. No."),
                              QStringLiteral("Date"), QStringLiteral("Bank"), QStringLiteral("Amount")};
    for (const QString &h : headers) {
        cell(h, Align::Center);
        doc.nextCell();   // after the last heading: the first instrument's row
    }

    // The instruments are read by the document's key, not by the seat row, in whatever order the
    // database returns them.
    ResultSet rs = Db().query(QStringLiteral("Select * from studfee where fappno = ? and fexamregno = ?"),
                              {key().appNo, key().examRegNo});
    // With no instruments the table holds only the headings, and the receipt gets an empty sum.
    if (rs.isEmpty()) {
        doc.leaveTable();
        return {};
    }
    doc.setBold(false);
    double sum = 0;
    int serial = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        cell(QString::number(++serial), Align::Center);
        doc.nextCell();
        cell(rs.raw("fddtype"), Align::Center);
        doc.nextCell();
        cell(rs.raw("fddno"), Align::Center);
        doc.nextCell();
        cell(rs.raw("fdddate"), Align::Center);
        doc.nextCell();
        cell(rs.raw("fddbank"), Align::Justify);
        doc.nextCell();
        cell(rs.raw("famount"), Align::Right);
        // Each amount is added as a number; a text that does not convert adds 0.
        sum += rs.raw("famount").toDouble();
        doc.nextCell();   // after the last instrument: the total row
    }
    doc.setBold(true);
    // The total row's first four cells stay empty, so "Total" lands under Bank and the amount
    // lands under Amount.
    for (int c = 0; c < 4; ++c)
        doc.nextCell();
    cell(QStringLiteral("Total"), Align::Justify);
    doc.nextCell();
    // This cell shows the frecamount stored with the receipt, not the sum added up above.
    cell(row.raw("frecamount"), Align::Right);
    doc.leaveTable();
    // The words name whole rupees; a stored fraction of a rupee is left out of them.
    return QString::number(qint64(sum));
}

void FeeReceipt::buildFooter(Document &doc, const ResultSet &row)
{
    doc.setAlignment(Align::Justify);
    // Two empty lines come first. Then the stamp gets its label, receipt date, user, place and
    // terminal, in that order.
    doc.typeParagraph(2);
    ActionStampLine(doc, {QStringLiteral("Payment Details - Date : "), row.raw("frecdate"), row.raw("frecuser"),
                          row.raw("fregplace"), row.raw("frecterm")});
}
