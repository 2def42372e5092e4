#pragma once
// The resources of the section-areas sheet: templates 250, 177 and 182 with their dialogs 251,
// 210 and 217, bitmap 327 (the corners A to D), their texts and the texts of their questions.
// The program's resource module (design_app/shell/DesignResources.cpp) lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> AreaSheetTemplates();
std::span<const ResourceString> AreaSheetStrings();
std::span<const BitmapResource> AreaSheetBitmaps();
std::span<const ResourceUse> AreaSheetUses();

}  // namespace vx
