#pragma once
// Button texts that several of the design program's dialogs show ("Delete", "Add", "Modify"),
// registered once for the program's resource module.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> SharedButtonStrings();

}  // namespace vx
