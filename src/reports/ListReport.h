#pragma once
#include "common/DbConnection.h"
#include "common/MdiChild.h"
#include "reports/ListReportDesign.h"
#include "reports/ReportFilters.h"
#include <QList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class MaskedDateEdit;
namespace xl {
class Workbook;
}

// A member's statement: SQL with "?" markers and the values bound to them.
struct ReportQuery {
    QString sql;
    DbParams params;
};

// The filter window every list report is built on: an upper frame with one row per
// filter of the design, a lower frame with "&View". Enter moves on through the
// filters to View and presses it there, the up arrow moves back, Esc closes, typed
// text turns into capitals, a date box left forward must hold a real date. View
// (Gen_Report_Data) runs the member's statement and, when rows come back, fills a
// new workbook and shows it in the spreadsheet program:
//
//   class RepPaymentList : public ListReport {
//   public:
//       RepPaymentList() : ListReport(design()) {}
//   protected:
//       ReportQuery statement(const ReportFilters &f) const override;
//       QString title(const ReportFilters &f) const override;
//       QList<ReportColumn> columns(const ResultSet &, const ReportFilters &) const override;
//       void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) override;
//   };
class ListReport : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit ListReport(ListReportDesign design, QWidget *parent = nullptr);
    ~ListReport() override;

    const ListReportDesign &design() const { return m_design; }

    // Every activation puts the focus on the Program box.
    void activated() override;

    // View. `ltype` is what the View button passes ("preview"); nothing reads it.
    void Gen_Report_Data(const QString &ltype = QStringLiteral("preview"));

    ReportFilters filters() const;
    // The workbook of the last View that wrote one.
    const QString &lastWorkbook() const { return m_lastWorkbook; }

    QSize sizeHint() const override;

    // The controls under their design names (null where the member has none).
    QFrame *frame[2];               // frame(0) the filters, frame(1) the View button
    QList<QLabel *> lbreg;
    QLineEdit *text[5] = {};
    MaskedDateEdit *mskdt[2] = {};
    QComboBox *CMB[2] = {};
    QPushButton *cmd0;
    // The same controls by role.
    QLineEdit *programBox;
    QLineEdit *rankBox[2] = {};
    QLineEdit *collegeBox[2] = {};
    QComboBox *centreBox = nullptr;
    QComboBox *reportTypeBox = nullptr;

protected:
    // --- the member's variation points ------------------------------------------
    // Whether this View's statement reads the date boxes (View checks them first).
    virtual bool readsDates(const ReportFilters &) const { return m_design.dateRange; }
    virtual ReportQuery statement(const ReportFilters &f) const = 0;
    // The header's line(s) under the university's name, as plain text.
    virtual QString title(const ReportFilters &f) const = 0;
    // The sheet's columns (their headings fill row 1).
    virtual QList<ReportColumn> columns(const ResultSet &rs, const ReportFilters &f) const = 0;
    // The records from row 2 on, in the statement's order.
    virtual void writeRecords(ResultSet &rs, const ReportFilters &f, xl::Workbook &book) = 0;

private:
    void buildControls();
    void checkDate(int box);
    // False (after saying so and putting the focus there) when a date box the
    // statement reads holds no real date.
    bool datesHold(const ReportFilters &f);
    // Writes the workbook; its path, or empty after an error box.
    QString writeWorkbook(ResultSet &rs, const ReportFilters &f);

    ListReportDesign m_design;
    QList<QWidget *> m_fields;   // tab order of the filters, View last
    QString m_lastWorkbook;
};

// " (" and the counselling type's description and ")", or nothing without one.
QString CounsellingSuffix();
