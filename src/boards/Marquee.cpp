/*
 * Scrolls one label leftwards inside the strip. Each tick of the timer moves it m_stepTwips, with
 * the position kept in twips and turned into pixels only when the label is moved.
 */
#include "boards/Marquee.h"
#include "platform/flexgrid/FlexGrid.h"

Marquee::Marquee(QWidget *parent) : QWidget(parent), m_label(new QLabel(QStringLiteral("."), this))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    setPalette(p);
    m_label->setAutoFillBackground(true);
    QPalette lp = m_label->palette();
    lp.setColor(QPalette::Window, Qt::white);
    m_label->setPalette(lp);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    m_label->setFont(f);
    m_label->adjustSize();
    connect(&m_timer, &QTimer::timeout, this, &Marquee::step);
}

void Marquee::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
    m_label->resize(m_label->width(), height());
}

void Marquee::setStep(int stepTwips, int intervalMs)
{
    m_stepTwips = stepTwips;
    m_timer.setInterval(intervalMs);
}

void Marquee::step()
{
    m_leftTwips -= m_stepTwips;
    // The label wraps once its right edge passes the strip's left edge. For example, a 3000-twip
    // label wraps once m_leftTwips drops below -3000, then restarts at the strip's width.
    if (m_leftTwips < -FlexGrid::pixelsToTwips(m_label->width()))
        m_leftTwips = FlexGrid::pixelsToTwips(width());
    m_label->move(FlexGrid::twipsToPixels(m_leftTwips), 0);
}
