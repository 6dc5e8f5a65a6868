#pragma once
#include "platform/document/OdtWriter.h"
#include <QString>

// What becomes of a built document: saved with its passwords, shown in the word
// processor, or page 1 printed. The word processor and the printer are reached
// through Office (Office.h). Failures throw DocumentError.
namespace wp {

class Document;

// Saves the document as <folder>/<name>.odt: the name is given without an
// extension and the word processor's own is added. The folder is created when
// missing; a file of the same name is replaced. A "/" in the name is written as
// "_", so the file stays in the folder. Returns the file's path.
QString saveDocument(const Document &doc, const QString &folder, const QString &name,
                     const Passwords &passwords, RandomSource *random = nullptr);

// Shows an unprotected temporary copy, <name>.odt, in the word processor; the
// operator may print, save or close it. Returns the copy's path.
QString previewDocument(const Document &doc, const QString &name);

// Prints page 1 of the document in `copies` copies on the default printer, from an
// unprotected temporary copy converted to PDF by a headless word processor of our
// own (never the operator's, whose documents stay as they are).
void printFirstPage(const Document &doc, int copies, const QString &name = QStringLiteral("document"));

} // namespace wp
