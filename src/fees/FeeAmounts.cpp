/*
 * Turns the amount texts of the fee desk's boxes and grid cells into numbers and back. It compares
 * computed amounts to the paisa and picks the payable amount from the category, the income flag
 * and the college fee.
 */
#include "fees/FeeAmounts.h"
#include <QtMath>

double AmountValue(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    auto digits = [&] {
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
    };
    digits();
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        digits();
    }
    bool ok = false;
    // Only the scanned prefix is converted. "12.50 Rs" reads 12.5 and ".5" reads 0.5, while "-" or
    // "abc" fail the conversion and give 0.
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok && qIsFinite(value) ? value : 0;
}

QString AmountText(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.001 formats as "-0.00" and trims to "-0", which is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// 0.1 + 0.2 and 0.3 both round to 30 paise, so they agree.
bool SameAmount(double a, double b) { return qRound64(a * 100) == qRound64(b * 100); }

QString PayableAmount(const QString &category, const QString &flowincome, const QString &collegeFee)
{
    const QString firstTwo = category.left(2);
    // The isEmpty test is needed because contains of an empty text is true.
    const bool reserved = !firstTwo.isEmpty() && QStringLiteral("SC*ST*").contains(firstTwo, Qt::CaseSensitive);
    if (reserved && flowincome == QLatin1String("Yes"))
        return QStringLiteral("500");
    return collegeFee;
}
