#pragma once
#include <QString>
#include <memory>

// The desktop spreadsheet program that shows a written workbook to the user, who
// reads, saves or prints it there. The program uses SystemSpreadsheet; tests install
// a RecordingSpreadsheet.
namespace xl {

class SpreadsheetProgram {
public:
    virtual ~SpreadsheetProgram() = default;
    // Shows the file; does not wait for the program. Throws WorkbookError when no
    // spreadsheet program could be started.
    virtual void open(const QString &file) = 0;

    // The program in use; install(nullptr) puts back the system one.
    static void install(std::shared_ptr<SpreadsheetProgram> program);
    static SpreadsheetProgram &current();
};

// LibreOffice Calc (localc, or soffice --calc), falling back to the desktop's opener.
class SystemSpreadsheet : public SpreadsheetProgram {
public:
    void open(const QString &file) override;
};

// Shows a written workbook in the spreadsheet program in use.
void showWorkbook(const QString &file);

} // namespace xl
