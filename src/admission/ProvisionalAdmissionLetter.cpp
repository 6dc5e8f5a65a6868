#include "admission/ProvisionalAdmissionLetter.h"
#include "admission/AdmissionQueries.h"
#include "admission/AdmissionText.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/DbError.h"
#include "common/RunValues.h"
#include "documents/CandidateDocumentFormat.h"
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

using namespace wp;

namespace {

CandidateDocumentChoices letterChoices()
{
    CandidateDocumentChoices c;
    c.output = OutputVariant::SaveAlways;
    c.notFound = {AdmissionText::FeeDetailsNotFound, Msg::Icon::Information, QStringLiteral("Caution")};
    c.margins = {0.5, 0.5, 0.4, 0.4};
    c.header = PageHeader::None;   // each copy carries its own banner
    c.title.clear();
    c.copies = 1;
    c.prefix = QStringLiteral("ORD");
    c.keyOrder = KeyOrder::AppNoFirst;
    c.openPassword = DocumentOpenPassword;
    c.modifyPassword = DocumentModifyPassword;
    c.lostLink = LostLinkHandling::Report;
    return c;
}

const QString Roboto = QStringLiteral("Roboto");

bool isMale(const ResultSet &row) { return row.raw("fgender") == QLatin1String("Male"); }

} // namespace

ProvisionalAdmissionLetter::ProvisionalAdmissionLetter() : CandidateDocument(letterChoices()) {}

AdmissionOrderStamp ProvisionalAdmissionLetter::issueStamp() const
{
    return {key(), ::Run().CounsellingType, ::Run().LoginUser, ::Run().TerminalCode};
}

ResultSet ProvisionalAdmissionLetter::documentQuery(const CandidateKey &key)
{
    if (printing())
        m_claimedAt = ClaimLetter(Db(), key);
    return ReadLetterRows(Db(), key);
}

void ProvisionalAdmissionLetter::runCall(const std::function<void()> &call)
{
    if (!printing()) {
        call();
        return;
    }
    for (bool rerun = false;; rerun = true) {
        m_printed = m_stamped = m_stampLinkLost = m_stampCommitLost = false;
        try {
            {
                Transaction issue(Db());
                m_issue = &issue;
                const auto forget = qScopeGuard([this] { m_issue = nullptr; });
                call();
            }
            if (m_stampLinkLost)
                storeStampAfterLostLink();
            return;
        } catch (const DbError &e) {
            // Until page 1 is printed nothing is on paper and nothing is stored: a
            // deadlock, a lock wait given up or a lost link runs the call once more.
            if (m_printed || rerun || !(e.isDeadlock() || e.isLostLink()))
                throw;
            if (e.isLostLink())
                Reconnect_Db();
        }
    }
}

void ProvisionalAdmissionLetter::afterPrint(const ResultSet &)
{
    m_printed = true;
    // One stamp covers every letter row of the call.
    if (m_stamped || m_stampLinkLost || !m_issue)
        return;
    try {
        StampAdmissionOrder(Db(), issueStamp());
        m_issue->commit();
        m_stamped = true;
    } catch (const DbError &e) {
        if (!e.isLostLink())
            throw;
        // The letter is on paper: its stamp is stored once the link is back, after
        // this call's transaction is gone (runCall).
        m_stampLinkLost = true;
        m_stampCommitLost = e.isLostLinkAtCommit();
    }
}

void ProvisionalAdmissionLetter::storeStampAfterLostLink()
{
    Reconnect_Db();
    const AdmissionOrderStamp stamp = issueStamp();
    if (m_stampCommitLost && AdmissionOrderStamped(Db(), stamp, m_claimedAt))
        return;
    Transaction again(Db());
    StampAdmissionOrder(Db(), stamp);
    again.commit();
}

void ProvisionalAdmissionLetter::buildBody(Document &doc, const ResultSet &row)
{
    buildCopy(doc, row, 0);
    buildCopy(doc, row, 1);
}

