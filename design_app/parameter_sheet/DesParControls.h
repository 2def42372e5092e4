#pragma once
// The controls the design-parameter pages (concrete, reinforcement, tendons) share in their
// templates: the "Material coefficients" box with the "Normal" and "Reduced" presets over the ULS,
// PLS and SLS coefficients, and the "Strain limits" box with the three limits in per mille. Each
// page places the two boxes by its own CoeffBlockLayout and joins them between its own controls
// (JoinControls), keeping the tab order of the template.
#include <array>
#include <cstddef>

#include "platform/ui/Template.h"

namespace vx::design {

struct CoeffBlockLayout {
    // "Material coefficients": the box's top and height and the rows (dialog units) of the
    // "Normal" and "Reduced" buttons, of the column labels and of the coefficients' edits.
    struct {
        int top, height, normalY, reducedY, labelY, editY;
    } coeff;
    const char* normalText;
    // "Strain limits": the box's top and height and the rows of the labels and the edits; each
    // edit's "o/oo" stands two units lower.
    struct {
        int top, height, labelY, editY;
    } strain;
    const char* strainTitle;
    // The ids of the three "o/oo" units, ULS to SLS.
    int unitIds[3];
};

// The 19 controls of the two boxes; `Page` names the edits' and buttons' ids.
template <class Page> constexpr std::array<DlgControl, 19> CoeffBlockControls(const CoeffBlockLayout& l) {
    // Columns of the ULS, PLS and SLS coefficients, and of the strain limits with their unit.
    constexpr int kCx[3] = {100, 146, 192}, kEx[3] = {30, 106, 182};
    const auto& c = l.coeff;
    const int ey = l.strain.editY, uy = l.strain.editY + 2;
    return {{
        {1606, CtlKind::GroupBox, "Material coefficients (table 4)", 0, {14, c.top, 241, c.height}, 0},
        {Page::kIdNormal, CtlKind::RadioButton, l.normalText, 0, {22, c.normalY, 60, 10}, CS_GROUP | CS_TABSTOP},
        {Page::kIdReduced, CtlKind::RadioButton, "Reduced", 0, {22, c.reducedY, 60, 10}, 0},
        {1592, CtlKind::Static, "ULS:", 0, {kCx[0], c.labelY, 40, 8}, 0},
        {1593, CtlKind::Static, "PLS:", 0, {kCx[1], c.labelY, 40, 8}, 0},
        {1594, CtlKind::Static, "SLS:", 0, {kCx[2], c.labelY, 40, 8}, 0},
        {Page::kIdGammaULS, CtlKind::Edit, "", 0, {kCx[0], c.editY, 40, 12}, CS_TABSTOP | CS_RIGHT | CS_GROUP},
        {Page::kIdGammaPLS, CtlKind::Edit, "", 0, {kCx[1], c.editY, 40, 12}, CS_TABSTOP | CS_RIGHT},
        {Page::kIdGammaSLS, CtlKind::Edit, "", 0, {kCx[2], c.editY, 40, 12}, CS_TABSTOP | CS_RIGHT},
        {1607, CtlKind::GroupBox, l.strainTitle, 0, {14, l.strain.top, 241, l.strain.height}, 0},
        {1595, CtlKind::Static, "ULS:", 0, {kEx[0], l.strain.labelY, 40, 8}, 0},
        {1596, CtlKind::Static, "PLS:", 0, {kEx[1], l.strain.labelY, 40, 8}, 0},
        {1597, CtlKind::Static, "SLS:", 0, {kEx[2], l.strain.labelY, 40, 8}, 0},
        {Page::kIdEpsULS, CtlKind::Edit, "", 0, {kEx[0], ey, 40, 12}, CS_TABSTOP | CS_RIGHT},
        {l.unitIds[0], CtlKind::Static, "o/oo", 0, {kEx[0] + 44, uy, 20, 8}, 0},
        {Page::kIdEpsPLS, CtlKind::Edit, "", 0, {kEx[1], ey, 40, 12}, CS_TABSTOP | CS_RIGHT},
        {l.unitIds[1], CtlKind::Static, "o/oo", 0, {kEx[1] + 44, uy, 20, 8}, 0},
        {Page::kIdEpsSLS, CtlKind::Edit, "", 0, {kEx[2], ey, 40, 12}, CS_TABSTOP | CS_RIGHT},
        {l.unitIds[2], CtlKind::Static, "o/oo", 0, {kEx[2] + 44, uy, 20, 8}, 0},
    }};
}

template <class T> struct ControlCount;
template <std::size_t N> struct ControlCount<DlgControl[N]> { static constexpr std::size_t value = N; };
template <std::size_t N> struct ControlCount<std::array<DlgControl, N>> { static constexpr std::size_t value = N; };

// The controls of `parts` (arrays of controls) one after another, in the order given.
template <class... Parts> constexpr auto JoinControls(const Parts&... parts) {
    std::array<DlgControl, (ControlCount<Parts>::value + ...)> all{};
    std::size_t i = 0;
    auto add = [&](const auto& part) {
        for (const DlgControl& c : part) all[i++] = c;
    };
    (add(parts), ...);
    return all;
}

}  // namespace vx::design
