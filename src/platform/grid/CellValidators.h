#pragma once
#include <QValidator>

// Text cells: digits only when asked, letters turned into capitals as they are typed.
class CellTextValidator : public QValidator {
public:
    CellTextValidator(bool digitsOnly, bool upperCase, QObject *parent)
        : QValidator(parent), m_digitsOnly(digitsOnly), m_upperCase(upperCase) {}
    State validate(QString &input, int &pos) const override;

private:
    bool m_digitsOnly;
    bool m_upperCase;
};

// Whole-number cells: an optional minus sign and digits, never beyond the range's width.
class CellIntegerValidator : public QValidator {
public:
    CellIntegerValidator(qint64 min, qint64 max, QObject *parent)
        : QValidator(parent), m_min(min), m_max(max) {}
    State validate(QString &input, int &pos) const override;
    bool accepts(const QString &text, qint64 *value = nullptr) const;

private:
    qint64 m_min, m_max;
};

// The input mask of a date format made of dd, MM and yyyy: "dd/MM/yyyy" -> "00/00/0000;_".
QString DateFormatInputMask(const QString &format);
