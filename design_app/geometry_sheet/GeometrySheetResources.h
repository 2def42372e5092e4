#pragma once
// The resources of the design program's geometry sheet: the three page templates and their
// texts. The program's resource module (design_app/shell/DesignResources.cpp) lists them.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> GeometrySheetTemplates();
std::span<const ResourceString> GeometrySheetStrings();
std::span<const ResourceUse> GeometrySheetUses();

}  // namespace vx
