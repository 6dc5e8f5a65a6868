#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// "Please wait . . .": the merit-queue wait screen. The allotment desk writes the
// waiting candidate into its tag ("rank*course*DAVRO Id.*application number") and shows
// it modally. Once a second it reads the head of the queue across all centres: while
// another candidate heads it, it says what he is doing and where; when the waiting
// candidate himself heads it, it blinks "Select your seat" and closes (released()).
// E&xit writes "abort" into the desk's tag and closes.
class FrmWait : public QDialog {
    Q_OBJECT
public:
    explicit FrmWait(QWidget *desk, QWidget *parent = nullptr);

    // One poll of the queue (the timer's tick). Never runs inside another poll, and
    // not once the screen is closing.
    void poll();
    bool released() const { return m_released; }

    // Test seam: the timer's interval (1000 ms unless changed).
    static void setTickMs(int ms);

    QLabel *lbstatus = nullptr;
    QLineEdit *txtrank = nullptr;
    QPushButton *cmd0 = nullptr;     // "E&xit"
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;          // Esc: no way out but Exit

private:
    void exitWait();
    void release();
    void showAhead(const QString &rank, bool verified, const QString &centre);
    // One Wait_One_Second; false when the screen was closed meanwhile.
    bool pause();

    QPointer<QWidget> m_desk;
    QElapsedTimer m_since;
    bool m_polling = false;
    bool m_finished = false;
    bool m_released = false;
    bool m_emptyShown = false;      // "Error in seat allotment" once per empty spell
    bool m_errorShown = false;      // a failing poll reported once per spell
};
