#pragma once
#include <QString>

// True when a "dd/mm/yyyy" text is a real date with a year above 1900. Each piece is
// read for its leading number (blanks skipped; none reads 0); separators are not examined.
bool Is_Valid_Date(const QString &text);

// "dd/mm/yyyy" as typed to "yyyy-mm-dd" for SQL, and back for display.
QString DisplayDateToSql(const QString &ddmmyyyy);
QString SqlDateToDisplay(const QString &yyyymmdd);
