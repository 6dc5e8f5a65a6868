#include "desk/DeskControls.h"
#include "common/WindowLook.h"
#include "desk/PendingListBoxes.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const QColor ButtonOrange{0xFF, 0xC0, 0x80};   // &H0080C0FF
}

QLineEdit *DeskTextBox(QWidget *parent, int index, int maxLength)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QStringLiteral("text(%1)").arg(index));
    // Typing is limited; a value a lookup or a hand-off puts there stays whole.
    if (maxLength > 0)
        LimitTypedLength(b, maxLength);
    Look::setInputBackground(b);
    return b;
}

void LimitTypedLength(QPlainTextEdit *box, int max)
{
    if (max <= 0)
        return;
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, max] {
        const int over = box->document()->characterCount() - 1 - max;   // less its closing separator
        if (over <= 0)
            return;
        // Typing and pasting leave the cursor behind what came in: that is what goes.
        QTextCursor c = box->textCursor();
        const int end = c.position() >= over ? c.position() : box->document()->characterCount() - 1;
        c.setPosition(end);
        c.setPosition(end - over, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        box->setTextCursor(c);
    });
}

QLabel *DeskCaption(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lbreg"));
    return l;
}

QPushButton *DeskButton(QWidget *parent, int index, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("cmd(%1)").arg(index));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, ButtonOrange);
    b->setPalette(p);
    b->setAutoFillBackground(true);
    return b;
}
