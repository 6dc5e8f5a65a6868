#pragma once
#include <QString>
#include <stdexcept>

namespace xl {

// A failure of the workbook layer (writing the file, or the spreadsheet program that
// shows it); what() is UTF-8 text fit for the error box.
class WorkbookError : public std::runtime_error {
public:
    explicit WorkbookError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace xl
