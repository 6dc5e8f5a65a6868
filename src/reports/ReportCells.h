#pragma once
#include "platform/workbook/WorkbookCell.h"
#include <QString>
#include <initializer_list>
#include <vector>

class ResultSet;

// Stored values as the list sheets show them. Identifiers and codes stay texts unless
// the column's zero-padded format shows the number exactly as stored; amounts and
// counts are numbers; stored dates and date-times are the spreadsheet's dates.
namespace ReportCells {

xl::Cell Text(const QString &value);
// A number when the value reads as one, else the value as text.
xl::Cell Number(const QString &value);
// Digits that a zero-padded format of `width` digits shows without losing a digit
// ("00150" or "150" under "00000") become a number; anything else ("0000150",
// "B-12", more than 15 digits) stays text.
xl::Cell PaddedNumber(const QString &value, int width);
// "yyyy-mm-dd" (a time after it is ignored) as a date; other text as it is.
xl::Cell Date(const QString &stored);
// "yyyy-mm-dd hh:mm:ss" (or a bare day, at midnight) as a date and time; other text as it is.
xl::Cell DateTime(const QString &stored);

// Name, mother's name and father's name joined by blanks; only the ends trimmed.
QString CandidateName(const QString &name, const QString &mother, const QString &father);

// The positions of the named columns in the result, looked up once for a whole list.
std::vector<int> Columns(const ResultSet &rs, std::initializer_list<const char *> names);

} // namespace ReportCells
