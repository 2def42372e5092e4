// Texts of the shear reinforcement page and of the reinforcement-by-coordinates page. Shared
// ones are registered elsewhere and only used here: 35003 "mm", 35016 "Delete", 35017 "Insert",
// 35022 "Modify" and 35033 "<void>" (the shared buttons), 35030 "No." and 35064 "o/oo" (the
// report's), 35025, 35047, 35048, 62152 to 62183, 62281 to 62289 and 42011, 42012 (the
// reinforcement sheet's), 42004 (the section-areas sheet's), 62513 "Delete all" (the design
// calculations' section setup); 128, the title, and 41116 to 41119, the stirrup's own path
// checks, are the platform's.
#include "design_app/section_sheets/ShearReinfResources.h"

#include "design_app/section_sheets/AbsReinfPage.h"
#include "design_app/section_sheets/ShearReinfPage.h"

namespace vx {

namespace {

// Keep in number order.
constexpr ResourceString kStrings[] = {
    {35050, "Radius"},
    {35051, "A"},
    {35052, "Type"},
    {35144, "B"},
    {35145, "C"},
    {41115, "Unable to complete geometry!"},
    {41120, "Reference section point no.: "},
    {41121, " can not be found for shear reinforcement no. "},
    {41132, "Reinforcement is not accepted \nNo reinforcement type(s) defined!"},
    {62155, "Reinforcement type"},
    {62177, "Crack calculation"},
    {62184, "Min. cover"},
    {62185, "Initial strain: *"},
    {62186, "* Do not define initial strain if the corresponding force is included in the section forces."},
    {62280, "Reinforcement by coord."},
    {62284, "*  Cover value is only used in crack width calculations."},
    {62287, "Crack calculations are performed for this reinforcement group"},
    {62490, "Shear reinforcement"},
    {62491, "Shear reinforcement geometry"},
    {62492, "Reinforcement point location"},
    {62494, "ID:"},
    {62495, "Sect. pt."},
    {62497, "Section pt.:"},
    {62498, "Cover (C1)"},
    {62499, "Cover (C2)"},
    {62501, "C1"},
    {62502, "C2"},
    {62504, "Default"},
    {62505, "Specify"},
    {62508, "Name:"},
    {62509, "Name"},
    {62511, "Material grade"},
    {62512, "Design parameter set:"},
    {62514, "Identification"},
    {62515, "Bending radius"},
    {62516, "Radius (R):"},
    {62517, "R"},
    {62518, "Radius previous to next point"},
};

constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 35030}, {ResourceKind::String, 35033}, {ResourceKind::String, 41115},
    {ResourceKind::String, 41120}, {ResourceKind::String, 41121}, {ResourceKind::String, 41132},
    {ResourceKind::String, 42004}, {ResourceKind::String, 42012}, {ResourceKind::String, 62492},
    {ResourceKind::String, 62498}, {ResourceKind::String, 62516}, {ResourceKind::String, 62518},
    {ResourceKind::String, 40032}, {ResourceKind::String, 40033}, {ResourceKind::String, 40034},
    {ResourceKind::String, 40038}, {ResourceKind::String, 40040}, {ResourceKind::String, 40048},
    {ResourceKind::String, 41128}, {ResourceKind::String, 42011},
};

}  // namespace

std::span<const DlgTemplate* const> ShearReinfTemplates() {
    static const DlgTemplate* const templates[] = {&CGenShearPage::Template(), &CShearReinfEndDlg::Template(),
                                                   &CShearReinfPropDlg::Template(), &CAbsReinfPage::Template()};
    return templates;
}
std::span<const ResourceString> ShearReinfStrings() { return kStrings; }
std::span<const ResourceUse> ShearReinfUses() { return kUses; }

}  // namespace vx
