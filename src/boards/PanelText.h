#pragma once
#include "common/ResultSet.h"
#include <QColor>
#include <QString>
#include <QStringList>

// The texts of the boards' live panel and ranks list, from the current row of the
// BoardQueries result they name.
namespace PanelText {

// Name, mother's name and father's name joined by blanks; a missing part is left out.
QString FullName(const ResultSet &candidate);

// Which board's wording the lines follow.
enum class Style {
    Display1,       // the "&Display - 1" board
    Display2,       // the "&Display - 2" board: shorter next-candidate lines
    Collegewise,    // last allotment with the candidate's own name and the program
};

// The last-allotment lines txtallot(0), txtallot(1), txtallot(2) (ReadLastAllotment).
QStringList LastAllotmentLines(const ResultSet &last, Style style);
// The next-candidate lines txtallot(4), txtallot(5), txtallot(6) (ReadWaiting).
QStringList NextCandidateLines(const ResultSet &next, Style style);
// "Verification Pending", "Allotment Pending" or "" for the next candidate.
QString NextStatus(const ResultSet &next);

// The surrendered-seat notice body for the current row of ReadSurrenderedSeats.
QString SurrenderNotice(const ResultSet &seat);

// A ranks-list row: the rank with at least four digits, " - " and the centre, padded
// with blanks or cut to exactly 17 characters.
QString RankRow(const QString &rank, const QString &centre);
// The cell colour of a ranks-list row on the boards that colour by centre.
QColor RankRowColour(const QString &centre);

// The marquee text for the control row's message.
QString MarqueeText(const QString &storedMessage);

} // namespace PanelText
