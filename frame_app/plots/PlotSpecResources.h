#pragma once
// The resources of the plot specification dialogs the frame attributes dialog's "..." buttons
// open (and the scaling dialog the section attributes dialog shares): their templates and
// strings. The program's module (FrameResources) lists them with its own. Constant data.
#include <span>
#include <vector>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::vector<const DlgTemplate*> PlotSpecDialogTemplates();
std::span<const ResourceString> PlotSpecDialogStrings();

}  // namespace vx
