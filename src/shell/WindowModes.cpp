/*
 * Looks a window kind up in a fixed table of modal kinds; any kind not in the table is a child
 * window.
 */
#include "shell/WindowModes.h"

namespace {

struct ModeRow {
    const char *kind;
    WindowModel model;
};

// Kinds not listed here are child windows.
constexpr ModeRow Modes[] = {
    {"frmseatsearch", WindowModel::Modal},
    {"frmwait", WindowModel::Modal},
    {"frmdisplay4", WindowModel::Modal},
    {"frmdisplay5", WindowModel::Modal},
    {"frmdisplay1", WindowModel::ModalEndsProgram},
    {"frmdisplay2", WindowModel::ModalEndsProgram},
    {"frmdisplay", WindowModel::ModalEndsProgram},
};

} // namespace

WindowModel WindowModelOf(const QString &kind)
{
    // A linear, case-sensitive comparison, so "FrmDisplay" does not match "frmdisplay" and is
    // treated as a child window.
    for (const ModeRow &row : Modes)
        if (kind == QLatin1String(row.kind))
            return row.model;
    return WindowModel::Child;
}
