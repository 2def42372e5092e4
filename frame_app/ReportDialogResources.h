#pragma once
// The resources of the frame program's report settings and message dialogs, the plot-text
// dialog and the splash window: their strings, templates and pictures (bitmap 103, the splash;
// 324, the automatic-update tool button). The program's module (FrameResources) lists them with
// its own. Constant data.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> ReportDialogStrings();
std::span<const DlgTemplate* const> ReportDialogTemplates();
std::span<const BitmapResource> ReportDialogBitmaps();

}  // namespace vx
