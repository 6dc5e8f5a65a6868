#include "fees/FeeAmounts.h"

qint64 AmountValue(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Amounts have at most a few digits; a longer run stops before it could overflow.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && value < 100000000000000LL; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}

QString AmountText(qint64 amount) { return QString::number(amount); }

QString PayableAmount(const QString &category, const QString &flowincome, const QString &collegeFee)
{
    const QString firstTwo = category.left(2);
    const bool reserved = !firstTwo.isEmpty() && QStringLiteral("SC*ST*").contains(firstTwo, Qt::CaseSensitive);
    if (reserved && flowincome == QLatin1String("Yes"))
        return QStringLiteral("500");
    return collegeFee;
}
