/*
 * Supplies the shared blocks that candidate documents are typed from: the two page-header banners,
 * the title, field-line text, the name and key fields, the category lookup, the photo, body tables
 * and the footer stamp. Each block types at the document's current insertion point with the
 * document's current formatting. Some blocks change formatting and leave it set for whatever is
 * typed next, so the order in which they are called shapes the page.
 */
#include "documents/CandidateDocumentPatterns.h"
#include "common/Folders.h"
#include "common/RunValues.h"
#include "documents/CandidateDocumentFormat.h"
#include "candidate/CandidatePhotoFile.h"
#include <QFileInfo>

using namespace wp;

namespace {

const QString kCalibri = QStringLiteral("Calibri");

// The one-cell table both banners start with: centred, bottom border only, content
// centred.
Table &bannerTable(Document &doc, VAlign valign)
{
    // The banner table is a single cell whose borders and alignments are set before anything is
    // typed in it, so its content picks up the centred paragraph alignment.
    Table &t = doc.addTable(1, 1);
    t.setRowAlignment(Align::Center);
    t.setBorder(Side::Top, LineStyle::None);
    t.setBorder(Side::Left, LineStyle::None);
    t.setBorder(Side::Right, LineStyle::None);
    t.setBorder(Side::Bottom, LineStyle::Single);
    t.setParagraphAlignment(Align::Center);
    t.setVerticalAlignment(valign);
    return t;
}

void bannerFont(Document &doc)
{
    doc.setFontName(kCalibri);
    doc.setBold(true);
    doc.setFontSize(12);
}

bool isFile(const QString &path) { return QFileInfo(path).isFile(); }

} // namespace

QString DocumentLogoFile() { return Folders::programDir() + QStringLiteral("/ms.jpg"); }

void AdmissionsBanner(Document &doc, BannerCell cell)
{
    // Only BannerCell::Top aligns the content to the top of the cell; both centred variants centre
    // it vertically.
    bannerTable(doc, cell == BannerCell::Top ? VAlign::Top : VAlign::Center);
    // The empty line is typed inside the cell and the new paragraph is centred, so the logo sits
    // on the cell's second line.
    if (cell == BannerCell::CentredAfterEmptyLine) {
        doc.typeParagraph();
        doc.setAlignment(Align::Center);
    }
    bannerFont(doc);
    const QString logo = DocumentLogoFile();
    // A missing logo file ends the banner after the font is set, leaving the insertion point in
    // the empty cell. With the logo, the insertion point also stays in the cell after the caption,
    // because no leaveTable follows.
    if (!isFile(logo))
        return; // the empty cell keeps its bottom border
    doc.addPicture(logo, inchesToPoints(2.3), inchesToPoints(0.7));
    doc.setAlignment(Align::Center);
    // Two paragraph marks after the picture put the caption two lines below the logo.
    doc.typeParagraph(2);
    doc.setAlignment(Align::Center);
    doc.typeText(QStringLiteral("DAVRO ADMISSIONS - 2025"));
}

void UniversityBanner(Document &doc)
{
    bannerTable(doc, VAlign::Center);
    bannerFont(doc);
    const QString logo = DocumentLogoFile();
    // Without the logo file the text is still typed. The floating logo is placed at fixed offsets
    // from the page edges, not in the text flow.
    if (isFile(logo))
        doc.addFloatingPicture(logo, 45, 45, inchesToPoints(0.1), inchesToPoints(0.1));
    doc.typeText(QStringLiteral("DARNIC DEEMED TO BE UNIVERSITY"));
    doc.setBold(false);
    doc.typeParagraph();
    doc.typeText(::Run().UniversityAddress1);
    // Unlike AdmissionsBanner, this banner moves the insertion point out of the table before
    // returning.
    doc.leaveTable();
}