// One copy: a bordered one-column table, the banner in its first row and the body in
// its second, the photo floating beside it.
void ProvisionalAdmissionLetter::buildCopy(Document &doc, const ResultSet &row, int copy)
{
    Table &table = doc.addTable(1, 1);
    table.setRowAlignment(Align::Center);
    for (Side side : {Side::Top, Side::Left, Side::Right, Side::Bottom})
        table.setBorder(side, LineStyle::Single);
    table.setParagraphAlignment(Align::Center);
    table.setVerticalAlignment(VAlign::Center);
    doc.setLineSpacing(1);
    doc.setSpaceBefore(0);
    doc.setSpaceAfter(0);
    doc.setFontName(Roboto);

    const QString logo = DocumentLogoFile();
    if (QFileInfo(logo).isFile()) {
        doc.addPicture(logo, inchesToPoints(1.8), inchesToPoints(0.5));
        doc.setAlignment(Align::Center);
        doc.typeParagraph(2);
        doc.setFontSize(14);
        doc.setBold(true);
        doc.setAlignment(Align::Center);
        doc.typeText(QStringLiteral("DAVRO ADMISSIONS - 2025"));
        doc.typeParagraph();
        doc.typeText(QStringLiteral("PROVISIONAL ADMISSION LETTER"));
        doc.typeParagraph();
        doc.setFontSize(10);
    }

    doc.setAlignment(Align::Left);
    QString label = copy == 0 ? AdmissionText::CandidateCopy : AdmissionText::UniversityCopy;
    if (!row.raw("fadmorddate").isEmpty())
        label += AdmissionText::DuplicateMark;
    doc.typeText(label);
    doc.setUnderline(false);
    doc.typeParagraph();

    doc.nextCell();   // the body row, formatted like the banner's
    doc.setBold(true);
    table.setColumnWidth(0, inchesToPoints(13));
    doc.setUnderline(false);
    doc.setAlignment(Align::Justify);
    doc.setLineSpacing(1.5);
    doc.setBold(false);
    typeBody(doc, row, copy);
    doc.leaveTable();

    const QString photo = CandidatePhotoFile(row.raw("photo_path"));
    if (!photo.isEmpty())
        doc.addFloatingPicture(photo, 60, 65, inchesToPoints(6.5), inchesToPoints(copy == 0 ? 0.8 : 6.1));

    if (copy == 0) {
        // The gap between the two copies.
        doc.setSpaceBefore(0);
        doc.setSpaceAfter(0);
        doc.setFontSize(11);
        doc.typeParagraph(6);
    }
}

void ProvisionalAdmissionLetter::typeBody(Document &doc, const ResultSet &row, int copy)
{
    const auto piece = [&doc](const QString &text, bool bold) {
        doc.setBold(bold);
        doc.typeText(text);
    };
    const bool male = isMale(row);
    piece(male ? QStringLiteral("Sri ") : QStringLiteral("Kum "), false);
    piece(row.raw("fname") + (male ? QStringLiteral(" S/o ") : QStringLiteral(" D/o ")) + row.raw("ffatname"), true);
    piece(QStringLiteral(", DAVRO Application No. "), false);
    piece(row.raw("fexamregno"), true);
    piece(QStringLiteral(", DAVRO Rank No. "), false);
    piece(ZeroPadded(row.raw("frank"), 5), true);
    piece(QStringLiteral(" has been provisionally selected for admission to the"), false);
    if (const auto program = ReadProgramName(Db(), row.raw("fallotsub")))
        piece(QStringLiteral(" 4 Year B.Tech Program in ") + *program, true);
    piece(QStringLiteral(" for the academic year 2025-26 under "), false);
    piece(row.raw("fallotcat") + QStringLiteral(" category at ") + row.raw("fallotcollname"), true);
    piece(QStringLiteral(" a constituent college of Darnic (Deemed to be University), Tellmora in the In-person"
                         " Counselling held on "),
          false);
    piece(row.raw("fallotdate") + QLatin1Char('.'), true);
    doc.typeParagraph();
    piece(QStringLiteral("He/She should submit the documents required for admission, settle the prescribed fee for"
                         " the first year and get himself/herself admitted to the program. Received a sum of Rs. "),
          false);
    piece(row.raw("frecamount"), true);
    piece(QStringLiteral(" towards the Tuition fee for the first year."), false);
    doc.typeParagraph(4);   // the paragraph's end, then three empty ones

    const QString date = QStringLiteral("Date: ") + QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));
    if (copy == 0)
        piece(date + QString(8, QLatin1Char('\t')) + QStringLiteral("For Admission Committee"), true);
    else
        piece(date + QStringLiteral("\t\t\tCandidate Signature\t\t\tFor Admission Committee"), true);
}
