#pragma once
#include <QString>

// A whole amount of rupees in words, Indian system (Hundred, Thousand, Lakh, Crore),
// spelt and spaced exactly as the fee receipt prints it. Throws std::invalid_argument
// for a non-digit or an amount of more than 20 digits.
QString Amount_In_Words(const QString &amount);

// Up to nine digits.
QString Digits_In_Words(const QString &digits);
// A two-digit group: units digit, then tens digit.
QString Tens_In_Words(int units, int tens);
// "One" to "Nine"; "" otherwise.
QString Digit_Word(int digit);
