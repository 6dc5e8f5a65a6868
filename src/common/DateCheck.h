#pragma once
#include <QString>

// True when a "dd/mm/yyyy" text is a real date with a year above 1900. Each piece is
// read for its leading number (blanks skipped; none reads 0); separators are not examined.
bool Is_Valid_Date(const QString &text);

// "dd/mm/yyyy" to "yyyy-mm-dd" for SQL, formed from the day, month and year that
// Is_Valid_Date reads ("01/6_/2025" -> "2025-06-01"), so a date the check accepts always
// stores; a text the check refuses is sliced as it stands. And back for display.
QString DisplayDateToSql(const QString &ddmmyyyy);
QString SqlDateToDisplay(const QString &yyyymmdd);
