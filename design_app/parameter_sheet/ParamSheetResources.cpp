#include "design_app/parameter_sheet/ParamSheetResources.h"

#include "design_app/parameter_sheet/ConcrDesParPage.h"
#include "design_app/parameter_sheet/ConcrMatParPage.h"
#include "design_app/parameter_sheet/ReinfPrestDesParPage.h"
#include "design_app/parameter_sheet/ReinfPrestMatParPage.h"
#include "design_app/parameter_sheet/SectDesParPage.h"

namespace vx {

namespace {

// Keep in number order.
constexpr ResourceString kStrings[] = {
    {62631, "Concrete"},
    {62661, "Reinforcement"},
    {62681, "Concrete"},
    {62701, "Reinforcement"},
    {62721, "Tendons"},
    {62731, "Section"},
};

}  // namespace

std::span<const DlgTemplate* const> ParamSheetTemplates() {
    static const DlgTemplate* const templates[] = {&design::CConcrMatParPage::Template(),
                                                   &design::CReinfPrestMatParPage::Template(),
                                                   &design::CConcrDesParPage::Template(),
                                                   &design::CReinfDesParPage::Template(),
                                                   &design::CPrestDesParPage::Template(),
                                                   &design::CSectDesParPage::Template()};
    return templates;
}
std::span<const ResourceString> ParamSheetStrings() { return kStrings; }

}  // namespace vx
