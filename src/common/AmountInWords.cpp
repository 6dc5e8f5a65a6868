/*
 * Spells whole rupee amounts in Indian words. Amount_In_Words cuts an amount of more than nine
 * digits into a crores part and its last seven digits. Digits_In_Words reads each part from the
 * right as a hundreds group, then two-digit groups. Tens_In_Words and Digit_Word spell each group.
 */
#include "common/AmountInWords.h"
#include "common/RunError.h"
#include <QStringList>
#include <vector>

namespace {

const char *const kUnits[] = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const char *const kTeens[] = {"", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen",
                              "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char *const kScales[] = {"", "Thousand", "Lakh", "Crore"};

// Twenty, Thirty, Fifty and Eighty are spelt out directly; each other tens digit is its digit word
// plus "ty ", so 6 gives "Sixty ". Every result ends in a blank for the units word to follow.
QString tensWord(int t)
{
    switch (t) {
    case 2: return QStringLiteral("Twenty ");
    case 3: return QStringLiteral("Thirty ");
    case 5: return QStringLiteral("Fifty ");
    case 8: return Digit_Word(8) + QStringLiteral("y ");
    default: return Digit_Word(t) + QStringLiteral("ty ");
    }
}

// Only ASCII 0 to 9 pass; anything else, including a blank inside the amount, throws the
// type-mismatch RunError.
int digitAt(const QString &s, int i)
{
    const QChar c = s[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw RunError({13, QStringLiteral("Type mismatch")});
    return c.digitValue();
}

} // namespace

QString Digit_Word(int digit)
{
    return digit >= 1 && digit <= 9 ? QString::fromLatin1(kUnits[digit]) : QString();
}

QString Tens_In_Words(int u, int t)
{
    QString out;
    if (t == 1)
        out += u == 0 ? QStringLiteral("Ten") : QString::fromLatin1(kTeens[u]);
    else if (t >= 2)
        out += tensWord(t);
    if (u >= 1 && t != 1)
        out += Digit_Word(u);
    return out;
}

QString Digits_In_Words(const QString &text)
{
    const QString s = text.trimmed();
    const int len = int(s.size());
    int h[4] = {0, 0, 0, 0};
    std::vector<int> d; // D(1), D(2), ... from the thousands' units upwards
    // Walks the digits from the right. The last three fill h[1..3] as units, tens and hundreds,
    // and the rest go to d, so "12375" gives h = 5, 7, 3 and d = 2, 1.
    for (int k = 0; k < len; ++k) {
        const int digit = digitAt(s, len - 1 - k);
        if (k < 3)
            h[k + 1] = digit;
        else
            d.push_back(digit);
    }
    QString hundreds;
    if (h[3] != 0)
        hundreds = Digit_Word(h[3]) + (h[2] == 0 && h[1] == 0 ? QStringLiteral(" Hundred")
                                                              : QStringLiteral(" Hundred And "));
    const QString last = hundreds + Tens_In_Words(h[1], h[2]);

    QStringList groups;
    // Each pair of d is a thousands, lakhs or crores group. An all-zero pair adds only a blank,
    // and pairs past the crores get no scale word. "12375" yields "Twelve Thousand Three Hundred
    // And Seventy Five".
    for (size_t k = 0; k < d.size(); k += 2) {
        const int units = d[k];
        const int tens = k + 1 < d.size() ? d[k + 1] : 0;
        QString w = QLatin1Char(' ') + Tens_In_Words(units, tens);
        if (units != 0 || tens != 0) {
            const size_t scale = k / 2 + 1;
            const QString word = scale <= 3 ? QString::fromLatin1(kScales[scale]) : QString();
            w += QLatin1Char(' ') + word + QLatin1Char(' ');
        }
        groups.prepend(w);
    }
    return groups.join(QString()).trimmed() + QLatin1Char(' ') + last;
}

QString Amount_In_Words(const QString &amount)
{
    const QString s = amount.trimmed();
    const int len = int(s.size());
    // More than 20 digits throws the subscript RunError; an empty amount comes back as a single
    // blank.
    if (len > 20)
        throw RunError({9, QStringLiteral("Subscript out of range")});
    QString result;
    // From ten digits on, everything before the last seven digits is spelt alone and followed by
    // "Crores". So "1234567890" is read as "123" crores, then "4567890".
    if (len <= 9)
        result = Digits_In_Words(s);
    else
        result = Digits_In_Words(s.left(len - 7)) + QStringLiteral(" ") + QStringLiteral("Crores ") +
                 QStringLiteral(" ") + Digits_In_Words(s.right(7));
    // Collapse double blanks, keeping single leading and trailing ones.
    for (int at = int(result.indexOf(QStringLiteral("  "))); at >= 0;
         at = int(result.indexOf(QStringLiteral("  ")))) {
        result = result.left(at).trimmed() + QLatin1Char(' ') + result.mid(at + 1).trimmed();
    }
    return result;
}
