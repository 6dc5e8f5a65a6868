#pragma once
#include <QString>
#include <stdexcept>

// An error reported by the database driver: its native number, SQLSTATE and text.
class DbError : public std::runtime_error {
public:
    DbError(long number, QString sqlState, QString description);

    long number() const { return m_number; }
    const QString &sqlState() const { return m_sqlState; }
    const QString &description() const { return m_description; }

    // The link to the server is gone (SQLSTATE class 08, or server gone away / lost
    // connection): the caller may reconnect and rerun its step.
    bool isLostLink() const;
    // A deadlock or lock-wait timeout: the server rolled the statement (or the whole
    // transaction) back; the step may run once more.
    bool isDeadlock() const { return m_number == 1213 || m_number == 1205; }
    // The lost link was raised by COMMIT itself: the server may have committed, so the
    // step must first look whether it landed before running again.
    bool isLostLinkAtCommit() const { return m_atCommit; }
    void markRaisedByCommit() { m_atCommit = true; }

private:
    long m_number;
    QString m_sqlState;
    QString m_description;
    bool m_atCommit = false;
};
