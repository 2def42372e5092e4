#pragma once
// The resources of the design-calculations window and its dialogs: their templates, menu 225,
// tool bar 228 with its picture strip, and their strings. The program's registration file
// (design_app/shell/DesignResources.cpp) adds them to the program's module.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const DlgTemplate* const> CalculationTemplates();
std::span<const MenuResource> CalculationMenus();
std::span<const ToolBarResource> CalculationToolBars();
std::span<const BitmapResource> CalculationBitmaps();
std::span<const ResourceString> CalculationStrings();
std::span<const ResourceUse> CalculationUses();

// String 63054: the listing of an order that selects nothing.
inline constexpr int kSelectResultsString = 63054;
inline constexpr const char* kSelectResultsText =
    "- Select 'List Results...' from the 'Display' menu to view calculated results";

}  // namespace vx
