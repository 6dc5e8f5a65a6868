/*
 * Builds a zip archive in memory. Each add() appends a local header, the name and the data to
 * m_out, and a matching central-directory entry that records that header's offset to m_central.
 * finish() joins the two and closes them with an end record holding the entry count, the directory
 * size and its offset. Every entry gets the one DOS date and time set in the constructor, and all
 * fields are written little-endian by put16() and put32().
 */
#include "platform/document/ZipWriter.h"
#include "platform/document/OdfCrypto.h"
#include <zlib.h>

namespace wp {

namespace {
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}
quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(data.constData()),
                         uInt(data.size())));
}
} // namespace

ZipWriter::ZipWriter(const QDateTime &modified)
{
    const QDateTime t = modified.isValid() ? modified : QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime tm = t.time();
    // Year minus 1980 goes in bits 9 and up, month in bits 5 to 8 and day in bits 0 to 4; years
    // before 1980 are clamped to 1980.
    m_dosDate = quint16(((qMax(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day());
    // Seconds are halved, so the resolution is two seconds: 13:45:30 packs as 13<<11 | 45<<5 | 15.
    m_dosTime = quint16((tm.hour() << 11) | (tm.minute() << 5) | (tm.second() / 2));
}

void ZipWriter::add(const QString &name, quint16 method, const QByteArray &stored, quint32 crc, quint32 size)
{
    const QByteArray n = name.toUtf8();
    const quint32 offset = quint32(m_out.size());
    // The version needed is 2.0 for deflate and 1.0 for stored entries.
    const quint16 version = method == 8 ? 20 : 10;

    // Local header: version, flags, method, time, date, CRC, stored size, plain size, name length
    // and extra length, then the name and the data.
    put32(m_out, 0x04034b50);
    put16(m_out, version);
    put16(m_out, 0); // flags
    put16(m_out, method);
    put16(m_out, m_dosTime);
    put16(m_out, m_dosDate);
    put32(m_out, crc);
    put32(m_out, quint32(stored.size()));
    put32(m_out, size);
    put16(m_out, quint16(n.size()));
    put16(m_out, 0); // extra
    m_out += n;
    m_out += stored;

    put32(m_central, 0x02014b50);
    put16(m_central, 20); // made by
    put16(m_central, version);
    put16(m_central, 0);
    put16(m_central, method);
    put16(m_central, m_dosTime);
    put16(m_central, m_dosDate);
    put32(m_central, crc);
    put32(m_central, quint32(stored.size()));
    put32(m_central, size);
    put16(m_central, quint16(n.size()));
    put16(m_central, 0); // extra
    put16(m_central, 0); // comment
    put16(m_central, 0); // disk
    put16(m_central, 0); // internal attributes
    put32(m_central, 0); // external attributes
    // The central entry points back to its local header through the offset taken before that
    // header was written.
    put32(m_central, offset);
    m_central += n;
    ++m_count;
}

void ZipWriter::addStored(const QString &name, const QByteArray &data)
{
    add(name, 0, data, crcOf(data), quint32(data.size()));
}

void ZipWriter::addDeflated(const QString &name, const QByteArray &data)
{
    addPreDeflated(name, odf::rawDeflate(data), data);
}

void ZipWriter::addPreDeflated(const QString &name, const QByteArray &deflated, const QByteArray &plain)
{
    // CRC and size come from the plain data, because readers check the inflated result against
    // them.
    add(name, 8, deflated, crcOf(plain), quint32(plain.size()));
}

// Works on a copy of m_out and leaves the writer's state unchanged, so calling it again gives the
// same archive.
QByteArray ZipWriter::finish()
{
    QByteArray out = m_out;
    const quint32 centralOffset = quint32(out.size());
    out += m_central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(m_count));
    put16(out, quint16(m_count));
    put32(out, quint32(m_central.size()));
    put32(out, centralOffset);
    put16(out, 0); // comment
    return out;
}

} // namespace wp
