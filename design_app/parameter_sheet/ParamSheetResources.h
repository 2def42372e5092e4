#pragma once
// The resources of the design program's older parameter sheet: its page templates and their
// tab captions. The program's resource module (design_app/shell/DesignResources.cpp) lists them.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> ParamSheetTemplates();
std::span<const ResourceString> ParamSheetStrings();

}  // namespace vx
