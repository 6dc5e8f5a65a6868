#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace wp {

// A zip archive written in memory, entries in the order added (an OpenDocument
// package wants "mimetype" first and stored).
class ZipWriter {
public:
    explicit ZipWriter(const QDateTime &modified);

    // Stored as given (method 0): "mimetype", and entries already compressed and
    // encrypted by the caller.
    void addStored(const QString &name, const QByteArray &data);
    // Compressed with raw deflate (method 8).
    void addDeflated(const QString &name, const QByteArray &data);
    // The same, for data the caller has deflated already.
    void addPreDeflated(const QString &name, const QByteArray &deflated, const QByteArray &plain);

    QByteArray finish();

private:
    void add(const QString &name, quint16 method, const QByteArray &stored, quint32 crc, quint32 size);

    QByteArray m_out;
    QByteArray m_central;
    int m_count = 0;
    quint16 m_dosTime = 0;
    quint16 m_dosDate = 0;
};

} // namespace wp
