/*
 * Builds the panel and ranks-list strings from the current row of a result set, one function per
 * group of lines. Style changes only which fields the allotment and next-candidate lines carry.
 */
#include "boards/PanelText.h"
#include "boards/BoardText.h"
#include "common/ProperCase.h"

namespace PanelText {

namespace {
// Five blanks separate the fields of one line.
const QString Gap = QStringLiteral("     ");
} // namespace

QString FullName(const ResultSet &c)
{
    QStringList parts;
    // Empty parts are skipped, so no double blanks appear.
    for (const char *col : {"fname", "fmotname", "ffatname"})
        if (const QString p = c.text(QLatin1String(col)); !p.isEmpty())
            parts << p;
    return parts.join(QLatin1Char(' '));
}

QStringList LastAllotmentLines(const ResultSet &last, Style style)
{
    const QString key = QStringLiteral("Rank : ") + last.text("frank") + Gap + QStringLiteral("DAVRO Id. : ") +
                        last.text("fexamregno") + Gap;
    QString college = QStringLiteral("College : ") + last.text("fcollname") + QStringLiteral(", ") + last.text("ftown");
    QString seat;
    // Collegewise lines show only the first name and add the course to the college line. The other
    // styles show the full name, with reservation and shift after the category.
    if (style == Style::Collegewise) {
        seat = key + QStringLiteral("Name : ") + last.text("fname") + Gap + QStringLiteral("Cat. : ") +
               last.text("fcatcode");
        college += QStringLiteral(", Course : ") + last.text("fsubname");
    } else {
        seat = key + QStringLiteral("Name : ") + FullName(last) + Gap + QStringLiteral("Cat. : ") +
               last.text("fcatcode") + QStringLiteral(" / ") + last.text("freserve") + QStringLiteral(" / ") +
               last.text("fshift");
    }
    return {seat, college, QStringLiteral("Seat Allotted at ") + ProperCase(last.text("fregplace"))};
}

QStringList NextCandidateLines(const ResultSet &next, Style style)
{
    QString key = QStringLiteral("Rank : ") + next.text("frank") + Gap + QStringLiteral("DAVRO Id. : ") +
                  next.text("fexamregno");
    QString name = QStringLiteral("Name : ") + FullName(next) + Gap + QStringLiteral("Category : ") + next.text("fcatcode");
    // Display2 leaves out the application number and the pending status.
    if (style != Style::Display2) {
        key += Gap + QStringLiteral("App. No. : ") + next.text("app_no");
        name += Gap + NextStatus(next);
    }
    return {QStringLiteral("Next Selection is at ") + ProperCase(next.text("fregplace")), key, name};
}

QString NextStatus(const ResultSet &next)
{
    // Verification is checked first, so a candidate with neither date shows verification pending.
    if (next.text("fverifydate").isEmpty())
        return BoardText::VerificationPending;
    if (next.text("fallotdate").isEmpty())
        return BoardText::AllotmentPending;
    return {};
}

QString SurrenderNotice(const ResultSet &seat)
{
    return QStringLiteral("\nCollege : ") + seat.text("fcollcode") + QStringLiteral(" - ") + seat.text("fcollname") +
           QStringLiteral(", ") + seat.text("ftown") + QStringLiteral("\nCategory : ") + seat.text("fcatcode");
}

QString RankRow(const QString &rank, const QString &centre)
{
    bool ok = false;
    const qlonglong n = rank.toLongLong(&ok);
    // "7" and "007" both become "0007", and "12345" stays as it is. A rank that does not parse as
    // a number is kept as given.
    const QString shown = ok ? QString::number(n).rightJustified(4, QLatin1Char('0')) : rank;
    return (shown + QStringLiteral(" - ") + ProperCase(centre)).leftJustified(17, QLatin1Char(' '), true);
}

QColor RankRowColour(const QString &centre)
{
    // Every centre but the highlighted one gets light green.
    return centre == BoardText::HighlightedCentre ? QColor(255, 255, 192) : QColor(192, 255, 192);
}

QString MarqueeText(const QString &storedMessage)
{
    // A message of only blanks counts as empty; any other message is returned untrimmed.
    return storedMessage.trimmed().isEmpty() ? BoardText::DefaultMarquee : storedMessage;
}

} // namespace PanelText
