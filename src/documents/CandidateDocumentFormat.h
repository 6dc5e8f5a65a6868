#pragma once
#include "common/ProperCase.h"
#include <QDateTime>
#include <QString>

// How values read from the database are printed on candidate documents. A NULL or
// empty value prints as nothing; a value that is not what the format expects prints
// as stored.

// A number padded with leading zeros to `digits` ("0000" is 4), in full when longer;
// a fraction is rounded to a whole number first. Not a number: as stored.
QString ZeroPadded(const QString &value, int digits);

// A date (or date and time) as "dd/mm/yyyy".
QString DocumentDate(const QString &value);

// A date and time as "dd/mm/yyyy hh:mm:ss AM" on the 12-hour clock, as the stamp
// lines and the print dates show it.
QString DocumentDateTime(const QString &value);
QString DocumentDateTime(const QDateTime &value);

