#pragma once
// The resources of the shear reinforcement page and its two dialogs (templates 184, 211 and 215)
// and of the reinforcement-by-coordinates page (template 193): their texts and the texts of their
// checks. The program's resource module
// (design_app/shell/DesignResources.cpp) lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> ShearReinfTemplates();
std::span<const ResourceString> ShearReinfStrings();
std::span<const ResourceUse> ShearReinfUses();

}  // namespace vx
