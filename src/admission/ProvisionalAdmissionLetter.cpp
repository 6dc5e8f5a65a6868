/*
 * Builds the two-copy provisional admission letter and, in print mode, ties each printed letter to
 * its seat row. documentQuery claims every row before the read that decides the duplicate mark.
 * runCall wraps the whole call: claims are let go at the end of each pass, and a deadlock or lost
 * link before any letter is printed reruns it once. afterPrint marks the call as printed and
 * stamps the row in its own short transaction. buildBody lays out the candidate copy above the
 * university copy, each through buildCopy and typeBody.
 */
#include "admission/ProvisionalAdmissionLetter.h"
#include "admission/AdmissionQueries.h"
#include "admission/AdmissionText.h"
#include "candidate/CandidatePhotoFile.h"
#include "common/DbError.h"
#include "common/RunError.h"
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
    c.saveRowsTogether = true;
    return c;
}

const QString Roboto = QStringLiteral("Roboto");

// Shared by every letter; setClaimWaitSeconds changes the wait for all claims made afterwards.
int ClaimWaitSeconds = 20;

// Any gender text other than exactly Male takes the female forms of address.
bool isMale(const ResultSet &row) { return row.raw("fgender") == QLatin1String("Male"); }

} // namespace

ProvisionalAdmissionLetter::ProvisionalAdmissionLetter() : CandidateDocument(letterChoices()) {}

void ProvisionalAdmissionLetter::setClaimWaitSeconds(int seconds) { ClaimWaitSeconds = seconds; }

ResultSet ProvisionalAdmissionLetter::documentQuery(const CandidateKey &key)
{
    // Only print claims rows; preview reads them with no lock taken.
    return printing() ? claimAndRead(key) : ReadLetterRows(Db(), key);
}

// Each row is claimed before the read that decides its duplicate mark. A row that
// turns up only in the read (a fee taken meanwhile) is claimed and the rows read again.
ResultSet ProvisionalAdmissionLetter::claimAndRead(const CandidateKey &key)
{
    // Loops until a read finds no unclaimed row. The rows returned come from that last read, so
    // each duplicate mark was read while its row was claimed.
    for (;;) {
        ResultSet rows = ReadLetterRows(Db(), key);
        bool claimedMore = false;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const qint64 row = rows.raw("fregcode").toLongLong();
            // Rows claimed on an earlier pass are skipped, so the loop ends as soon as a read
            // brings nothing new.
            if (m_claimed.contains(row))
                continue;
            if (!ClaimLetterRow(Db(), row, ClaimWaitSeconds))
                throw RunError({1205, AdmissionText::LetterBeingPrinted});
            m_claimed << row;
            claimedMore = true;
        }
        if (!claimedMore)
            return rows;
    }
}

void ProvisionalAdmissionLetter::releaseClaims()
{
    // Each release error is swallowed so that one failure does not leave the later claims held.
    for (const qint64 row : std::as_const(m_claimed)) {
        try {
            ReleaseLetterRow(Db(), row);
        } catch (const DbError &) {
            // A connection gone lets its claims go with it.
        }
    }
    m_claimed.clear();
}

void ProvisionalAdmissionLetter::runCall(const std::function<void()> &call)
{
    // Outside print there are no claims and no stamps, so the call runs once with no retry.
    if (!printing()) {
        call();
        return;
    }
    // rerun is false on the first pass and true on the second, so the call runs at most twice.
    for (bool rerun = false;; rerun = true) {
        // Reset on each pass, so only a letter printed in this pass blocks the rerun.
        m_printed = false;
        // Fires at the end of each pass, whether the call returned or threw, so a rerun claims its
        // rows afresh.
        const auto release = qScopeGuard([this] { releaseClaims(); });
        try {
            call();
            return;
        } catch (const DbError &e) {
            // Until a letter is printed nothing is on paper and nothing is stored: a
            // deadlock, a lock wait given up or a lost link runs the call once more.
            if (m_printed || rerun || !(e.isDeadlock() || e.isLostLink()))
                throw;
            // The catch runs before the guard fires, so clearing m_claimed here leaves
            // releaseClaims nothing to send on the new connection.
            if (e.isLostLink()) {
                m_claimed.clear();   // they went with the connection
                Reconnect_Db();
            }
        }
    }
}

void ProvisionalAdmissionLetter::afterPrint(const ResultSet &row)
{
    // Set before stamping: a stamp error that escapes reaches runCall with m_printed true and is
    // rethrown, so the letter is never printed a second time.
    m_printed = true;
    stamp(row);
}

// The letter is on paper: its row is stamped in a transaction of its own, once more
// after a deadlock or a lost link; a commit whose link was lost is looked for first.
void ProvisionalAdmissionLetter::stamp(const ResultSet &row)
{
    const AdmissionOrderStamp order{row.raw("fregcode").toLongLong(), key(), ::Run().LoginUser,
                                    ::Run().TerminalCode};
    // since stays empty until ServerNow succeeds, so a failed read of it is taken again on the
    // second pass, and a later pass keeps the first time read.
    QString since;
    for (bool again = false;; again = true) {
        try {
            if (since.isEmpty())
                since = ServerNow(Db());
            Transaction issue(Db());
            StampAdmissionOrder(Db(), order);
            issue.commit();
            return;
        } catch (const DbError &e) {
            if (again || !(e.isDeadlock() || e.isLostLink()))
                throw;
            if (e.isLostLink()) {
                // The claims went with the lost connection, so none are released later.
                m_claimed.clear();
                Reconnect_Db();
                // Only a link lost at commit can have stored the stamp. If a stamp by this user
                // and counter at since or later is found, the second update is skipped.
                if (e.isLostLinkAtCommit() && AdmissionOrderStamped(Db(), order, since))
                    return;
            }
        }
    }
}

void ProvisionalAdmissionLetter::buildBody(Document &doc, const ResultSet &row)
{
    // Copy 0 is the candidate copy and copy 1 the university copy.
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
    // Without the logo file the banner lines are skipped as well, leaving only the copy label in
    // the first row.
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
    // Any stored admission order date makes this a reprint, and both copies carry the mark.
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
    // Each piece sets its own weight before typing, so bold never carries over into the next
    // piece.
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
    // Without a program name for fallotsub the program phrase is left out, and the sentence runs
    // straight on to the academic year.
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

    // The date comes from the local machine, not from the server's now() used by the stamp; the C
    // locale keeps its format fixed.
    const QString date = QStringLiteral("Date: ") + QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));
    // The candidate copy has no candidate signature; eight tabs push the committee line to the
    // right.
    if (copy == 0)
        piece(date + QString(8, QLatin1Char('\t')) + QStringLiteral("For Admission Committee"), true);
    else
        piece(date + QStringLiteral("\t\t\tCandidate Signature\t\t\tFor Admission Committee"), true);
}
