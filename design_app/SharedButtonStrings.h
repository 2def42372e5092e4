#pragma once
// The button texts that several of the design program's dialogs take from the string table
// ("Delete", "Add", "Modify"), registered once for all of them.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> SharedButtonStrings();

}  // namespace vx
