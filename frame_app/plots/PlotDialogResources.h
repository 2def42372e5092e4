#pragma once
// The resources of the model window's result-plot dialogs and the combination tracer: their
// templates, strings and the "Animate" button's pictures (173 idle, 290 running). The program's
// module (FrameResources) lists them with its own. Constant data.
#include <span>
#include <vector>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::vector<const DlgTemplate*> PlotDialogTemplates();
std::span<const ResourceString> PlotDialogStrings();
std::span<const BitmapResource> PlotDialogBitmaps();

}  // namespace vx
