#include "design_app/SharedButtonStrings.h"

namespace vx {

namespace {

constexpr ResourceString kStrings[] = {
    {35016, "Delete"},
    {35020, "Add"},
    {35022, "Modify"},
};

}  // namespace

std::span<const ResourceString> SharedButtonStrings() { return kStrings; }

}  // namespace vx
