#pragma once
// The controls the three geometry page templates share (left column: identification,
// parameter sets, connection), and the helper that puts a page's own controls after them. The
// labels hold their string numbers; the platform puts in the texts. Station (1007) and section
// number (1799) take the same place: the page shows the one its reference line calls for.
#include <array>
#include <cstddef>

#include "design_app/geometry_sheet/SectGeomSheet.h"
#include "platform/ui/Template.h"

namespace vx::design::geompage {

// Every page is this size, so that the sheet does not change size between the tabs.
inline constexpr int kPageCx = 440, kPageCy = 242;
// Where the page's own controls start.
inline constexpr int kRightX = 215, kRightCx = 218;

using P = CGeomPage;
inline constexpr DlgControl kShared[] = {
    {P::kIdIdentGroup, CtlKind::GroupBox, "Identification", 0, {7, 4, 200, 50}, 0},
    {P::kIdStationLabel, CtlKind::Static, nullptr, 35073, {14, 18, 54, 8}, 0},
    {P::kIdStation, CtlKind::Edit, "", 0, {70, 16, 60, 12}, CS_TABSTOP | CS_ALTERNATE},
    {P::kIdSectionNo, CtlKind::Edit, "", 0, {70, 16, 60, 12}, CS_TABSTOP | CS_ALTERNATE | CS_HIDDEN},
    {P::kIdNameLabel, CtlKind::Static, nullptr, 62043, {14, 36, 54, 8}, 0},
    {P::kIdName, CtlKind::Edit, "", 0, {70, 34, 120, 12}, CS_TABSTOP},
    {P::kIdSetGroup, CtlKind::GroupBox, nullptr, 62053, {7, 58, 200, 66}, 0},
    {P::kIdMatLabel, CtlKind::Static, nullptr, 62054, {14, 72, 64, 8}, 0},
    {P::kIdConcrMat, CtlKind::ComboBox, "", 0, {80, 70, 122, 14}, CS_SORTED | CS_TABSTOP},
    {P::kIdConcrDesLabel, CtlKind::Static, nullptr, 62055, {14, 89, 64, 8}, 0},
    {P::kIdConcrDes, CtlKind::ComboBox, "", 0, {80, 87, 122, 14}, CS_SORTED | CS_TABSTOP},
    {P::kIdSectDesLabel, CtlKind::Static, nullptr, 62056, {14, 106, 64, 8}, 0},
    {P::kIdSectDes, CtlKind::ComboBox, "", 0, {80, 104, 122, 14}, CS_SORTED | CS_TABSTOP},
    {P::kIdConnectionGroup, CtlKind::GroupBox, nullptr, 62065, {7, 128, 200, 108}, 0},
    {P::kIdInCentre, CtlKind::RadioButton, nullptr, 62066, {14, 141, 188, 10}, CS_GROUP | CS_TABSTOP},
    {P::kIdOffsetCentre, CtlKind::RadioButton, nullptr, 62067, {14, 153, 188, 10}, 0},
    {P::kIdInPoint, CtlKind::RadioButton, nullptr, 62068, {14, 165, 188, 10}, 0},
    {P::kIdOffsetPoint, CtlKind::RadioButton, nullptr, 62069, {14, 177, 188, 10}, 0},
    {P::kIdPointNoLabel, CtlKind::Static, nullptr, 62082, {14, 195, 40, 8}, 0},
    {P::kIdPointNo, CtlKind::Edit, "", 0, {56, 193, 36, 12}, CS_TABSTOP},
    {P::kIdDeltaXLabel, CtlKind::Static, nullptr, 62083, {14, 213, 26, 8}, 0},
    {P::kIdDeltaX, CtlKind::Edit, "", 0, {42, 211, 36, 12}, CS_TABSTOP},
    {P::kIdDeltaXUnit, CtlKind::Static, "m", 0, {80, 213, 8, 8}, 0},
    {P::kIdDeltaYLabel, CtlKind::Static, nullptr, 62084, {94, 213, 26, 8}, 0},
    {P::kIdDeltaY, CtlKind::Edit, "", 0, {122, 211, 36, 12}, CS_TABSTOP},
    {P::kIdDeltaYUnit, CtlKind::Static, "m", 0, {160, 213, 8, 8}, 0},
};

// The shared controls, then the page's own.
template <std::size_t N>
constexpr std::array<DlgControl, std::size(kShared) + N> WithShared(const DlgControl (&own)[N]) {
    std::array<DlgControl, std::size(kShared) + N> all{};
    std::size_t i = 0;
    for (const DlgControl& c : kShared) all[i++] = c;
    for (const DlgControl& c : own) all[i++] = c;
    return all;
}

}  // namespace vx::design::geompage