void DocumentTitle(Document &doc, const QString &title, double bodyFontSizePt, bool withCounsellingDesc)
{
    doc.setAlignment(Align::Center);
    // Line spacing is first set to single with no space before or after, then raised to 1.2 once
    // the font is chosen; alignment is set twice to the same value.
    doc.setLineSpacing(1);
    doc.setSpaceBefore(0);
    doc.setSpaceAfter(0);
    doc.setFontSize(bodyFontSizePt);
    doc.setBold(true);
    doc.setFontName(kCalibri);
    doc.setLineSpacing(1.2);
    doc.setAlignment(Align::Center);
    doc.setUnderline(true);
    QString text = title;
    // The suffix is added only when the flag is set and the run's CounsellingDesc is non-empty.
    if (withCounsellingDesc && !::Run().CounsellingDesc.isEmpty())
        text += QStringLiteral(" (") + ::Run().CounsellingDesc + QLatin1Char(')');
    doc.typeText(text);
    doc.typeParagraph();
}

QString Field(const QString &label, int tabs, const QString &value)
{
    return label + QString(tabs, QLatin1Char('\t')) + QStringLiteral(": ") + value;
}

void FieldLine(Document &doc, const QString &text)
{
    doc.typeText(text);
    doc.typeParagraph();
}

QString CandidateFullName(const ResultSet &row)
{
    // The raw values are joined as they are, so an empty middle part leaves two adjacent spaces.
    return row.raw("fname") + QLatin1Char(' ') + row.raw("fmotname") + QLatin1Char(' ') + row.raw("ffatname");
}

QString CandidateKeyFields(const ResultSet &row, int tabs, const QString &separator)
{
    return Field(QStringLiteral("App. No."), tabs, ZeroPadded(row.raw("app_no"), 5)) + separator +
           Field(QStringLiteral("DAVRO Id."), tabs, ZeroPadded(row.raw("fexamregno"), 8));
}

std::optional<QString> CategoryDescription(const QString &categoryCode)
{
    // The code is bound as a parameter. Only fdescpn of the result's current row is read.
    const ResultSet category =
        Db().query(QStringLiteral("Select * from mascategory where fcategory = ?"), {categoryCode});
    if (category.isEmpty())
        return std::nullopt;
    return category.raw("fdescpn");
}

bool CandidatePhoto(Document &doc, const QString &storedPhotoPath, double topInches)
{
    // CandidatePhotoFile yields an empty path when there is no usable file; then nothing is added
    // and the insertion point stays where it was.
    const QString file = CandidatePhotoFile(storedPhotoPath);
    if (file.isEmpty())
        return false;
    doc.addFloatingPicture(file, 75, 90, inchesToPoints(6.5), inchesToPoints(topInches));
    // The floating photo is anchored on the current line, and moving to the end of the story keeps
    // the next field line from being typed before that anchor.
    doc.endOfStory();
    return true;
}

Table &AddBodyTable(Document &doc, const BodyTable &table)
{
    // The column count is the size of the columns vector.
    Table &t = doc.addTable(table.rows, int(table.columns.size()));
    t.setRowAlignment(Align::Center);
    for (const auto &[side, style] : table.borders)
        t.setBorder(side, style);
    t.setParagraphAlignment(table.paragraphAlign);
    t.setVerticalAlignment(table.cellAlign);
    for (int c = 0; c < int(table.columns.size()); ++c) {
        t.setColumnAlignment(c, table.columns[c].align);
        // Only positive widths are applied; a column left at 0 keeps the width the table gave it.
        if (table.columns[c].widthInches > 0)
            t.setColumnWidth(c, inchesToPoints(table.columns[c].widthInches));
    }
    // Moving to cell (0, 0) puts the insertion point in the first cell, ready for the member's
    // typing.
    doc.moveToCell(0, 0);
    return t;
}

QString ActionStampText(const ActionStamp &s)
{
    // An empty date prints as nothing, so the caption runs straight into ", User : "; an
    // unparseable date prints as stored.
    return s.caption + DocumentDateTime(s.date) + QStringLiteral(", User : ") + s.user +
           QStringLiteral(", Place : ") + s.place + QStringLiteral(", Comp. : ") + s.terminal;
}

void ActionStampLine(Document &doc, const ActionStamp &stamp) { doc.typeText(ActionStampText(stamp)); }
