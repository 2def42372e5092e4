#include "design_app/parameter_sheet/ParamSheetResources.h"

#include "design_app/parameter_sheet/ConcrMatParPage.h"
#include "design_app/parameter_sheet/ReinfPrestMatParPage.h"

namespace vx {

namespace {

// Keep in number order.
constexpr ResourceString kStrings[] = {
    {62631, "Concrete"},
    {62661, "Reinforcement"},
};

}  // namespace

std::span<const DlgTemplate* const> ParamSheetTemplates() {
    static const DlgTemplate* const templates[] = {&design::CConcrMatParPage::Template(),
                                                   &design::CReinfPrestMatParPage::Template()};
    return templates;
}
std::span<const ResourceString> ParamSheetStrings() { return kStrings; }

}  // namespace vx
