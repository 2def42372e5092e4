#pragma once
// The resources of the cross-section window and its dialogs: their texts, menu 131, context menu
// 118, tool bar 132 with its picture strip, and the loads the lint checks. The program's
// resource module (design_app/shell/DesignResources.cpp) lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> SectionWindowStrings();
std::span<const MenuResource> SectionWindowMenus();
std::span<const ToolBarResource> SectionWindowToolBars();
std::span<const BitmapResource> SectionWindowBitmaps();
std::span<const ResourceUse> SectionWindowUses();

}  // namespace vx
