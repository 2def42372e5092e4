#pragma once
// The resources of the frame program's solve dialogs, the dynamic-properties listing and the
// program information: their strings and, one list per source, their templates. The program's
// module (frame_app/shell/FrameResourceModule.cpp) lists them with its own. Also the status texts both
// solve dialogs show. Constant data.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

// Strings of the solve dialog (keep in number order).
enum : int {
    IDS_SOLVE_RECALC = 41031,
    IDS_SOLVE_CALCULATING_COMBS = 41032,
    IDS_SOLVE_NOTHING_SELECTED = 41034,
    IDS_SOLVE_TERMINATING = 41036,
    IDS_SOLVE_CAPTION = 62555,
    IDS_SOLVE_START = 62556,
    IDS_SOLVE_STATUS = 62582,
    IDS_SOLVE_READY = 62583,
};

// Texts both solve dialogs show in their status window.
inline constexpr const char* kStrDeletingCombResults = "Deleting all calculated loadcomb results!";
inline constexpr const char* kStrDeletingAllResults = "Deleting all calculated results!";
inline constexpr const char* kStrDeletionCompleted = "Result deletion completed!";
inline constexpr const char* kStrFurtherTerminated = "Further analysis will be terminated!\r\n";

std::span<const ResourceString> SolveDialogStrings();

// The templates, each list defined in its dialog's source.
std::span<const DlgTemplate* const> SolveAnalysisDialogTemplates();  // frame_app/results/SolveAnalysisDlg.cpp
std::span<const DlgTemplate* const> SolveDialogTemplates();          // frame_app/results/SolveDlg.cpp
std::span<const DlgTemplate* const> ListDynPropDialogTemplates();    // frame_app/results/ListDynPropDlg.cpp
std::span<const DlgTemplate* const> ProgInfoDialogTemplates();       // frame_app/shell/ProgInfo.cpp

}  // namespace vx
