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

private:
    long m_number;
    QString m_sqlState;
    QString m_description;
};
