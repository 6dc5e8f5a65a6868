/*
 * Runs one candidate-document call. generate stores the mode and key and puts up the hourglass.
 * Inside runCall it runs the member's query and, for each row, builds an A4 document through build
 * and puts it out through outputTail. build walks the header, body and footer stories, calling the
 * member's hooks between the shared banner and title blocks. outputTail uses the choices and the
 * mode to decide whether to show, print and save, and m_together carries the merged document from
 * row to row when saveRowsTogether is set.
 */
#include "documents/CandidateDocument.h"
#include "common/DbError.h"
#include "common/ErrorBoxes.h"
#include "common/Folders.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "platform/document/DocumentOutput.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {

// The hourglass from the start of a call to every way out of it; put back before a
// message box, so the box gets the ordinary pointer.
class Hourglass {
public:
    // The cursor is overridden only when the running application is a QGuiApplication, so a
    // core-only instance never touches cursors; m_on records whether it was set.
    Hourglass()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
        }
    }
    ~Hourglass() { release(); }
    // Restores the cursor at most once: m_on is cleared, so the destructor does nothing after an
    // explicit release.
    void release()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = false;
};

} // namespace

CandidateDocument::CandidateDocument(CandidateDocumentChoices choices) : m_choices(std::move(choices)) {}

QString CandidateDocument::documentFolder() { return Folders::programDir() + QStringLiteral("/Document"); }

// Example: prefix "PAY", AppNoFirst and key {"123", "4567"} give "PAY-123-4567"; ExamRegNoFirst
// gives "PAY-4567-123". The halves are used exactly as they are in the key, with no padding.
QString CandidateDocument::fileName(const CandidateKey &key) const
{
    const bool appFirst = m_choices.keyOrder == KeyOrder::AppNoFirst;
    const QString &first = appFirst ? key.appNo : key.examRegNo;
    const QString &second = appFirst ? key.examRegNo : key.appNo;
    return m_choices.prefix + QLatin1Char('-') + first + QLatin1Char('-') + second;
}

// Under SaveOnPrint any mode other than exactly "print" shows the document, so an unexpected mode
// string also previews; under SaveAlways only "preview" does.
bool CandidateDocument::shows() const
{
    if (m_choices.output == OutputVariant::SaveOnPrint)
        return m_mode != QLatin1String("print");
    return m_mode == QLatin1String("preview");
}

bool CandidateDocument::saves() const
{
    return m_choices.output == OutputVariant::SaveAlways || printing();
}

std::vector<BuiltDocument> CandidateDocument::generate(const QString &lprev, const CandidateKey &key)
{
    // Stored before the work starts, so mode(), printing() and key() answer for this call inside
    // the member's hooks.
    m_mode = lprev;
    m_key = key;
    std::vector<BuiltDocument> built;
    Hourglass busy;
    try {
        bool found = false;
        // built and m_together are cleared inside the call, so a member's runCall can rerun the
        // work without duplicating documents or appending to a previous attempt's merged file.
        runCall([&] {
            built.clear();
            m_together.reset();
            ResultSet rows = documentQuery(key);
            // found reflects only the row count of the last run of the query.
            found = rows.rowCount() > 0;
            for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
                built.push_back(BuiltDocument{build(rows), {}, {}, false});
                outputTail(built.back(), rows);
            }
        });
        // The hourglass goes before any message box or focus callback, so the box gets the normal
        // pointer.
        busy.release();
        // With no rows, the not-found report is shown and the optional focus callback runs; built
        // is empty at this point.
        if (!found) {
            const NotFoundReport &r = m_choices.notFound;
            Msg::show(r.text, r.icon, r.title);
            if (m_notFoundFocus)
                m_notFoundFocus();
            return built;
        }
        // The final focus runs only after at least one row was built and put out.
        if (m_finalFocus)
            m_finalFocus();
    } catch (const DbError &e) {
        busy.release();
        // With ReconnectQuietly a lost link rebuilds the connection and shows nothing. Every other
        // database error, and a lost link under Report, goes to the error box. Documents built
        // before the failure are still returned.
        if (e.isLostLink() && m_choices.lostLink == LostLinkHandling::ReconnectQuietly)
            Reconnect_Db();
        else
            GeneratorErrorBox(ErrorInfo::from(e));
    } catch (const std::exception &e) {
        busy.release();
        GeneratorErrorBox(ErrorInfo::from(e));
    }
    return built;
}

wp::Document CandidateDocument::build(const ResultSet &row)
{
    using namespace wp;
    // Margins are held in inches and converted to points for the A4 page setup.
    Document doc;
    const PageMargins &m = m_choices.margins;
    doc.pageSetupA4(inchesToPoints(m.left), inchesToPoints(m.right), inchesToPoints(m.top),
                    inchesToPoints(m.bottom));

    // With PageHeader::None the header story is never entered, so buildHeader is not called
    // either.
    if (m_choices.header != PageHeader::None) {
        doc.seekView(Story::Header);
        if (m_choices.header == PageHeader::AdmissionsBanner)
            AdmissionsBanner(doc, m_choices.bannerCell);
        else
            UniversityBanner(doc);
        buildHeader(doc, row);
        doc.seekView(Story::Body);
    }

    if (!m_choices.title.isEmpty())
        DocumentTitle(doc, m_choices.title, m_choices.bodyFontSizePt, m_choices.titleWithCounsellingDesc);
    buildBody(doc, row);

    // The footer story is always visited, even when the member's buildFooter does nothing. The
    // view then returns to the body, so the document ends with the insertion point there.
    doc.seekView(Story::Footer);
    buildFooter(doc, row);
    doc.seekView(Story::Body);
    return doc;
}

// Show, print page 1, save, as the member's output variant and the mode say. The
// document is shown as an unprotected copy; printing converts it in a headless word
// processor of the layer's own, so nothing the operator has open is ever closed.
void CandidateDocument::outputTail(BuiltDocument &out, const ResultSet &row)
{
    // The name comes from fileKey, so a member can name the file from the row rather than from the
    // typed key.
    const QString name = fileName(fileKey(row));
    if (shows())
        out.previewFile = wp::previewDocument(out.document, name);
    if (printing()) {
        // The member's hooks surround the print of page 1 in the chosen number of copies, and a
        // one-second wait follows it.
        beforePrint(row);
        wp::printFirstPage(out.document, m_choices.copies, name);
        out.printed = true;
        afterPrint(row);
        Wait_One_Second();
    }
    if (saves()) {
        const wp::Document *saved = &out.document;
        // For the first row the merged document starts as a copy; each later row is appended on a
        // new page. The file is rewritten with the whole merged document for every row, so after
        // the last row it holds every row's document.
        if (m_choices.saveRowsTogether) {
            if (m_together)
                m_together->appendOnNewPage(out.document);
            else
                m_together = out.document.copy();
            saved = &*m_together;
        }
        out.savedFile = wp::saveDocument(*saved, documentFolder(), name,
                                         {m_choices.openPassword, m_choices.modifyPassword});
    }
    Wait_One_Second();
}
