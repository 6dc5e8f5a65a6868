/*
 * Lists a zip archive's entries by walking its central directory. Each central record gives an
 * entry's name, method, CRC, sizes and the offset of its local header. The local header then gives
 * the extra field and where the stored bytes begin. Bytes come back as written, so a deflated
 * entry still needs inflating by the caller. findEntry then picks one entry out of that list by
 * name.
 */
#pragma once
// Reads a zip archive's entries (as written, not inflated) for the document tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

struct ZipEntry {
    QString name;
    // 0 for stored and 8 for deflated, the two values the tests compare against.
    quint16 method = 0;
    quint32 crc = 0;
    quint32 size = 0;     // uncompressed size as recorded
    QByteArray stored;    // the bytes as stored
    QByteArray extra;     // local header extra field
};

// Returns an empty list when no end record is found, and also when any central record lacks its
// signature, dropping the entries read before it.
inline QList<ZipEntry> readZip(const QByteArray &zip)
{
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    QList<ZipEntry> out;
    // The last match is taken because the end-of-central-directory record sits at the archive's
    // end.
    const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0)
        return out;
    const int count = u16(eocd + 10);
    qsizetype at = u32(eocd + 16);
    for (int i = 0; i < count; ++i) {
        if (u32(at) != 0x02014b50)
            return {};
        ZipEntry e;
        e.method = u16(at + 10);
        e.crc = u32(at + 16);
        const quint32 csize = u32(at + 20);
        e.size = u32(at + 24);
        const int nameLen = u16(at + 28), extraLen = u16(at + 30), commentLen = u16(at + 32);
        const quint32 local = u32(at + 42);
        e.name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        const int localName = u16(local + 26), localExtra = u16(local + 28);
        // The local header's name and extra lengths can differ from the central record's, so the
        // data offset is worked out from the local header.
        e.extra = zip.mid(local + 30 + localName, localExtra);
        e.stored = zip.mid(local + 30 + localName + localExtra, csize);
        out << e;
        at += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}

// Returns the first entry of that name; the pointer points into entries and holds only while that
// list lives unchanged.
inline const ZipEntry *findEntry(const QList<ZipEntry> &entries, const QString &name)
{
    for (const ZipEntry &e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}
