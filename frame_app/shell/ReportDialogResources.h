#pragma once
// The resources of the frame program's report settings and message dialogs, the plot-text
// dialog and the splash window: their strings, templates and pictures (bitmap 103, the splash;
// 324, the automatic-update tool button). The program's module (FrameResources) lists them with
// its own. Constant data.
#include <span>
#include <vector>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> ReportDialogStrings();
std::vector<const DlgTemplate*> ReportDialogTemplates();
std::span<const BitmapResource> ReportDialogBitmaps();

// The pictures: the splash, the automatic-update tool button and the start dialog's two.
inline constexpr int kSplashPicture = 103, kAutoUpdateButtonPicture = 324;
// The start dialog's picture buttons.
inline constexpr int kStartBlankPicture = 132, kStartFramePicture = 134;

// The templates, each list defined in its dialogs' source (so that this module, which the
// program's windows include, does not include the dialogs, which include those windows).
std::span<const DlgTemplate* const> MessageDialogTemplates();   // frame_app/shell/ErrAndWarDlg.cpp
std::span<const DlgTemplate* const> PageDialogTemplates();      // frame_app/shell/PageDlg.cpp
std::span<const DlgTemplate* const> ProjectDialogTemplates();   // frame_app/shell/ProjectDataDlg.cpp
std::span<const DlgTemplate* const> ContentsDialogTemplates();  // frame_app/shell/DocumentDlg.cpp
std::span<const DlgTemplate* const> PlotTextDialogTemplates();  // frame_app/plots/PlotTextDlg.cpp

}  // namespace vx
