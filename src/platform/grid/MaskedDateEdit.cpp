/*
 * Turns a mask of "#", "?" and fixed characters into a Qt input mask on a line edit. When a mask
 * is set, the box is read back as shown, prompts included.
 */
#include "platform/grid/MaskedDateEdit.h"

namespace {

// "#" and "?" become Qt's optional digit and letter; fixed characters that Qt would
// read as mask characters are escaped.
QString qtInputMask(const QString &mask)
{
    // An empty mask clears the input mask, leaving an ordinary line edit.
    if (mask.isEmpty())
        return {};
    QString out;
    for (QChar ch : mask) {
        if (ch == QLatin1Char('#'))
            out += QLatin1Char('0');
        else if (ch == QLatin1Char('?'))
            out += QLatin1Char('a');
        else if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};").contains(ch))
            out += QLatin1Char('\\') + ch;
        else
            out += ch;
    }
    // The ";" tail sets the blank character; for "##/##/####" the result is "00/00/0000;_", since
    // "/" needs no escape.
    return out + QLatin1Char(';') + MaskedDateEdit::promptChar();
}

} // namespace

MaskedDateEdit::MaskedDateEdit(QWidget *parent, const QString &mask) : QLineEdit(parent)
{
    setMask(mask);
}

void MaskedDateEdit::setMask(const QString &mask)
{
    m_mask = mask;
    setInputMask(qtInputMask(mask));
}

QString MaskedDateEdit::text() const { return m_mask.isEmpty() ? QLineEdit::text() : displayText(); }

void MaskedDateEdit::setText(const QString &text) { QLineEdit::setText(text); }

void MaskedDateEdit::clearToMask()
{
    static const QStringList cleared = {QStringLiteral("##/##/####"), QStringLiteral("##:##"),
                                        QStringLiteral("##:## ??"), QStringLiteral("##/####"),
                                        QString()};
    // The list holds the masks a cleared window resets; the empty QString entry covers a box with
    // no mask. QLineEdit::clear on a masked box keeps the fixed characters and prompts.
    if (cleared.contains(m_mask))
        QLineEdit::clear();
}
