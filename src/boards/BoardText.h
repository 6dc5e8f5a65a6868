/*
 * Fixed captions, headings and announcement texts shared by the board windows. Each is an inline
 * constant, so every file that includes this header uses one object.
 */
#pragma once
#include <QString>

// Captions and texts of the display boards.
namespace BoardText {

inline const QString SeatCaption = QStringLiteral("Seat Availability . . .");
inline const QString CounterCaption = QStringLiteral("Sitting Arrangement for Seat Selection . . .");
inline const QString NextCaption = QStringLiteral("Next");
inline const QString RanksHeading = QStringLiteral("Allotment Ranks");
inline const QString AnnouncementHeading = QStringLiteral("Important Announcement");
inline const QString DefaultMarquee = QStringLiteral("Welcome to DAVRO - 2025");
// The trailing newline is part of what the notice's title label shows, which leaves an empty line
// under the title.
inline const QString NoticeTitle = QStringLiteral("Seat Surrendered Details\n");

// The admission authority's site, named in the second announcement.
inline const QString AuthoritySite = QStringLiteral("www.davroadmissions.in");

// Leading newlines are part of the shown text: one here and in the collegewise text, two in the
// surrender text. The programwise and collegewise texts differ only in asking for college or
// program names.
inline const QString ProgramwiseAnnouncement =
    QStringLiteral("\nWrite down the college name and codes in the order of preference based on availability"
                   " in verification sheet and be ready for seat selection.");
// Joined from AuthoritySite, which is defined above in this header, so the site appears in the
// middle of the sentence.
inline const QString SurrenderAnnouncement =
    QStringLiteral("\n\nAny candidates can select seats under SS(Surrendered Seats) category.\nVisit ") +
    AuthoritySite + QStringLiteral(" for more details on Casual Round and Seat Surrender Procedure");
inline const QString CollegewiseAnnouncement =
    QStringLiteral("\nWrite down the Program name and codes in the order of preference based on availability"
                   " in verification sheet and be ready for seat selection.");

inline const QString VerificationPending = QStringLiteral("Verification Pending");
inline const QString AllotmentPending = QStringLiteral("Allotment Pending");

// The centre whose waiting candidates the ranks list shows on light yellow.
inline const QString HighlightedCentre = QStringLiteral("ZORURURUR");

} // namespace BoardText
