#pragma once
// The resources of the design program's section dialogs (reference line, station step, section
// copy, section forces, chart plot, connect reinforcement): their templates and texts. The
// program's resource module (design_app/shell/DesignResources.cpp) lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> SectionDialogTemplates();
std::span<const ResourceString> SectionDialogStrings();
std::span<const ResourceUse> SectionDialogUses();

}  // namespace vx
