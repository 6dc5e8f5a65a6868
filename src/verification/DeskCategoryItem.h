#pragma once
#include <QString>

// The items of the verification desk's category box: the code, " - ", the description,
// 100 blanks and the code again. The box shows the code and description; the code is
// taken back as the first two characters of the chosen item.
QString DeskCategoryItem(const QString &code, const QString &description);
QString DeskCategoryCode(const QString &item);
