#pragma once
// Texts that several of the design program's dialogs show ("Delete", "Add", "Modify", "mm"...),
// registered once for the program's resource module.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> SharedButtonStrings();

}  // namespace vx
