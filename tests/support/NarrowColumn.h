#pragma once
#include <QString>

// A text column made narrower for the life of the object, as an installation whose
// schema differs from the reference one has it; the program reads the widths again
// on both sides.
class NarrowColumn {
public:
    NarrowColumn(const QString &table, const QString &column, int width);
    ~NarrowColumn();
    NarrowColumn(const NarrowColumn &) = delete;
    NarrowColumn &operator=(const NarrowColumn &) = delete;

private:
    QString m_table, m_column, m_type;
};
