#pragma once
// The resources of the reinforcement and shear reinforcement types dialogs: templates 152 and 185,
// their texts and the texts of their checks. The program's resource module
// (design_app/shell/DesignResources.cpp) lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> ReinfTypeTemplates();
std::span<const ResourceString> ReinfTypeStrings();
std::span<const ResourceUse> ReinfTypeUses();

}  // namespace vx
