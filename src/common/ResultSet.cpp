/*
 * Stores query results compactly and reads them back as text. ResultRows::append packs each row
 * into one 4-aligned block that place cuts from growing chunks, tagging the pointer's low bit when
 * the row needs 32-bit offsets; bytes and isNull strip the tag and read writeRow's layout.
 * ResultSet shares an unchanging ResultRows, maps lower-cased column names to positions and keeps
 * its own cursor. text trims and raw does not, and both read NULL as an empty QString.
 */
#include "common/ResultSet.h"
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The top bit of each offset width marks NULL, so a row read with 16-bit ends must total below
// 0x8000 bytes (see append).
constexpr std::uint16_t kNull16 = 0x8000u;
constexpr std::uint32_t kNull32 = 0x80000000u;
// Chunks grow with the result, up to this size; a longer row gets a chunk of its own.
constexpr size_t kFirstChunk = 4096;
constexpr size_t kLargestChunk = size_t(1) << 20;

size_t roundUp4(size_t n) { return (n + 3) & ~size_t(3); }

// Each column's slot holds the running end offset in the data area; a NULL keeps the previous end
// with the null bit set, so the next column's start is still known. For "ab", NULL, "xyz" the ends
// are 2, 2|0x8000, 5 and the data is "abxyz".
template <class End>
void writeRow(char *block, size_t head, int columns, const char *const *values, const size_t *lengths,
              End nullBit)
{
    End *ends = reinterpret_cast<End *>(block);
    char *data = block + head;
    size_t end = 0;
    for (int c = 0; c < columns; ++c) {
        if (values[c]) {
            std::memcpy(data + end, values[c], lengths[c]);
            end += lengths[c];
            ends[c] = End(end);
        } else {
            ends[c] = End(end) | nullBit;
        }
    }
}

template <class End>
QByteArrayView readValue(const char *block, size_t head, int column, End nullBit)
{
    const End *ends = reinterpret_cast<const End *>(block);
    const End end = ends[column];
    if (end & nullBit)
        return {};
    // The start is the previous end with its null bit masked off: for the third column above,
    // start 2 and end 5 give "xyz".
    const End start = column > 0 ? End(ends[column - 1] & End(~nullBit)) : End(0);
    return QByteArrayView(block + head + start, qsizetype(end - start));
}

// Space plus the range '\t' to '\r': tab, LF, VT, FF and CR.
bool isAsciiSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The value as text without the spaces around it. Spaces of plain ASCII are cut from
// the bytes; a letter beyond ASCII at either end may be a space of its own script, so
// such a value is trimmed after decoding.
QString trimmedText(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isAsciiSpace(v[b]))
        ++b;
    while (e > b && isAsciiSpace(v[e - 1]))
        --e;
    if (b == e)
        return QString();
    const QByteArrayView core = v.sliced(b, e - b);
    if (uchar(core.front()) >= 0x80 || uchar(core.back()) >= 0x80)
        return QString::fromUtf8(core).trimmed();
    return QString::fromUtf8(core);
}

} // namespace

// ---- ResultRows -----------------------------------------------------------------

char *ResultRows::place(size_t bytes)
{
    // Rounding keeps every block 4-aligned, so 32-bit ends read aligned and the low bit of each
    // block's address is free for the width tag.
    bytes = roundUp4(bytes);
    if (bytes > m_room) {
        // A new chunk is as large as everything held so far, kept between 4 KiB and 1 MiB (4096,
        // 4096, 8192, 16384 and so on), or larger for a row that needs it; the old chunk's
        // leftover room goes unused.
        const size_t size = std::max(bytes, std::clamp(m_held, kFirstChunk, kLargestChunk));
        m_chunks.emplace_back(new char[size]);
        m_free = m_chunks.back().get();
        m_room = size;
        m_held += size;
    }
    char *at = m_free;
    m_free += bytes;
    m_room -= bytes;
    return at;
}

void ResultRows::append(const char *const *values, const size_t *lengths)
{
    size_t total = 0;
    for (int c = 0; c < m_columns; ++c)
        if (values[c])
            total += lengths[c];
    // A total at or above the 32-bit null bit cannot be encoded.
    if (total >= kNull32)
        throw std::length_error("A row too long to hold");
    // From 0x8000 bytes a 16-bit end would reach the null bit. A 40000-byte row of 3 columns gets
    // 32-bit ends and a 12-byte head, and a 100-byte one a head of roundUp4(6) = 8.
    const bool wide = total >= kNull16;
    const size_t head = roundUp4(size_t(m_columns) * (wide ? 4 : 2));
    char *block = place(head + total);
    if (wide)
        writeRow<std::uint32_t>(block, head, m_columns, values, lengths, kNull32);
    else
        writeRow<std::uint16_t>(block, head, m_columns, values, lengths, kNull16);
    m_rows.push_back(reinterpret_cast<std::uintptr_t>(block) | (wide ? 1u : 0u));
}

