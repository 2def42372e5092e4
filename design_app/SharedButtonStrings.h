#pragma once
// Button texts that several of the design program's dialogs share, registered once here.
#include <span>

#include "platform/ui/ResourceModule.h"

namespace vx {

std::span<const ResourceString> SharedButtonStrings();

}  // namespace vx
