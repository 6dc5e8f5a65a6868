#pragma once
#include <QString>

class SpreadGrid;

// The "Hold" / "Reset" button of a pending list's column 7: the user "ADMIN" puts the
// row's candidate on hold or takes him off it (student.fhold); anyone else is told
// "Not Permitted!!". The caption shows the action the button performs: "Hold" in
// black while the candidate is not on hold, "Reset" in red while he is.
namespace HoldToggle {

inline constexpr int Column = 7;
inline const QString HoldCaption = QStringLiteral("Hold");
inline const QString ResetCaption = QStringLiteral("Reset");

// Shows the hold state `fhold` (as read, NULL as "") on the row's button.
void showState(SpreadGrid *grid, int row, const QString &fhold);

// The button of `row` was pressed. `guard` is the list's own condition on the student
// row, appended to the update ("and ifnull(fregister,'') = 'T' and ..."; no values).
// The caption changes only with the candidate's row: a candidate the guard does not
// admit (verified meanwhile at another counter, say) keeps his caption until the list
// is built again; one another counter already left in the state asked for shows that
// state. Errors are reported like any other.
void press(SpreadGrid *grid, int row, const QString &guard);

} // namespace HoldToggle
