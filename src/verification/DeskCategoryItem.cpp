/*
 * Builds a list item "code - description", 100 spaces, then the code again; DeskCategoryCode reads
 * back its first two characters, e.g. "01".
 */
#include "verification/DeskCategoryItem.h"

QString DeskCategoryItem(const QString &code, const QString &description)
{
    return code + QStringLiteral(" - ") + description + QString(100, QLatin1Char(' ')) + code;
}

QString DeskCategoryCode(const QString &item) { return item.left(2); }
