#pragma once
// The resources of the reinforcement sheet and its pages: templates 148, 191 and 192 of the
// reinforcement pages, 195, 196 and 198 of the tendon pages, their texts and the texts of their
// checks and questions. The program's resource module (design_app/shell/DesignResources.cpp) lists
// them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> ReinfSheetTemplates();
std::span<const ResourceString> ReinfSheetStrings();
std::span<const ResourceUse> ReinfSheetUses();

}  // namespace vx
