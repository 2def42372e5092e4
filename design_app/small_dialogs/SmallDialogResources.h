#pragma once
// The resources of the design program's small dialogs: their templates, texts and the start
// dialog's two button pictures and the listing window's menu. The program's resource module (design_app/shell/DesignResources.cpp)
// lists them with its own.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> SmallDialogTemplates();
std::span<const ResourceString> SmallDialogStrings();
std::span<const BitmapResource> SmallDialogBitmaps();
std::span<const MenuResource> SmallDialogMenus();
std::span<const ResourceUse> SmallDialogUses();

}  // namespace vx
