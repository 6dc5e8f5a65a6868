#pragma once
#include <QColor>
#include <QDate>
#include <QString>

// What the cells of one grid column are: their kind and the limits of typing into them.
struct SpreadColumn {
    enum class Kind { Text, Date, Integer, Button };
    enum class CharSet { Any, Digits };
    enum class Case { AsTyped, Upper };

    Kind kind = Kind::Text;
    QString header;
    double width = -1;              // in the grid's character units; < 0: the default
    bool locked = false;

    // Text cells
    int maxLength = 0;              // 0: no limit
    CharSet charSet = CharSet::Any;
    Case letterCase = Case::AsTyped;

    // Date cells: a format of dd, MM and yyyy with separators, and the dates accepted
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QDate minDate, maxDate;

    // Whole-number cells
    qint64 minValue = 0, maxValue = 0;

    // Button cells: the design caption and colours, for every row (a cell may override)
    QString buttonText;
    QColor buttonColor = Qt::black; // caption colour
    QColor buttonFace;              // invalid: the style's button face
};