QByteArrayView ResultRows::bytes(int row, int column) const
{
    const std::uintptr_t tag = m_rows[size_t(row)];
    const char *block = reinterpret_cast<const char *>(tag & ~std::uintptr_t(1));
    if (tag & 1)
        return readValue<std::uint32_t>(block, roundUp4(size_t(m_columns) * 4), column, kNull32);
    return readValue<std::uint16_t>(block, roundUp4(size_t(m_columns) * 2), column, kNull16);
}

bool ResultRows::isNull(int row, int column) const
{
    const std::uintptr_t tag = m_rows[size_t(row)];
    const char *block = reinterpret_cast<const char *>(tag & ~std::uintptr_t(1));
    if (tag & 1)
        return reinterpret_cast<const std::uint32_t *>(block)[column] & kNull32;
    return reinterpret_cast<const std::uint16_t *>(block)[column] & kNull16;
}

// ---- ResultSet ------------------------------------------------------------------

ResultSet::ResultSet(QStringList columns, std::shared_ptr<const ResultRows> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        // The first occurrence wins, so of two names that differ only in case just the earlier is
        // reachable by name; text(int) still reaches either.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

namespace {

std::shared_ptr<const ResultRows> pack(int columns, const std::vector<std::vector<ResultSet::Cell>> &rows)
{
    const size_t n = static_cast<size_t>(columns);
    auto packed = std::make_shared<ResultRows>(columns);
    std::vector<QByteArray> utf8(n);
    std::vector<const char *> values(n);
    std::vector<size_t> lengths(n);
    for (const std::vector<ResultSet::Cell> &row : rows) {
        for (size_t c = 0; c < n; ++c) {
            // A short row's missing cells become NULL; a present empty string gets a non-null
            // pointer of length 0 and so stays apart from NULL.
            const bool has = c < row.size() && row[c].has_value();
            utf8[c] = has ? row[c]->toUtf8() : QByteArray();
            values[c] = has ? utf8[c].constData() : nullptr;
            lengths[c] = size_t(utf8[c].size());
        }
        packed->append(values.data(), lengths.data());
    }
    return packed;
}

} // namespace

// Rows given as values, for results built by hand; a missing value reads as NULL.
ResultSet::ResultSet(QStringList columns, std::vector<std::vector<Cell>> rows)
    : ResultSet(columns, pack(int(columns.size()), rows))
{
}

// A default-constructed set has no rows object and reads as empty.
int ResultSet::rowCount() const { return m_rows ? m_rows->rowCount() : 0; }

bool ResultSet::hasColumn(const QString &name) const
{
    return m_index.contains(name.toLower());
}

int ResultSet::indexOf(const QString &name) const
{
    auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd())
        throw std::out_of_range(("Item cannot be found in the collection: " + name).toStdString());
    return *it;
}

void ResultSet::checkCurrent(int column) const
{
    // eof covers both an empty set and a cursor moved past the last row.
    if (eof())
        throw std::out_of_range("No current row");
    if (column < 0 || column >= m_columns.size())
        throw std::out_of_range("Column out of range");
}

QString ResultSet::text(const QString &name) const { return text(indexOf(name)); }
QString ResultSet::raw(const QString &name) const { return raw(indexOf(name)); }
bool ResultSet::isNull(const QString &name) const { return isNull(indexOf(name)); }

QString ResultSet::text(int column) const
{
    checkCurrent(column);
    return trimmedText(m_rows->bytes(int(m_pos), column));
}

QString ResultSet::raw(int column) const
{
    checkCurrent(column);
    const QByteArrayView v = m_rows->bytes(int(m_pos), column);
    // NULL and an empty value both give an empty QString here; isNull tells them apart.
    return v.isEmpty() ? QString() : QString::fromUtf8(v);
}

bool ResultSet::isNull(int column) const
{
    checkCurrent(column);
    return m_rows->isNull(int(m_pos), column);
}

QString ResultSet::textAt(int row, int column) const
{
    // Checks bounds on its own and ignores the cursor, so it works at eof too.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        throw std::out_of_range("Row or column out of range");
    return trimmedText(m_rows->bytes(row, column));
}
