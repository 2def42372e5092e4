#include "design_app/SharedButtonStrings.h"

namespace vx {

namespace {

// Texts several of the design program's dialogs share, registered once. Keep in number order.
constexpr ResourceString kStrings[] = {
    {35003, "mm"},
    {35016, "Delete"},
    {35017, "Insert"},
    {35020, "Add"},
    {35022, "Modify"},
    {35033, "<void>"},
    {35073, "Station no.:"},
};

}  // namespace

std::span<const ResourceString> SharedButtonStrings() { return kStrings; }

}  // namespace vx
