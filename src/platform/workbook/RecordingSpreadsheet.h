#pragma once
#include "platform/workbook/SpreadsheetProgram.h"
#include <QStringList>

namespace xl {

// The spreadsheet program of tests: records the workbooks it was asked to show, or
// fails as a missing program does.
//   auto program = std::make_shared<xl::RecordingSpreadsheet>();
//   xl::SpreadsheetProgram::install(program);
//   ... View ...
//   QCOMPARE(program->opened.size(), 1);
class RecordingSpreadsheet : public SpreadsheetProgram {
public:
    void open(const QString &file) override;

    QStringList opened;     // files shown (they stay on disk)
    QString failure;        // not empty: open() fails with this text
};

} // namespace xl
