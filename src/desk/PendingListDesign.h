#pragma once
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

// A button column of a pending list (columns 7 on): every row shows the design caption
// in the design caption colour unless the member changes a cell.
struct PendingButtonColumn {
    QString header;
    double width = 12;              // grid character units
    QString caption;
    QColor captionColour = Qt::black;
    QColor face;                    // invalid: the style's button face
};

// What a member of the pending-list family chooses at design time. Everything else
// (frames, rank boxes, columns 1 to 6, the builder, Esc) is the skeleton's.
struct PendingListDesign {
    QString kind;                   // the window's name, "frmregisterlist"
    QString caption;                // "Registration . . ."
    QSize clientTwips{14940, 7935}; // client area in twips

    // The rank frame: the label, the two boxes and the dash are shown only when the
    // operator types the range; `command` is cmd(0)'s caption ("&Refresh", "&Go"),
    // empty for none.
    bool rangeTyped = true;
    QString command;

    // Widths of the row-number column and of columns 1 to 6, then the member's buttons.
    double rowNumberWidth = 8.62;
    std::array<double, 6> widths{13.62, 13.0, 20.25, 19.87, 18.12, 8.0};
    QList<PendingButtonColumn> buttons;

    // No row found: "No candidates found for the given range" under "Caution" and the
    // window cleared, or only the grid emptied, silently.
    enum class Empty { MessageAndClear, ClearGrid };
    Empty empty = Empty::ClearGrid;

    // Errors of the builder: reconnect once on a lost link, or only report.
    enum class Errors { ReconnectRetry, Report };
    Errors errors = Errors::Report;

    // The focus moving to a control with one of these tags does not build the list.
    QStringList skipTags{QStringLiteral("clear")};
};
