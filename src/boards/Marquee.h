#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>

// The strip along the bottom of a board in which a message scrolls from right to
// left; once the text has wholly left the strip it enters again from the right.
class Marquee : public QWidget {
    Q_OBJECT
public:
    explicit Marquee(QWidget *parent = nullptr);

    // The label keeps its position when the text changes.
    void setText(const QString &text);
    QString text() const { return m_label->text(); }
    QLabel *label() const { return m_label; }

    // Moves `stepTwips` to the left every `intervalMs`.
    void setStep(int stepTwips, int intervalMs);
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    // One step (the timer's handler).
    void step();
    int leftTwips() const { return m_leftTwips; }

private:
    QLabel *m_label;
    QTimer m_timer;
    int m_stepTwips = 50;
    int m_leftTwips = 0;
};
