#pragma once
#include <QLineEdit>

// A masked entry box: "#" takes a digit, "?" a letter, every other character of the
// mask is fixed; unfilled places show the prompt "_". Made for the date "##/##/####".
//
// text() reads the box as shown, prompts included: "__/__/____" when empty,
// "05/__/____" partly typed. Use it through MaskedDateEdit, not through QLineEdit,
// whose text() leaves the prompts out.
class MaskedDateEdit : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString DateMask = QStringLiteral("##/##/####");

    explicit MaskedDateEdit(QWidget *parent = nullptr, const QString &mask = DateMask);

    QString mask() const { return m_mask; }
    void setMask(const QString &mask);
    static QChar promptChar() { return QLatin1Char('_'); }

    QString text() const;
    // Puts text into the places of the mask ("05/06/2025"); "" empties them.
    void setText(const QString &text);

    // Resets the text as a cleared window wants it: the date, time and month masks
    // show only prompts, no mask gives the empty text, other masks keep their text.
    void clearToMask();

private:
    QString m_mask;
};
