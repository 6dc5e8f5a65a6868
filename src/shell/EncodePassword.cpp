#include "shell/EncodePassword.h"
#include <array>
#include <optional>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned ones map to the C1 controls,
// as Windows maps them. Every other byte is the Latin-1 character of that code.
constexpr std::array<char16_t, 32> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<int> toCp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return int(u);
    for (int i = 0; i < int(HighHalf.size()); ++i)
        if (HighHalf[size_t(i)] == u)
            return 0x80 + i;
    return std::nullopt;
}

QChar fromCp1252(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(HighHalf[size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

// The capital of one character, kept only when the code page has it (so the length
// never changes and "µ" stays "µ").
QChar capital(QChar c)
{
    const QChar upper = c.toUpper();
    return toCp1252(upper) ? upper : c;
}

} // namespace

QString Capitals(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = capital(c);
    return out;
}

QString TrimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

EncodedPassword Encode_Password(const QString &typed)
{
    const int shift = int(typed.size());
    EncodedPassword result;
    for (const QChar c : TrimBlanks(typed)) {
        const QChar upper = capital(c);
        const std::optional<int> code = toCp1252(upper);
        if (!code || *code + shift > 255) {
            result.ok = false;
            result.refused = c;
            result.text.clear();
            return result;
        }
        result.text += fromCp1252(*code + shift);
    }
    return result;
}

QString PasswordRefusedText(const EncodedPassword &encoded)
{
    return QStringLiteral("The character \"%1\" cannot be used in this password. "
                          "Please choose another character or a shorter password.")
        .arg(encoded.refused);
}
