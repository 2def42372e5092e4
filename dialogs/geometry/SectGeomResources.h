#pragma once
// The resources of the cross-section geometry window and the section geometry dialog, which the
// dialog library's resource module lists beside its others: their strings, templates and the
// pictures of the dialog's shapes.
#include <span>

#include "platform/ui/ResourceModule.h"

std::span<const vx::ResourceString> SectGeomStrings();
std::span<const vx::DlgTemplate* const> SectGeomTemplates();
std::span<const vx::BitmapResource> SectGeomBitmaps();
std::span<const vx::ResourceUse> SectGeomUses();
