#pragma once
#include "reports/ReportSheet.h"
#include <vector>

class ResultSet;
namespace xl {
class Workbook;
}

// Columns A to E that every candidate list opens with: the serial number, the rank,
// the application number, the DAVRO Id. and the candidate's names.
QList<ReportColumn> CandidateColumns(double appNoWidth, double idWidth, double nameWidth);

// Writes those five cells of a sheet row from the result's current record (its
// columns frank, app_no, fexamregno, fname, fmotname, ffatname); the serial is the
// row less one.
class CandidateCells {
public:
    explicit CandidateCells(const ResultSet &rs);
    void write(xl::Workbook &book, int row, const ResultSet &rs) const;

private:
    std::vector<int> m_at;
};
