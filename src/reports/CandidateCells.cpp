/*
 * Supplies the five columns that open every candidate list and writes them. CandidateColumns gives
 * their headings, widths, alignment and number formats. CandidateCells finds its six result
 * columns once, then writes each record's serial, rank, application number, DAVRO Id. and name.
 */
#include "reports/CandidateCells.h"
#include "common/ResultSet.h"
#include "platform/workbook/Workbook.h"
#include "reports/ReportCells.h"

using namespace ReportCells;

QList<ReportColumn> CandidateColumns(double appNoWidth, double idWidth, double nameWidth)
{
    return {{"Sl. No.", 5, xl::HAlign::Centre, {}},
            {"Rank No.", 6, xl::HAlign::Centre, "00000"},
            {"Appl. No.", appNoWidth, xl::HAlign::Centre, "00000"},
            {"DAVRO Id.", idWidth, xl::HAlign::Centre, {}},
            {"Candidate Name", nameWidth, xl::HAlign::Left, {}}};
}

// Column positions are looked up by name once, so write only indexes m_at; entry 0 is frank, 1
// app_no, 2 fexamregno, and 3 to 5 the three name parts.
CandidateCells::CandidateCells(const ResultSet &rs)
    : m_at(Columns(rs, {"frank", "app_no", "fexamregno", "fname", "fmotname", "ffatname"}))
{
}

void CandidateCells::write(xl::Workbook &book, int row, const ResultSet &rs) const
{
    // Headings take row 1, so the first record, written to row 2, gets serial 1.
    book.write(row, 1, xl::Cell::number(row - 1));
    book.write(row, 2, Number(rs.text(m_at[0])));
    book.write(row, 3, PaddedNumber(rs.text(m_at[1]), 5));
    book.write(row, 4, Text(rs.text(m_at[2])));
    book.write(row, 5, Text(CandidateName(rs.text(m_at[3]), rs.text(m_at[4]), rs.text(m_at[5]))));
}
