#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Reads saved documents back the way a user meets them: in the headless word
// processor (odt_check.py, LibreOffice with python3-uno, on a profile of its own) and
// through poppler's pdftotext and pdfinfo.
namespace OfficeCheck {

// Runs a tool to its end (or kills it after the timeout); its standard output.
QByteArray runTool(const QString &program, const QStringList &args, int timeoutMs = 60000);

// A PDF's text, laid out as on its pages.
QString pdfText(const QString &pdf);
// A PDF's page count; -1 when pdfinfo does not tell.
int pdfPages(const QString &pdf);

// Opens `file` in the word processor with `openPassword` (empty: none) and tries
// `modifyPassword` on "Edit Document", then writes `pdf`; what odt_check.py found
// (no_password, opened, read_only, edit_wrong, edit_right, pdf ...). Empty or with
// "error" when the check itself failed; `output` gets all it printed.
QJsonObject odtCheck(const QString &profile, const QString &file, const QString &openPassword,
                     const QString &modifyPassword, const QString &pdf, QByteArray *output = nullptr);

} // namespace OfficeCheck
