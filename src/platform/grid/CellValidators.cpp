/*
 * Validators for grid cell editors, and the input mask of a date format. The integer validator
 * rejects input that can never become valid and reports Intermediate for input that still might,
 * leaving the exact range test to accepts().
 */
#include "platform/grid/CellValidators.h"
#include <algorithm>

QValidator::State CellTextValidator::validate(QString &input, int &) const
{
    // Letters become capitals in the input itself, so the editor shows them that way.
    if (m_upperCase)
        input = input.toUpper();
    if (m_digitsOnly)
        for (QChar ch : input)
            if (!ch.isDigit() || ch.unicode() > 127)
                return Invalid;
    return Acceptable;
}

QValidator::State CellIntegerValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    int start = 0;
    if (input.at(0) == QLatin1Char('-')) {
        // A minus sign is refused when the range has no negatives.
        if (m_min >= 0)
            return Invalid;
        start = 1;
    }
    for (int i = start; i < input.size(); ++i)
        if (input.at(i) < QLatin1Char('0') || input.at(i) > QLatin1Char('9'))
            return Invalid;
    if (start == input.size())
        return Intermediate;
    // No wider than the bound on its side: "1234567" can never come within 999999.
    const QString bound = QString::number(start ? m_min : std::max<qint64>(m_max, 0));
    if (input.size() > bound.size())
        return Invalid;
    return accepts(input) ? Acceptable : Intermediate;
}

bool CellIntegerValidator::accepts(const QString &text, qint64 *value) const
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < m_min || v > m_max)
        return false;
    if (value)
        *value = v;
    return true;
}

QString DateFormatInputMask(const QString &format)
{
    QString mask;
    for (QChar ch : format) {
        if (ch == QLatin1Char('d') || ch == QLatin1Char('M') || ch == QLatin1Char('y'))
            mask += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(ch))
            mask += QLatin1Char('\\') + ch;
        else
            mask += ch;
    }
    // d, M and y each become a required digit, mask characters in the format are escaped, and ";_"
    // shows blanks as underscores: "yyyy-MM-dd" gives "0000-00-00;_".
    return mask + QStringLiteral(";_");
}
