#pragma once
#include <QString>

// The stored form of a password. The text is turned into capitals and each of its
// characters is replaced by the one whose Windows-1252 code is greater by n, the
// length of the text as typed. Blanks at either end are not encoded but still count
// in n: "abc" gives "DEF", " abc" gives "EFG". Sign-in, password change and the
// users editor all encode through here, so stored and typed forms agree.
struct EncodedPassword {
    QString text;       // the encoded form (empty when refused)
    bool ok = true;
    QChar refused;      // the character that has no encoded form
};

EncodedPassword Encode_Password(const QString &typed);

// The message for a password that cannot be encoded.
QString PasswordRefusedText(const EncodedPassword &encoded);

// The text in capitals, character by character (a capital the code page lacks
// leaves the character as it is, so the length never changes).
QString Capitals(const QString &text);

// Text without its leading and trailing blanks (spaces only, as the boxes trim).
QString TrimBlanks(const QString &text);
